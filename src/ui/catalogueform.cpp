#include "catalogueform.h"

#include "aboutform.h"
#include "adjustform.h"
#include "apphelp.h"
#include "appinfo.h"
#include "errorguard.h"
#include "filekind.h"
#include "itemlistmodel.h"
#include "language.h"
#include "placement.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "recalculate.h"
#include "registrysection.h"
#include "tdatetime.h"
#include "toolicons.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "uiguards.h"
#include "validateedit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int RowHeight = 24;
constexpr int MinPageAreaHeight = 120;
constexpr int DefaultPageAreaHeight = 340;
constexpr int MinListAreaHeight = 90;
/// The widest a stored column of the list may be; a wider one comes from a damaged store.
constexpr int MaxColumnWidth = 5000;

/// The form in which the file holds the item, to tell whether a recalculation changed anything
/// that is saved.
QByteArray SavedForm(const TTurbineInfo *item)
{
    return TCatalogueHistory::SavedForm(item);
}

/// The path Save writes: the name with its extension replaced by ".cv", or ".cv" appended when it
/// has none. An extension that is "cv" in any case is kept, so the file itself is written again.
QString CataloguePathFor(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("cv"), Qt::CaseInsensitive) == 0)
        return fileName;
    QString base = fileName;
    if (!suffix.isEmpty())
        base.chop(suffix.size() + 1);
    return base + QStringLiteral(".cv");
}

/// The chosen name without its extension.
QString WithoutExtension(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
}

// The grid a control belongs to (a cell editor, or the grid itself), searched up to Outside.
TquorGrid *GridOf(QWidget *Control, const QWidget *Outside)
{
    for (QWidget *w = Control; w && w != Outside; w = w->parentWidget())
        if (auto *grid = qobject_cast<TquorGrid *>(w))
            return grid;
    return nullptr;
}

bool SamePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

TPrintHandler &PrintHandler()
{
    static TPrintHandler handler;
    return handler;
}

} // namespace

// ---------------------------------------------------------------------------------------------

template <typename F> bool TFCatalogueForm::Guarded(F &&f)
{
    return RunGuarded(std::forward<F>(f), [this](const QString &Message) { ShowError(Message); });
}

QString TFCatalogueForm::DisplayTitle()
{
    return ProgramTitle() + QLatin1Char(' ') + ProgramVersionText();
}

QString TFCatalogueForm::FileFilter()
{
    return tr("风力发电机数据库档案 (*.cv)");
}

void TFCatalogueForm::SetPrintHandler(TPrintHandler Handler)
{
    PrintHandler() = std::move(Handler);
    // A window that already exists enables or disables its Print command at once.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TFCatalogueForm *>(widget))
            form->UpdateCommandStates();
}

TFCatalogueForm::TFCatalogueForm(const QString &ProgramDir, const QString &FileToOpen,
                                 QWidget *Parent)
    : QMainWindow(Parent), FProgramDir(ProgramDir.isEmpty() ? ProgramFolder() : ProgramDir)
{
    if (!FProgramDir.endsWith(QLatin1Char('/')))
        FProgramDir += QLatin1Char('/');
    // The file dialogs of the window read the toolkit's settings as they open; a file of the
    // program's own keeps another program's leftovers (a FIFO waits for a writer) out of them.
    UseOwnToolkitSettings();
    setObjectName(QStringLiteral("FCatalogueForm"));
    setWindowIcon(ApplicationIcon());
    setMinimumWidth(800);
    resize(792, 646);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateCentralArea();
    FSession.History().SetOnBeforeChange(
        [this](TItemChange Change, int Index) { Guarded([&] { BeforeStep(Change, Index); }); });
    FSession.History().SetOnAfterChange(
        [this](TItemChange Change, int Index) { Guarded([&] { AfterStep(Change, Index); }); });
    QUndoStack *stack = FSession.History().Stack();
    QAction *undo = Action(QStringLiteral("actUndo"));
    QAction *redo = Action(QStringLiteral("actRedo"));
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, undo, [undo](const QString &Text) {
        // "撤消" alone while no step is named, else followed by the step's name.
        undo->setStatusTip(Text.isEmpty() ? tr("撤消", "tool tip") : tr("撤消%1").arg(Text));
        undo->setToolTip(undo->statusTip());
    });
    connect(stack, &QUndoStack::redoTextChanged, redo, [redo](const QString &Text) {
        redo->setStatusTip(Text.isEmpty() ? tr("重做", "tool tip") : tr("重做%1").arg(Text));
        redo->setToolTip(redo->statusTip());
    });
    // The caption marks a catalogue that differs from its file: after an edit, not after a save
    // or an undo back to the saved state.
    connect(&FSession, &TCatalogueSession::modifiedChanged, this, &QWidget::setWindowModified);
    // Ctrl+Z in a field that holds typed text is the field's own, and so are the redo keys right
    // after it; elsewhere they are the window's.
    qApp->installEventFilter(this);
    if (!Guarded([&] { FormCreate(FileToOpen); }))
        Guarded([&] { StartNewCatalogue(); });
}

TFCatalogueForm::~TFCatalogueForm()
{
    // The window's parts go away below; focus changes meanwhile are no longer watched.
    disconnect(FFocusWatch);
    qApp->removeEventFilter(this);
    FSession.History().SetOnBeforeChange(nullptr);
    FSession.History().SetOnAfterChange(nullptr);
    FSession.History().Reset(nullptr);
    // The pages go first: they refer to the items of the catalogue. The list is emptied while it
    // is still whole, so that no selection is left to undo while it is being destroyed.
    RemovePages();
    const std::vector<IDisplayForm *> pages = AllPages();
    FProductPages = {};
    FMeasurementPages = {};
    FUnfilled.clear();
    for (IDisplayForm *page : pages)
        delete dynamic_cast<QWidget *>(page);
    {
        TFlagScope selecting(FSelectingRow, true);
        FItemModel->Clear();
    }
    FSession.SetCurrent(nullptr);
}

QAction *TFCatalogueForm::Action(const QString &ObjectName) const
{
    for (QAction *action : FActions)
        if (action->objectName() == ObjectName)
            return action;
    return nullptr;
}

QWidget *TFCatalogueForm::PageOf(int Tab) const
{
    auto *scroller = qobject_cast<QScrollArea *>(FTabPage->widget(Tab));
    return scroller ? scroller->widget() : nullptr;
}

// --- Building the window ----------------------------------------------------------------------

void TFCatalogueForm::CreateActions()
{
    auto make = [this](const char *name, const QString &text, const QString &hint,
                       const QKeySequence &key, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        if (!hint.isEmpty()) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        }
        if (!key.isEmpty())
            action->setShortcut(key);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        FActions.push_back(action);
        return action;
    };
    const QString addProduct = tr("增加风力发电机信息");
    const QString addMeasurement = tr("增加测量数据");
    make("actNew", tr("&新建"), tr("建立新的数据库"), QKeySequence(Qt::CTRL | Qt::Key_N),
         &TFCatalogueForm::NewClick)
        ->setIcon(ToolIcon(TToolIcon::tiNew));
    make("actOpen", tr("&打开..."), tr("打开目前的数据库"), QKeySequence(Qt::CTRL | Qt::Key_O),
         &TFCatalogueForm::OpenClick)
        ->setIcon(ToolIcon(TToolIcon::tiOpen));
    make("actSave", tr("&保存"), tr("保存当前的数据库"), QKeySequence(Qt::CTRL | Qt::Key_S),
         &TFCatalogueForm::SaveClick)
        ->setIcon(ToolIcon(TToolIcon::tiSave));
    make("actSaveAs", tr("另存为..."), {}, {}, &TFCatalogueForm::SaveAsClick);
    make("actPrint", tr("打印"), tr("打印", "tool tip"), {}, &TFCatalogueForm::PrintButtonClick)
        ->setIcon(ToolIcon(TToolIcon::tiPrint));
    make("actExit", tr("退出(&X)"), {}, {}, &TFCatalogueForm::QuitClick);
    make("actAddProductOctave", tr("倍频程"), addProduct, QKeySequence(Qt::CTRL | Qt::Key_I),
         &TFCatalogueForm::btnAddFullOctaveClick);
    make("actAddProductThird", tr("1/3倍频程"), addProduct, {},
         &TFCatalogueForm::btnAddOneThirdOctaveClick);
    make("actAddMeasurementOctave", tr("倍频程"), addMeasurement,
         QKeySequence(Qt::CTRL | Qt::Key_M), &TFCatalogueForm::btnAddFullOctaveMeasurementClick);
    make("actAddMeasurementThird", tr("1/3倍频程"), addMeasurement, {},
         &TFCatalogueForm::btnAddOneThirdOctaveMeasurementClick);
    make("actRemove", tr("删除项目"), tr("删除当前的输入"), {}, &TFCatalogueForm::btnRemoveClick)
        ->setIcon(ToolIcon(TToolIcon::tiRemove));
    make("actClone", tr("复制项目"), tr("复制当前的项目"), {}, &TFCatalogueForm::CloneItem)
        ->setIcon(ToolIcon(TToolIcon::tiCopy));
    make("actUndo", tr("撤消"), tr("撤消", "tool tip"), QKeySequence(Qt::CTRL | Qt::Key_Z),
         &TFCatalogueForm::UndoClick);
    make("actRedo", tr("重做"), tr("重做", "tool tip"), QKeySequence(Qt::CTRL | Qt::Key_Y),
         &TFCatalogueForm::RedoClick)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    make("actHelp", tr("帮助"), {}, QKeySequence(Qt::Key_F1), &TFCatalogueForm::Help1Click);
    TrackShortcutTrigger(Action(QStringLiteral("actHelp")));
    // The parts of the window without a section of their own (list, toolbar) are described in
    // the main window's section.
    SetHelpAnchor(this, QStringLiteral("main-window"));
    make("actAbout", tr("关于..."), {}, {}, &TFCatalogueForm::About1Click);
    // The toolbar's drop-down menus carry entries of their own (the texts differ slightly).
    make("tbAddProductOctave", tr("倍频程"), addProduct, {},
         &TFCatalogueForm::btnAddFullOctaveClick);
    make("tbAddProductThird", tr("1/3倍频程"), addProduct, {},
         &TFCatalogueForm::btnAddOneThirdOctaveClick);
    make("tbAddMeasurementOctave", tr("倍频程"), addMeasurement, {},
         &TFCatalogueForm::btnAddFullOctaveMeasurementClick);
    make("tbAddMeasurementThird", tr("1/3倍频程"), addMeasurement, {},
         &TFCatalogueForm::btnAddOneThirdOctaveMeasurementClick);
}

void TFCatalogueForm::CreateMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&文件"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(Action(QStringLiteral("actNew")));
    file->addAction(Action(QStringLiteral("actOpen")));
    file->addAction(Action(QStringLiteral("actSave")));
    file->addAction(Action(QStringLiteral("actSaveAs")));
    file->addSeparator();
    CreateExchangeMenus(file);
    file->addSeparator();
    file->addAction(Action(QStringLiteral("actPrint")));
    file->addSeparator();
    file->addAction(Action(QStringLiteral("actExit")));

    QMenu *edit = menuBar()->addMenu(tr("&编辑"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->setToolTipsVisible(true);
    edit->addAction(Action(QStringLiteral("actUndo")));
    edit->addAction(Action(QStringLiteral("actRedo")));
    edit->addSeparator();
    QMenu *product = edit->addMenu(tr("增加产品信息", "menu"));
    product->setObjectName(QStringLiteral("mnuAddProduct"));
    product->setToolTipsVisible(true);
    product->menuAction()->setToolTip(tr("增加风力发电机信息"));
    product->addAction(Action(QStringLiteral("actAddProductOctave")));
    product->addAction(Action(QStringLiteral("actAddProductThird")));
    QMenu *measurement = edit->addMenu(tr("增加测量数据", "menu"));
    measurement->setObjectName(QStringLiteral("mnuAddMeasurement"));
    measurement->setToolTipsVisible(true);
    measurement->menuAction()->setToolTip(tr("增加测量数据"));
    measurement->addAction(Action(QStringLiteral("actAddMeasurementOctave")));
    measurement->addAction(Action(QStringLiteral("actAddMeasurementThird")));
    edit->addSeparator();
    edit->addAction(Action(QStringLiteral("actRemove")));
    edit->addAction(Action(QStringLiteral("actClone")));

    CreateLanguageMenu();

    QMenu *help = menuBar()->addMenu(tr("帮助"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(Action(QStringLiteral("actHelp")));
    help->addAction(Action(QStringLiteral("actAbout")));
}

void TFCatalogueForm::CreateLanguageMenu()
{
    QMenu *settings = menuBar()->addMenu(tr("&设置"));
    settings->setObjectName(QStringLiteral("mnuSettings"));
    QMenu *languages = settings->addMenu(tr("语言(&L)"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    languages->setToolTipsVisible(true);
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const TLanguage stored = StoredLanguage();
    auto add = [&](const char *name, const QString &text, const QString &hint, TLanguage language) {
        auto *action = new QAction(text, group);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(language == stored);
        // Each language is named in itself; the hint says in the current language what it does.
        action->setToolTip(hint);
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this,
                [this, language] { Guarded([&] { ChooseLanguage(language); }); });
        languages->addAction(action);
        FActions.push_back(action);
    };
    add("actLanguageChinese", QStringLiteral("中文"), // same in every language
        tr("以中文显示程序"), TLanguage::Chinese);
    add("actLanguageEnglish", QStringLiteral("English"), tr("以英文显示程序"), TLanguage::English);
}

void TFCatalogueForm::ChooseLanguage(TLanguage Language)
{
    if (Language == StoredLanguage())
        return;
    StoreLanguage(Language);
    // Both languages, Chinese first: the user may not read the one now shown.
    QMessageBox::information(
        this, ProgramTitle(),
        QStringLiteral("界面语言将在重新启动 Corvane 后更改。\n" // same in every language
                       "The new language takes effect when Corvane is restarted."));
}

void TFCatalogueForm::CreateToolBar()
{
    FToolBar = addToolBar(tr("工具栏"));
    FToolBar->setObjectName(QStringLiteral("ToolBar"));
    FToolBar->setMovable(false);
    FToolBar->setIconSize(QSize(22, 22));
    FToolBar->setFixedHeight(30);
    FToolBar->addAction(Action(QStringLiteral("actNew")));
    FToolBar->addAction(Action(QStringLiteral("actOpen")));
    FToolBar->addAction(Action(QStringLiteral("actSave")));
    FToolBar->addAction(Action(QStringLiteral("actPrint")));
    FToolBar->addSeparator();

    // Add product: the button adds a full-octave product item, its arrow opens the menu. As a
    // split button its menu is a part of the button for screen readers as well.
    auto *productMenu = new QMenu(tr("增加产品信息"), this);
    productMenu->setObjectName(QStringLiteral("mnuToolAddProduct"));
    productMenu->addAction(Action(QStringLiteral("tbAddProductOctave")));
    productMenu->addAction(Action(QStringLiteral("tbAddProductThird")));
    FAddProductButton = new QToolButton(FToolBar);
    FAddProductButton->setObjectName(QStringLiteral("btnAddProduct"));
    FAddProductButton->setIcon(ToolIcon(TToolIcon::tiAddProduct));
    FAddProductButton->setToolTip(tr("增加"));
    FAddProductButton->setAccessibleName(tr("增加产品信息"));
    FAddProductButton->setMenu(productMenu);
    FAddProductButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(FAddProductButton, &QToolButton::clicked, this,
            &TFCatalogueForm::btnAddFullOctaveClick);
    FToolBar->addWidget(FAddProductButton);

    // Add measurement: the button adds a full-octave measurement, its arrow opens the menu.
    auto *measurementMenu = new QMenu(tr("增加测量数据"), this);
    measurementMenu->setObjectName(QStringLiteral("mnuToolAddMeasurement"));
    measurementMenu->addAction(Action(QStringLiteral("tbAddMeasurementOctave")));
    measurementMenu->addAction(Action(QStringLiteral("tbAddMeasurementThird")));
    FAddMeasurementButton = new QToolButton(FToolBar);
    FAddMeasurementButton->setObjectName(QStringLiteral("btnAddMeasurement"));
    FAddMeasurementButton->setIcon(ToolIcon(TToolIcon::tiAddMeasurement));
    FAddMeasurementButton->setToolTip(tr("增加测量数据"));
    FAddMeasurementButton->setAccessibleName(tr("增加测量数据"));
    FAddMeasurementButton->setMenu(measurementMenu);
    FAddMeasurementButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(FAddMeasurementButton, &QToolButton::clicked, this,
            &TFCatalogueForm::btnAddFullOctaveMeasurementClick);
    FToolBar->addWidget(FAddMeasurementButton);

    FToolBar->addAction(Action(QStringLiteral("actRemove")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("actClone")));
}

void TFCatalogueForm::CreateCentralArea()
{
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FSplitter->setHandleWidth(10);
    FSplitter->setOpaqueResize(true);
    FSplitter->setChildrenCollapsible(false);

    FTabControlPanel = new QWidget(FSplitter);
    FTabControlPanel->setObjectName(QStringLiteral("TabControlPanel"));
    auto *tabLayout = new QVBoxLayout(FTabControlPanel);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    FTabPage = new QTabWidget(FTabControlPanel);
    FTabPage->setObjectName(QStringLiteral("TabPage"));
    FTabPage->setAccessibleName(tr("项目页"));
    FTabPage->tabBar()->setAccessibleName(tr("项目页"));
    tabLayout->addWidget(FTabPage);
    connect(FTabPage, &QTabWidget::currentChanged, this,
            [this](int index) { Guarded([&] { TabPageChange(index); }); });
    // Ctrl+PgDn and Ctrl+PgUp move between the pages from any control on them (a drop-down
    // list would otherwise take them as another choice).
    for (const auto &[key, step] :
         {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            const int count = FTabPage->count();
            if (count > 1)
                FTabPage->setCurrentIndex((FTabPage->currentIndex() + step + count) % count);
        });
    }

    FBottomPanel = new QWidget(FSplitter);
    FBottomPanel->setObjectName(QStringLiteral("bottomPanel"));
    FBottomPanel->setAutoFillBackground(true);
    QPalette white = FBottomPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    FBottomPanel->setPalette(white);
    FBottomPanel->setEnabled(false);
    auto *bottomLayout = new QVBoxLayout(FBottomPanel);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);

    // The filter above the list narrows it to the items whose name, manufacturer or type holds
    // the text typed; Ctrl+F goes to it from anywhere, Escape in it clears it.
    FFilterEdit = new QLineEdit(FBottomPanel);
    FFilterEdit->setObjectName(QStringLiteral("ItemFilter"));
    FFilterEdit->setAccessibleName(tr("筛选项目"));
    FFilterEdit->setPlaceholderText(tr("筛选名称、制造商或类型 (Ctrl+F)"));
    FFilterEdit->setClearButtonEnabled(true);
    FFilterEdit->installEventFilter(this);
    SetHelpAnchor(FFilterEdit, QStringLiteral("item-list"));
    bottomLayout->addWidget(FFilterEdit);
    connect(FFilterEdit, &QLineEdit::textChanged, this,
            [this](const QString &Text) { Guarded([&] { ApplyFilter(Text); }); });
    auto *findShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        FFilterEdit->setFocus(Qt::ShortcutFocusReason);
        FFilterEdit->selectAll();
    });

    FItemModel = new TItemListModel(FSession, this);
    FItemProxy = new TItemListProxy(*FItemModel, this);
    FItemList = new QTableView(FBottomPanel);
    FItemList->setObjectName(QStringLiteral("ItemList"));
    FItemList->setAccessibleName(tr("项目列表"));
    FItemList->setModel(FItemProxy);
    FItemList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FItemList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FItemList->setSelectionMode(QAbstractItemView::SingleSelection);
    FItemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FItemList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FItemList->setWordWrap(false);
    // Tab goes on to the next control, as everywhere else in the window; walking the cells with
    // it would make another item current at the end of each row.
    FItemList->setTabKeyNavigation(false);
    FItemList->verticalHeader()->hide();
    FItemList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FItemList->verticalHeader()->setDefaultSectionSize(RowHeight);
    // Each column is as wide as its texts until the user drags it wider or narrower; the widths
    // the user chose stay, also through the next start.
    FItemList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(FItemList->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (FSizingColumns)
            return;
        const QHeaderView *header = FItemList->horizontalHeader();
        FColumnWidths.clear();
        for (int c = 0; c < header->count(); ++c)
            FColumnWidths << header->sectionSize(c);
    });
    FItemList->horizontalHeader()->setSectionsClickable(true);
    // The list always selects a whole row; highlighting would set every title in bold, which
    // no longer fits its column.
    FItemList->horizontalHeader()->setHighlightSections(false);
    FItemList->horizontalHeader()->setSortIndicatorShown(true);
    FItemList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // A header click sorts by its column, the second click on it the other way round.
    connect(FItemList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Column) { Guarded([&] { ItemListClickSort(Column); }); });
    connect(FItemList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &Now, const QModelIndex &Before) {
                const int row = Now.isValid() ? Now.row() : -1;
                const int oldRow = Before.isValid() ? Before.row() : -1;
                if (FSelectingRow || row == oldRow)
                    return;
                // Clicking another item while an entry on the pages is invalid keeps the item
                // and returns to the entry.
                const QPointer<QWidget> left = std::exchange(FLeftEntry, nullptr);
                if (left && !EntryAcceptable(left)) {
                    SelectRow(oldRow);
                    left->setFocus(Qt::OtherFocusReason);
                    // A click selects its row after making it current: select the item's row
                    // again once the click is over.
                    QMetaObject::invokeMethod(
                        this, [this] { SelectRow(RowOfItem(FSession.Current())); },
                        Qt::QueuedConnection);
                    return;
                }
                Guarded([&] { ItemListRowChanging(oldRow, row); });
            });
    FFocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
            ++FFocusChanges;
            if (Old && Now && FTabPage->isAncestorOf(Old) &&
                (Now == FItemList || FItemList->isAncestorOf(Now)))
                FLeftEntry = Old;
        });
    FItemList->installEventFilter(this);
    bottomLayout->addWidget(FItemList, 1);

    FStatusBar = new QStatusBar(FBottomPanel);
    FStatusBar->setObjectName(QStringLiteral("StatusBar"));
    FStatusBar->setSizeGripEnabled(false);
    auto *leftField = new QLabel(FStatusBar);
    leftField->setFixedWidth(224);
    auto *rightField = new QLabel(FStatusBar);
    rightField->setFixedWidth(348);
    rightField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FStatusBar->addWidget(leftField);
    FStatusBar->addPermanentWidget(rightField);
    bottomLayout->addWidget(FStatusBar);

    FSplitter->addWidget(FTabControlPanel);
    FSplitter->addWidget(FBottomPanel);
    // The page area keeps the height the user gave it; a page that needs more room scrolls.
    // Both panes keep enough room to work in.
    FTabControlPanel->setMinimumHeight(MinPageAreaHeight);
    FBottomPanel->setMinimumHeight(MinListAreaHeight);
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    setCentralWidget(FSplitter);
    // Tab goes from the filter to the list, then to the tabs and on into the open page; the
    // pages are built later and join the chain at its end, after the tabs.
    setTabOrder(FFilterEdit, FItemList);
    setTabOrder(FItemList, FTabPage);
}

// --- Start-up, caption, window events -------------------------------------------------------

void TFCatalogueForm::FormCreate(const QString &FileToOpen)
{
    DisplayName = DisplayTitle();
    setWindowTitle(DisplayName);
    TFlagScope starting(FStartingUp, true);
    if (!FileToOpen.isEmpty()) {
        LoadCatalogue(FileToOpen);
    } else {
        const QString defaultPath = FProgramDir + QLatin1String(DefaultCatalogueName);
        if (QFileInfo(defaultPath).isFile()) {
            LoadCatalogue(defaultPath);
        } else {
            StartNewCatalogue();
            SetItemCount(0);
        }
    }
    // Showing the last item may have recalculated it.
    FSession.History().SetSaved();
}

void TFCatalogueForm::SetCaption(const QString &FileNamePart)
{
    // "[*]" shows as "*" while the catalogue differs from its file (setWindowModified).
    setWindowTitle(DisplayName + QStringLiteral(" - ") + FileNamePart + QStringLiteral("[*]"));
}

void TFCatalogueForm::closeEvent(QCloseEvent *Event)
{
    bool goOn = false;
    Guarded([&] { goOn = QuerySave(); });
    if (!goOn) {
        Event->ignore();
        return;
    }
    Guarded([&] {
        StorePlacement();
        ReleaseCatalogue();
    });
    Event->accept();
}

void TFCatalogueForm::resizeEvent(QResizeEvent *Event)
{
    QMainWindow::resizeEvent(Event);
    FormResize();
}

void TFCatalogueForm::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // The panes have their real heights only once the window is laid out for showing.
    FormResize();
    // The window starts in the item list, where the arrow keys choose an item.
    if (!FShownOnce) {
        FShownOnce = true;
        FItemList->setFocus(Qt::OtherFocusReason);
    }
}

void TFCatalogueForm::FormResize()
{
    // The split is set once, when the window is first laid out: from the stored placement, else
    // room for the General page of either kind. Later resizes give the list the room that changes.
    if (FSplitSet || !FSplitter || !isVisible())
        return;
    const QList<int> sizes = FSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        return;
    int upper = FStoredPageHeight > 0 ? FStoredPageHeight : DefaultPageAreaHeight;
    upper = std::clamp(upper, MinPageAreaHeight,
                       std::max(MinPageAreaHeight, total - MinListAreaHeight));
    FSplitter->setSizes({upper, total - upper});
    FSplitSet = true;
}

void TFCatalogueForm::RestorePlacement()
{
    RestoreFormPlacement(this);
    const TRegistrySection section(FormSectionName(this));
    FStoredPageHeight = section.ReadInteger(QStringLiteral("Splitter"), 0);
    FSplitSet = false;
    FormResize();
    // "120,96,...": one width for each column; anything else is no choice of the user's.
    const QStringList widths =
        section.ReadString(QStringLiteral("ListColumns"), QString()).split(QLatin1Char(','));
    QList<int> columns;
    for (const QString &width : widths) {
        bool number = false;
        const int value = width.toInt(&number);
        if (!number || value < FItemList->horizontalHeader()->minimumSectionSize() ||
            value > MaxColumnWidth)
            break;
        columns << value;
    }
    if (columns.size() == TItemListModel::ColumnCount) {
        FColumnWidths = columns;
        FitListColumns();
    }
}

void TFCatalogueForm::StorePlacement()
{
    if (!StoreFormPlacement(this))
        return;
    TRegistrySection section(FormSectionName(this));
    const QList<int> sizes = FSplitter->sizes();
    if (FSplitSet && sizes.value(0) > 0)
        section.WriteInteger(QStringLiteral("Splitter"), sizes.value(0));
    if (!FColumnWidths.isEmpty()) {
        QStringList widths;
        for (int width : FColumnWidths)
            widths << QString::number(width);
        section.WriteString(QStringLiteral("ListColumns"), widths.join(QLatin1Char(',')));
    }
}

bool TFCatalogueForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(Event);
        const bool undo = key->matches(QKeySequence::Undo);
        const QKeySequence pressed(key->keyCombination());
        const bool redo = !undo && (key->matches(QKeySequence::Redo) ||
                                    pressed == QKeySequence(Qt::CTRL | Qt::Key_Y) ||
                                    pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        auto *field = qobject_cast<QWidget *>(Watched);
        const bool override = Event->type() == QEvent::ShortcutOverride;
        if (undo && override && field && isAncestorOf(field)) {
            // Left unaccepted and undelivered, the key goes on to the window's Undo.
            if (!FieldTakesUndoKey(field, true))
                return true;
            FFieldUndone = field;
        }
        if (redo && field && isAncestorOf(field)) {
            // A field's redo is its own only right after its own undo; once the catalogue's undo
            // came later the field's redo is stale, and the keys redo the catalogue's step, as
            // the Edit menu says. The field's redo is made here for every redo key: the fields
            // know only the desktop's own key (Ctrl+Shift+Z alone on some).
            if (field != FFieldUndone || !FieldTakesUndoKey(field, false))
                return true; // unaccepted: the window's Redo
            if (override)
                key->accept();
            else
                RedoField(field);
            return true;
        }
        if (override)
            return QMainWindow::eventFilter(Watched, Event);
    }
    if (Watched == FFilterEdit && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape &&
        !FFilterEdit->text().isEmpty()) {
        FFilterEdit->clear();
        return true;
    }
    if (Watched == FItemList) {
        if (Event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Delete &&
            static_cast<QKeyEvent *>(Event)->modifiers() == Qt::NoModifier) {
            btnRemoveClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

// --- Error handling ---------------------------------------------------------------------------

std::function<void()> TFCatalogueForm::Callback(void (TFCatalogueForm::*Operation)())
{
    return [this, Operation] { Guarded([&] { (this->*Operation)(); }); };
}

void TFCatalogueForm::ShowError(const QString &Message)
{
    QMessageBox::critical(this, ProgramTitle(), Message);
}

// --- The list ---------------------------------------------------------------------------------

TTurbineInfo *TFCatalogueForm::ItemOfRow(int Row) const
{
    if (Row < 0 || Row >= FItemProxy->rowCount())
        return nullptr;
    return FItemModel->ItemAt(FItemProxy->mapToSource(FItemProxy->index(Row, 0)).row());
}

int TFCatalogueForm::RowOfItem(const TTurbineInfo *Item) const
{
    const int source = FItemModel->RowOf(Item);
    if (source < 0)
        return -1;
    return FItemProxy->mapFromSource(FItemModel->index(source, 0)).row();
}

int TFCatalogueForm::CurrentRow() const
{
    return RowOfItem(FSession.Current());
}

void TFCatalogueForm::UpdateTurbine()
{
    FItemModel->RefreshItem(FSession.Current());
    NoteItemChanges();
}

void TFCatalogueForm::SetItemCount(int ItemCount)
{
    FTabControlPanel->setEnabled(ItemCount > 0);
}

void TFCatalogueForm::CleanItemList()
{
    TFlagScope selecting(FSelectingRow, true);
    FItemModel->Clear();
    RemovePages();
    DisplayList.clear();
}

void TFCatalogueForm::FillItemList()
{
    TFlagScope selecting(FSelectingRow, true);
    // A new catalogue shows in its own order.
    FItemProxy->sort(-1);
    FItemList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    FItemModel->Reload();
    FitListColumns();
}

void TFCatalogueForm::FitListColumns()
{
    TFlagScope sizing(FSizingColumns, true);
    QHeaderView *header = FItemList->horizontalHeader();
    if (FColumnWidths.size() != header->count()) {
        FItemList->resizeColumnsToContents();
        return;
    }
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, FColumnWidths[c]);
}

void TFCatalogueForm::SelectRow(int Row)
{
    TFlagScope selecting(FSelectingRow, true);
    if (Row < 0 || Row >= FItemProxy->rowCount()) {
        // No row stands for the item: the keys start from the top of the list.
        FItemList->selectionModel()->clear();
        return;
    }
    const int column = std::max(FItemList->currentIndex().column(), 0);
    FItemList->selectionModel()->setCurrentIndex(FItemProxy->index(Row, column),
                                                 QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
}

int TFCatalogueForm::SelectedRow() const
{
    const QModelIndex current = FItemList->currentIndex();
    return current.isValid() && FItemList->selectionModel()->isRowSelected(current.row())
               ? current.row()
               : -1;
}

void TFCatalogueForm::MakeRowCurrent(int Row)
{
    SelectRow(Row);
    ItemListRowChanging(CurrentRow(), Row);
}

void TFCatalogueForm::ApplyFilter(const QString &Text)
{
    {
        // The item shown stays shown while the list narrows and widens around it.
        TFlagScope selecting(FSelectingRow, true);
        FItemProxy->SetFilterText(Text);
    }
    SelectRow(CurrentRow());
    if (FItemList->currentIndex().isValid())
        FItemList->scrollTo(FItemList->currentIndex());
}

void TFCatalogueForm::ItemListRowChanging(int OldRow, int NewRow)
{
    Q_UNUSED(OldRow);
    // A change of the item being left that no edit has recorded yet is its own step.
    NoteItemChanges();
    if (NewRow < 0)
        return;
    FSession.SetCurrent(ItemOfRow(NewRow));
    if (!FSession.Current())
        return;
    const QByteArray shown = SavedForm(FSession.Current());
    {
        TItemShownScope displaying(FSession, false);
        DisplayTurbine(FSession.Current());
        if (dynamic_cast<TTurbineProductInformation *>(FSession.Current()))
            RecalcLw();
        else
            RecalcMeasurementLw();
    }
    FSession.SetItemShown(true);
    // Results that showing the item has derived anew (a file written by another program) are
    // no step the user made: the catalogue just no longer equals its file.
    if (SavedForm(FSession.Current()) != shown && !FSession.History().Applying())
        FSession.History().MarkUnsaved();
    FSession.History().Watch(FSession.Current());
    UpdateCommandStates();
}

void TFCatalogueForm::ItemListClickSort(int Column)
{
    if (Column < 0 || Column >= TItemListModel::ColumnCount)
        return;
    const Qt::SortOrder order =
        Column == FItemProxy->sortColumn() && FItemProxy->sortOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    {
        TFlagScope selecting(FSelectingRow, true);
        FItemProxy->sort(Column, order);
    }
    FItemList->horizontalHeader()->setSortIndicator(Column, order);
    // The current item stays current wherever the sort has put it.
    if (FSession.Current()) {
        SelectRow(CurrentRow());
        if (FItemList->currentIndex().isValid())
            FItemList->scrollTo(FItemList->currentIndex());
    }
}

// --- Display and recalculation ------------------------------------------------------------------

void TFCatalogueForm::ReleasePages()
{
    // Hiding a page can move the focus out of one of its edits, whose handler may recalculate
    // and show the item again: the pages hold no item by then.
    TFlagScope rebuilding(FRebuilding, true);
    for (IDisplayForm *page : AllPages()) {
        page->DisplayItem(nullptr);
        FUnfilled.insert(page);
    }
}

void TFCatalogueForm::RemovePages()
{
    ReleasePages();
    TFlagScope rebuilding(FRebuilding, true);
    DisplayList.clear();
    FShownKind = TPageKind::pkNone;
    // The pages stay built for the next item of their kind.
    while (FTabPage->count() > 0)
        FTabPage->removeTab(FTabPage->count() - 1);
}

void TFCatalogueForm::AddPage(QWidget *Page, IDisplayForm *Form, const QString &Caption)
{
    // Each page scrolls inside its tab, so that no page dictates the height of the page area.
    // A page is built once; its scroll area is made with it and comes back with it.
    QWidget *viewport = Page->parentWidget();
    auto *scroller = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    if (!scroller || scroller->widget() != Page) {
        scroller = new QScrollArea(FTabPage);
        scroller->setObjectName(QStringLiteral("PageScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setFocusPolicy(Qt::NoFocus);
        scroller->setWidgetResizable(true);
        scroller->setWidget(Page);
        SetHelpAnchor(scroller, HelpAnchorOf(Page));
    }
    FTabPage->addTab(scroller, Caption);
    DisplayList.push_back(Form);
}

void TFCatalogueForm::WatchPastes(QWidget *Page)
{
    // A paste of many cells is one step.
    for (TquorGrid *grid : Page->findChildren<TquorGrid *>()) {
        connect(grid, &TquorGrid::pasteStarted, this, [this] { FSession.History().BeginGroup(); });
        connect(grid, &TquorGrid::pasteFinished, this,
                [this] { Guarded([&] { FSession.History().EndGroup(); }); });
    }
}

IDisplayForm *TFCatalogueForm::OpenPage() const
{
    const int tab = FTabPage->currentIndex();
    return tab >= 0 && tab < static_cast<int>(DisplayList.size())
               ? DisplayList[static_cast<std::size_t>(tab)]
               : nullptr;
}

void TFCatalogueForm::FillPage(IDisplayForm *Page)
{
    if (!Page || !FSession.Current())
        return;
    FUnfilled.remove(Page);
    Page->DisplayItem(FSession.Current());
}

void TFCatalogueForm::RefreshPage(IDisplayForm *Page)
{
    // A hidden page is filled when it is shown.
    if (Page == OpenPage())
        FillPage(Page);
    else if (Page)
        FUnfilled.insert(Page);
}

IResultForm *TFCatalogueForm::FilledResultPage()
{
    if (DisplayList.empty() || !FSession.Current())
        return nullptr;
    IDisplayForm *last = DisplayList.back();
    if (FUnfilled.contains(last))
        FillPage(last);
    return dynamic_cast<IResultForm *>(last);
}

void TFCatalogueForm::DisplayTurbine(TTurbineInfo *Item)
{
    if (!Item)
        return;
    TBusyCursor busy;
    // Only the pages change: the rest of the window repaints just what changes in it.
    TPaintLock paintLock(FTabPage);
    TFlagScope rebuilding(FRebuilding, true);
    const int p = std::max(FTabPage->currentIndex(), 0);
    const int n = FTabPage->count();
    const bool product = dynamic_cast<TTurbineProductInformation *>(Item) != nullptr;
    // The hidden pages let go of the item shown before; the open page shows the new one, the
    // others fill themselves when they are shown.
    ReleasePages();
    if (product)
        ShowProductPages();
    else
        ShowMeasurementPages();
    // Tab 0 stays tab 0 and the result tab stays the result tab; any other tab gives tab 1.
    const int last = FTabPage->count() - 1;
    const int target = p == 0 || n == 0 ? 0 : (p == n - 1 ? last : 1);
    FTabPage->setCurrentIndex(std::min(target, last));
    FillPage(OpenPage());
    if (!product)
        RecalcMeasurementLw();
    FItemModel->RefreshItem(FSession.Current());
}

TquorGrid *TFCatalogueForm::InvalidGridOn(int Tab) const
{
    QWidget *page = Tab >= 0 && Tab < FTabPage->count() ? FTabPage->widget(Tab) : nullptr;
    if (!page)
        return nullptr;
    for (TquorGrid *grid : page->findChildren<TquorGrid *>())
        if (!grid->IsValid())
            return grid;
    return nullptr;
}

TValidateEdit *TFCatalogueForm::RefusedEntryOn(int Tab) const
{
    QWidget *page = Tab >= 0 && Tab < FTabPage->count() ? FTabPage->widget(Tab) : nullptr;
    if (!page)
        return nullptr;
    for (TValidateEdit *edit : page->findChildren<TValidateEdit *>())
        if (!GridOf(edit, page) && !EntryAcceptable(edit))
            return edit;
    return nullptr;
}

void TFCatalogueForm::TabPageChange(int Index)
{
    if (FRebuilding || FRefusingTab) {
        FShownTab = Index;
        return;
    }
    // A page is left as any other control: a field or a grid cell holding an entry its check
    // refused keeps the page and the focus, as showing the next page would otherwise leave the
    // entry unseen (the item never holds it).
    if (TValidateEdit *edit = Index != FShownTab ? RefusedEntryOn(FShownTab) : nullptr) {
        {
            TFlagScope refusing(FRefusingTab, true);
            FTabPage->setCurrentIndex(FShownTab);
        }
        edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (TquorGrid *grid = Index != FShownTab ? InvalidGridOn(FShownTab) : nullptr) {
        {
            TFlagScope refusing(FRefusingTab, true);
            FTabPage->setCurrentIndex(FShownTab);
        }
        int col = 0, row = 0;
        for (col = grid->FixedCols(); col < grid->ColCount(); ++col) {
            for (row = grid->FixedRows(); row < grid->RowCount(); ++row)
                if (!grid->IsCellValid(col, row))
                    break;
            if (row < grid->RowCount())
                break;
        }
        grid->setFocus(Qt::OtherFocusReason);
        if (col < grid->ColCount())
            grid->SetCurrentCell(col, row);
        return;
    }
    FShownTab = Index;
    if (!FSession.Current() || Index < 0 || Index >= static_cast<int>(DisplayList.size()))
        return;
    // The page shows the item as it now is; a page never shown since the item changed is filled
    // here for the first time.
    FillPage(DisplayList[static_cast<std::size_t>(Index)]);
}

void TFCatalogueForm::RecalcLw()
{
    auto *item = dynamic_cast<TTurbineProductInformation *>(FSession.Current());
    if (!item || FRecalculating)
        return;
    TFlagScope recalculating(FRecalculating, true);
    RecalculateItem(*item);
    FItemModel->RefreshItem(item);
    {
        // Showing the results again must not echo back as edits.
        TItemShownScope displaying(FSession, false);
        if (!DisplayList.empty())
            RefreshPage(DisplayList.back());
    }
    NoteItemChanges();
}

void TFCatalogueForm::RecalcMeasurementLw()
{
    auto *item = dynamic_cast<TTurbineMeasurementInformation *>(FSession.Current());
    if (!item || FRecalculating)
        return;
    TFlagScope recalculating(FRecalculating, true);
    // ΔL is derived here as well, whichever page is open, so that the results never depend on
    // which pages were shown.
    RecalculateItem(*item);
    FItemModel->RefreshItem(item);
    {
        TItemShownScope displaying(FSession, false);
        if (!DisplayList.empty()) {
            RefreshPage(DisplayList.front());
            if (DisplayList.size() > 1)
                RefreshPage(DisplayList.back());
        }
        if (FMeasurementPages.Adjust && FMeasurementPages.Adjust == OpenPage())
            FMeasurementPages.Adjust->ShowDeltaL();
    }
    NoteItemChanges();
}

void TFCatalogueForm::NoteItemChanges()
{
    // While an item is being shown its recalculation is no edit.
    if (!FSession.Current() || !FSession.ItemShown())
        return;
    // A text field updates the item as it is typed into; its keys make one step.
    QWidget *focus = QApplication::focusWidget();
    // A cell editor stores its cell once, when it closes; each cell is a step of its own.
    const bool typing =
        focus && FTabPage->isAncestorOf(focus) && !GridOf(focus, FTabPage) &&
        (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus) ||
         qobject_cast<QPlainTextEdit *>(focus));
    FSession.History().NoteChange(typing ? FFocusChanges : 0);
}

void TFCatalogueForm::UpdateCommandStates()
{
    const bool hasItem = FSession.Current() != nullptr;
    Action(QStringLiteral("actPrint"))->setEnabled(hasItem && PrintHandler() != nullptr);
    Action(QStringLiteral("actRemove"))->setEnabled(hasItem);
    Action(QStringLiteral("actClone"))->setEnabled(hasItem);
    Action(QStringLiteral("actExportIec"))->setEnabled(hasItem);
    Action(QStringLiteral("actExportCsv"))->setEnabled(hasItem);
    Action(QStringLiteral("actExportXlsx"))->setEnabled(hasItem);
}

// --- Catalogue life cycle ---------------------------------------------------------------------

void TFCatalogueForm::ReleaseCatalogue()
{
    CleanItemList();
    FSession.Replace(nullptr, QString());
}

void TFCatalogueForm::StartNewCatalogue()
{
    ReleaseCatalogue();
    SetItemCount(0);
    SetCaption(QString());
    FBottomPanel->setEnabled(true);
    UpdateCommandStates();
}

bool TFCatalogueForm::LoadCatalogue(const QString &FileName)
{
    ReleaseCatalogue();
    auto catalogue = std::make_unique<TTurbineDatabase>();
    bool read = false;
    QString reason;
    try {
        read = catalogue->LoadFromFile(FileName);
        if (!read)
            reason = catalogue->LastError();
    } catch (const std::exception &e) {
        reason = ExceptionText(e);
    }
    if (!read) {
        // A picture, a PDF or a text file picked by mistake is named as such instead of by the
        // first value that could not be read.
        if (const QString foreign = ForeignFileMessage(FileName); !foreign.isEmpty())
            reason = foreign;
        const QString headline = CatalogueOpenErrorText();
        QString message = headline;
        if (!reason.isEmpty() && reason != headline)
            message += QLatin1Char('\n') + reason;
        // Nothing of a partly read catalogue stays, and its name is not taken over.
        catalogue.reset();
        StartNewCatalogue();
        // At start the window is not shown yet, and the program may have been started from a
        // terminal or a script: the failure goes to standard error as well.
        if (FStartingUp)
            for (const QString &line : message.split(QLatin1Char('\n')))
                std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ExeBaseName()),
                             qUtf8Printable(line));
        ShowError(message);
        return false;
    }
    FSession.Replace(std::move(catalogue), FileName);
    FBottomPanel->setEnabled(true);
    FillItemList();
    SetItemCount(FSession.Catalogue().Count());
    SetCaption(QFileInfo(FileName).fileName());
    // The last item shows, as the list holds it (a filter typed before stays).
    if (FItemProxy->rowCount() > 0)
        MakeRowCurrent(FItemProxy->rowCount() - 1);
    FSession.History().SetSaved();
    UpdateCommandStates();
    // The catalogue is open in full; the user hears of extension data that could not be taken.
    if (const QString notice = FSession.Catalogue().ExtensionNotice(); !notice.isEmpty())
        QMessageBox::warning(this, ProgramTitle(), notice);
    return true;
}

bool TFCatalogueForm::EntryAcceptable(QWidget *Control)
{
    if (TquorGrid *grid = GridOf(Control, nullptr))
        return grid->IsValid();
    if (auto *edit = qobject_cast<TValidateEdit *>(Control))
        return edit->ErrorCode() == 0 || !edit->isModified();
    return true;
}

bool TFCatalogueForm::TakeOverEntry()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !FTabPage->isAncestorOf(focus))
        return true;
    // Taking the entry over may recalculate and show the item again; the control stays.
    QPointer<QWidget> control(focus);
    bool accepted = true;
    if (TquorGrid *grid = GridOf(focus, FTabPage)) {
        control = grid;
        accepted = grid->CommitEdit();
    } else if (auto *edit = qobject_cast<TValidateEdit *>(focus)) {
        accepted = edit->CommitEntry();
    } else if (auto *memo = qobject_cast<TQuorMemo *>(focus)) {
        memo->CommitEntry();
    } else if (auto *date = qobject_cast<QDateEdit *>(focus)) {
        // A part typed short ("3" of a two-digit day) is read as leaving the edit reads it.
        date->interpretText();
    }
    if (!accepted && control)
        control->setFocus(Qt::OtherFocusReason);
    return accepted;
}

bool TFCatalogueForm::QuerySave()
{
    if (!TakeOverEntry())
        return false;
    NoteItemChanges();
    if (!FSession.Modified())
        return true;
    const auto answer = QMessageBox::question(
        this, ProgramTitle(), tr("保存当前数据库?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return true;
    if (answer == QMessageBox::Yes)
        return SaveClick(); // a cancelled or failed save stops the command
    return false;
}

bool TFCatalogueForm::WriteCatalogue(const QString &Target, bool AskOverwrite)
{
    if (AskOverwrite && QFileInfo::exists(Target)) {
        const auto answer = QMessageBox::question(
            this, ProgramTitle(),
            tr("文件“%1”已经存在。\n要替换它吗?").arg(QDir::toNativeSeparators(Target)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    NoteItemChanges();
    // What the opening set aside is not written; saving ends the notice.
    const bool setAside = !FSession.Catalogue().ExtensionNotice().isEmpty();
    try {
        TBusyCursor busy;
        FSession.Catalogue().SaveToFile(Target);
    } catch (const std::exception &e) {
        // The catalogue in memory stays as modified as it was.
        ShowError(ExceptionText(e));
        return false;
    }
    if (setAside)
        QMessageBox::warning(this, ProgramTitle(),
                             tr("数据库已保存。打开时被搁置的扩展数据没有写入文件。"));
    // Undoing back to this state reaches the file as saved.
    FSession.History().SetSaved();
    return true;
}

// --- Commands ---------------------------------------------------------------------------------

bool TFCatalogueForm::NewClick()
{
    bool done = false;
    Guarded([&] {
        if (!QuerySave())
            return;
        StartNewCatalogue();
        done = true;
    });
    return done;
}

bool TFCatalogueForm::OpenClick()
{
    bool done = false;
    Guarded([&] {
        if (!QuerySave())
            return;
        const QString fileName = ChooseOpenFile(ReadCatalogueFolder());
        if (fileName.isEmpty())
            return;
        done = LoadCatalogue(fileName);
    });
    return done;
}

bool TFCatalogueForm::SaveClick()
{
    bool done = false;
    Guarded([&] {
        if (!TakeOverEntry())
            return;
        if (FSession.FileName().isEmpty()) {
            done = SaveAsClick();
            return;
        }
        const QString target = CataloguePathFor(FSession.FileName());
        // Writing to another file than the one open (its extension differed) may not replace
        // an existing file unasked.
        if (!WriteCatalogue(target, !SamePath(target, FSession.FileName())))
            return;
        if (target != FSession.FileName()) {
            FSession.SetFileName(target);
            SetCaption(QFileInfo(target).fileName());
        }
        done = true;
    });
    return done;
}

bool TFCatalogueForm::SaveAsClick()
{
    bool done = false;
    Guarded([&] {
        if (!TakeOverEntry())
            return;
        const QString chosen = ChooseSaveFile(ReadCatalogueFolder(), FSession.FileName());
        if (chosen.isEmpty())
            return;
        const QString base = WithoutExtension(chosen);
        const QString target = CataloguePathFor(chosen);
        if (!WriteCatalogue(target, true))
            return;
        FSession.SetFileName(target);
        SetCaption(QFileInfo(base).fileName());
        WriteCatalogueFolder(QFileInfo(base).absolutePath());
        done = true;
    });
    return done;
}

void TFCatalogueForm::PrintButtonClick()
{
    Guarded([&] {
        if (!FSession.Current() || !PrintHandler() || !TakeOverEntry())
            return;
        TPrintRequest request;
        request.Owner = this;
        request.Item = FSession.Current();
        // The report is saved beside the open catalogue, else among the user's documents; the
        // program's own folder is not writable once installed.
        request.InitialDir =
            FSession.FileName().isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                : QFileInfo(FSession.FileName()).absolutePath();
        // The report draws the chart of the result page's view itself, at its own size on paper.
        if (IResultForm *result = FilledResultPage()) {
            request.Chart = result->ReportChart();
            request.GraphText = result->ReportViewText();
        }
        PrintHandler()(request);
    });
}

void TFCatalogueForm::QuitClick()
{
    close();
}

void TFCatalogueForm::AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &StepText)
{
    if (!TakeOverEntry())
        return;
    NoteItemChanges();
    // The step adds the item; the list shows it as the new current row.
    FSession.History().AddItem(std::move(Item), StepText);
}

void TFCatalogueForm::btnAddFullOctaveClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineProductInformation>(9, 3), tr("增加项目")); });
}

void TFCatalogueForm::btnAddOneThirdOctaveClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineProductInformation>(27, 3), tr("增加项目")); });
}

void TFCatalogueForm::btnAddFullOctaveMeasurementClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineMeasurementInformation>(9), tr("增加项目")); });
}

void TFCatalogueForm::btnAddOneThirdOctaveMeasurementClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineMeasurementInformation>(27), tr("增加项目")); });
}

void TFCatalogueForm::btnRemoveClick()
{
    Guarded([&] {
        if (FSession.Catalogue().Count() == 0)
            return;
        const int r = SelectedRow();
        if (r < 0 || !TakeOverEntry())
            return;
        const auto answer =
            QMessageBox::question(this, ProgramTitle(), tr("移除选择的项?"),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer != QMessageBox::Ok)
            return;
        NoteItemChanges();
        // The row's own item goes, wherever a sort has put the row.
        const int index = FSession.Catalogue().indexOf(ItemOfRow(r));
        if (index >= 0)
            FSession.History().RemoveItem(index);
    });
}

void TFCatalogueForm::CloneItem()
{
    Guarded([&] {
        // The clone carries the entry still being typed.
        if (!FSession.Current() || !TakeOverEntry())
            return;
        AddItem(FSession.Current()->Clone(), tr("复制%1").arg(FSession.Current()->Name()));
    });
}

void TFCatalogueForm::UndoClick()
{
    Guarded([&] { ApplyStep(true); });
}

void TFCatalogueForm::RedoClick()
{
    Guarded([&] { ApplyStep(false); });
}

void TFCatalogueForm::ApplyStep(bool Undo)
{
    // The entry being typed is a change of its own, which the undo then takes back first.
    if (!TakeOverEntry())
        return;
    NoteItemChanges();
    QUndoStack *stack = FSession.History().Stack();
    if (Undo ? !stack->canUndo() : !stack->canRedo())
        return;
    // The catalogue's step is now the last one undone or redone, not a field's own.
    FFieldUndone = nullptr;
    const int tab = FTabPage->currentIndex();
    const int tabs = FTabPage->count();
    // The pages are built anew for the item; the control in the same place gets the focus.
    QWidget *focus = QApplication::focusWidget();
    QWidget *page = FTabPage->currentWidget();
    const qsizetype focusIndex = page && focus && page->isAncestorOf(focus)
                                     ? page->findChildren<QWidget *>().indexOf(focus)
                                     : -1;
    const QByteArray focusClass =
        focus ? QByteArray(focus->metaObject()->className()) : QByteArray();
    Undo ? stack->undo() : stack->redo();
    // The same kind of item shows on the page that was open.
    if (tab >= 0 && tabs == FTabPage->count() && tab != FTabPage->currentIndex())
        FTabPage->setCurrentIndex(tab);
    page = FTabPage->currentWidget();
    if (focusIndex >= 0 && page && tabs == FTabPage->count()) {
        const QList<QWidget *> controls = page->findChildren<QWidget *>();
        if (focusIndex < controls.size()) {
            QWidget *control = controls.at(focusIndex);
            if (focusClass == control->metaObject()->className() && control->isVisible() &&
                control->isEnabled())
                control->setFocus(Qt::OtherFocusReason);
        }
    }
    if (!QApplication::focusWidget() || !isAncestorOf(QApplication::focusWidget()))
        FItemList->setFocus(Qt::OtherFocusReason);
}

void TFCatalogueForm::BeforeStep(TItemChange Change, int Index)
{
    if (Change == TItemChange::icInsert)
        return;
    TTurbineInfo *item = FSession.Catalogue().GetItems(Index);
    FStepRow = RowOfItem(item);
    if (Change == TItemChange::icReplace) {
        if (item == FSession.Current()) {
            // The pages let go of the item before it is replaced.
            TItemShownScope displaying(FSession, false);
            ReleasePages();
            FSession.SetCurrent(nullptr);
        }
        return;
    }
    {
        TFlagScope selecting(FSelectingRow, true);
        FItemModel->RemoveRow(Index);
    }
    if (item != FSession.Current())
        return;
    if (FItemProxy->rowCount() == 0) {
        RemovePages();
        DisplayList.clear();
        FSession.SetCurrent(nullptr);
    } else {
        // The row that the list selects after the removal becomes current, so that the pages
        // leave the removed item before it is destroyed.
        int next = FItemList->currentIndex().row();
        if (next < 0)
            next = std::clamp(FStepRow, 0, FItemProxy->rowCount() - 1);
        MakeRowCurrent(next);
    }
}

void TFCatalogueForm::AfterStep(TItemChange Change, int Index)
{
    switch (Change) {
    case TItemChange::icReplace: {
        FItemModel->ReplaceRow(Index);
        // The item whose change was undone or redone is shown as it now is.
        if (FStepRow >= 0)
            MakeRowCurrent(RowOfItem(FSession.Catalogue().GetItems(Index)));
        break;
    }
    case TItemChange::icInsert: {
        {
            TFlagScope selecting(FSelectingRow, true);
            FItemModel->InsertRow(Index);
        }
        TTurbineInfo *item = FSession.Catalogue().GetItems(Index);
        // An item added or brought back is shown, also where the filter would hide it.
        if (RowOfItem(item) < 0)
            FFilterEdit->clear();
        MakeRowCurrent(RowOfItem(item));
        break;
    }
    case TItemChange::icRemove:
        if (FSession.Current())
            SelectRow(CurrentRow());
        break;
    }
    FStepRow = -1;
    SetItemCount(FSession.Catalogue().Count());
    UpdateCommandStates();
    // An item added, brought back or removed may change the widest text of a column.
    FitListColumns();
}

void TFCatalogueForm::RedoField(QWidget *Field)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(Field))
        Field = spin->findChild<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(Field))
        edit->redo();
    else if (auto *text = qobject_cast<QPlainTextEdit *>(Field))
        text->redo();
    else if (auto *text = qobject_cast<QTextEdit *>(Field))
        text->redo();
}

bool TFCatalogueForm::FieldTakesUndoKey(QWidget *Field, bool Undo)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(Field))
        Field = spin->findChild<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(Field)) {
        // In multi-edit mode Ctrl+Z brings back the differing values; that stays the edit's.
        if (auto *validate = qobject_cast<TValidateEdit *>(edit);
            validate && validate->InMultiEditMode())
            return true;
        return Undo ? edit->isUndoAvailable() : edit->isRedoAvailable();
    }
    if (auto *text = qobject_cast<QPlainTextEdit *>(Field))
        return Undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
    if (auto *text = qobject_cast<QTextEdit *>(Field))
        return Undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
    return false;
}

void TFCatalogueForm::Help1Click()
{
    // F1 opens the manual at the section of the part that has the focus, the menu at its start.
    Guarded([this] {
        const bool byKey = TakeShortcutTrigger(Action(QStringLiteral("actHelp")));
        ShowHelpSection(byKey ? HelpAnchorOf(QApplication::focusWidget()) : QString(), this);
    });
}

void TFCatalogueForm::About1Click()
{
    Guarded([&] {
        TfrmAboutCV about(this);
        about.exec();
    });
}

QString TFCatalogueForm::ChooseOpenFile(const QString &InitialDir)
{
    return QFileDialog::getOpenFileName(this, tr("打开"), InitialDir, FileFilter());
}

QString TFCatalogueForm::ChooseSaveFile(const QString &InitialDir, const QString &ProposedName)
{
    QFileDialog dialog(this, tr("另存为"), InitialDir, FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The window asks itself, about the name it really writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!ProposedName.isEmpty())
        dialog.selectFile(ProposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
