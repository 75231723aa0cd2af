#include "catalogueform.h"

#include "aboutform.h"
#include "adjustform.h"
#include "apphelp.h"
#include "appinfo.h"
#include "exceptiontext.h"
#include "filekind.h"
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
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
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
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

constexpr int ColumnCount = 9;
constexpr int RowHeight = 24;
constexpr int LwMinColumn = 7;
constexpr int LwMaxColumn = 8;
constexpr int MinPageAreaHeight = 120;
constexpr int DefaultPageAreaHeight = 340;
constexpr int MinListAreaHeight = 90;
const char *const ColumnHeaders[ColumnCount] = {"名称",      "制造商",        "类型",
                                                "高度 [米]", "类型",          "倍频程 风格",
                                                "输入日期",  "Lw最小[dB(A)]", "Lw最大[dB(A)]"};

const QString StepAdd = QStringLiteral("增加项目");

bool IsRightAligned(int column)
{
    return column == 3 || column == LwMinColumn || column == LwMaxColumn;
}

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
    try {
        f();
        return true;
    } catch (const std::exception &e) {
        ShowError(ExceptionText(e));
    } catch (...) {
        ShowError(QStringLiteral("发生未知错误"));
    }
    return false;
}

QString TFCatalogueForm::DisplayTitle()
{
    return ProgramTitle() + QLatin1Char(' ') + ProgramVersionText();
}

QString TFCatalogueForm::FileFilter()
{
    return QStringLiteral("风力发电机数据库档案 (*.cv)");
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
    FHistory.SetOnBeforeChange(
        [this](TItemChange Change, int Index) { Guarded([&] { BeforeStep(Change, Index); }); });
    FHistory.SetOnAfterChange(
        [this](TItemChange Change, int Index) { Guarded([&] { AfterStep(Change, Index); }); });
    QUndoStack *stack = FHistory.Stack();
    QAction *undo = Action(QStringLiteral("actUndo"));
    QAction *redo = Action(QStringLiteral("actRedo"));
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, undo, [undo](const QString &Text) {
        undo->setStatusTip(QStringLiteral("撤消") + Text);
        undo->setToolTip(undo->statusTip());
    });
    connect(stack, &QUndoStack::redoTextChanged, redo, [redo](const QString &Text) {
        redo->setStatusTip(QStringLiteral("重做") + Text);
        redo->setToolTip(redo->statusTip());
    });
    // Ctrl+Z in a field that holds typed text is the field's own; elsewhere it is the window's.
    qApp->installEventFilter(this);
    Guarded([&] { FormCreate(FileToOpen); });
    if (!FDatabase)
        Guarded([&] { StartNewCatalogue(); });
}

TFCatalogueForm::~TFCatalogueForm()
{
    // The window's parts go away below; focus changes meanwhile are no longer watched.
    disconnect(FFocusWatch);
    qApp->removeEventFilter(this);
    FHistory.SetOnBeforeChange(nullptr);
    FHistory.SetOnAfterChange(nullptr);
    FHistory.Reset(nullptr);
    // The pages go first: they refer to the items of the catalogue. The list is emptied while it
    // is still whole, so that no selection is left to undo while it is being destroyed.
    RemovePages();
    DisplayList.clear();
    {
        TFlagScope selecting(FSelectingRow, true);
        FItemList->SetRowCount(1);
    }
    if (CurrentDatabase == FDatabase.get()) {
        CurrentDatabase = nullptr;
        CurrentTurbine = nullptr;
        CurrentRow = 0;
        DatabaseFileName.clear();
        ItemDisplayed = false;
    }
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
    const QString addProduct = QStringLiteral("增加风力发电机信息");
    const QString addMeasurement = QStringLiteral("增加测量数据");
    make("actNew", QStringLiteral("&新建"), QStringLiteral("建立新的数据库"),
         QKeySequence(Qt::CTRL | Qt::Key_N), &TFCatalogueForm::NewClick)
        ->setIcon(ToolIcon(TToolIcon::tiNew));
    make("actOpen", QStringLiteral("&打开..."), QStringLiteral("打开目前的数据库"),
         QKeySequence(Qt::CTRL | Qt::Key_O), &TFCatalogueForm::OpenClick)
        ->setIcon(ToolIcon(TToolIcon::tiOpen));
    make("actSave", QStringLiteral("&保存"), QStringLiteral("保存当前的数据库"),
         QKeySequence(Qt::CTRL | Qt::Key_S), &TFCatalogueForm::SaveClick)
        ->setIcon(ToolIcon(TToolIcon::tiSave));
    make("actSaveAs", QStringLiteral("另存为..."), {}, {}, &TFCatalogueForm::SaveAsClick);
    make("actPrint", QStringLiteral("打印"), QStringLiteral("打印"), {},
         &TFCatalogueForm::PrintButtonClick)
        ->setIcon(ToolIcon(TToolIcon::tiPrint));
    make("actExit", QStringLiteral("退出(&X)"), {}, {}, &TFCatalogueForm::QuitClick);
    make("actAddProductOctave", QStringLiteral("倍频程"), addProduct,
         QKeySequence(Qt::CTRL | Qt::Key_I), &TFCatalogueForm::btnAddFullOctaveClick);
    make("actAddProductThird", QStringLiteral("1/3倍频程"), addProduct, {},
         &TFCatalogueForm::btnAddOneThirdOctaveClick);
    make("actAddMeasurementOctave", QStringLiteral("倍频程"), addMeasurement,
         QKeySequence(Qt::CTRL | Qt::Key_M), &TFCatalogueForm::btnAddFullOctaveMeasurementClick);
    make("actAddMeasurementThird", QStringLiteral("1/3倍频程"), addMeasurement, {},
         &TFCatalogueForm::btnAddOneThirdOctaveMeasurementClick);
    make("actRemove", QStringLiteral("删除项目"), QStringLiteral("删除当前的输入"), {},
         &TFCatalogueForm::btnRemoveClick)
        ->setIcon(ToolIcon(TToolIcon::tiRemove));
    make("actClone", QStringLiteral("复制项目"), QStringLiteral("复制当前的项目"), {},
         &TFCatalogueForm::CloneItem)
        ->setIcon(ToolIcon(TToolIcon::tiCopy));
    make("actUndo", QStringLiteral("撤消"), QStringLiteral("撤消"),
         QKeySequence(Qt::CTRL | Qt::Key_Z), &TFCatalogueForm::UndoClick);
    make("actRedo", QStringLiteral("重做"), QStringLiteral("重做"),
         QKeySequence(Qt::CTRL | Qt::Key_Y), &TFCatalogueForm::RedoClick)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    make("actHelp", QStringLiteral("帮助"), {}, QKeySequence(Qt::Key_F1),
         &TFCatalogueForm::Help1Click);
    TrackShortcutTrigger(Action(QStringLiteral("actHelp")));
    // The parts of the window without a section of their own (list, toolbar) are described in
    // the main window's section.
    SetHelpAnchor(this, QStringLiteral("main-window"));
    make("actAbout", QStringLiteral("关于..."), {}, {}, &TFCatalogueForm::About1Click);
    // The toolbar's drop-down menus carry entries of their own (the texts differ slightly).
    make("tbAddProductOctave", QStringLiteral("倍频程"), addProduct, {},
         &TFCatalogueForm::btnAddFullOctaveClick);
    make("tbAddProductThird", QStringLiteral("1/3倍频程"), addProduct, {},
         &TFCatalogueForm::btnAddOneThirdOctaveClick);
    make("tbAddMeasurementOctave", QStringLiteral("倍频程"), addMeasurement, {},
         &TFCatalogueForm::btnAddFullOctaveMeasurementClick);
    make("tbAddMeasurementThird", QStringLiteral("1/3倍频程"), addMeasurement, {},
         &TFCatalogueForm::btnAddOneThirdOctaveMeasurementClick);
}

void TFCatalogueForm::CreateMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&文件"));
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

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&编辑"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->setToolTipsVisible(true);
    edit->addAction(Action(QStringLiteral("actUndo")));
    edit->addAction(Action(QStringLiteral("actRedo")));
    edit->addSeparator();
    QMenu *product = edit->addMenu(QStringLiteral("增加产品信息"));
    product->setObjectName(QStringLiteral("mnuAddProduct"));
    product->setToolTipsVisible(true);
    product->menuAction()->setToolTip(QStringLiteral("增加风力发电机信息"));
    product->addAction(Action(QStringLiteral("actAddProductOctave")));
    product->addAction(Action(QStringLiteral("actAddProductThird")));
    QMenu *measurement = edit->addMenu(QStringLiteral("增加测量数据"));
    measurement->setObjectName(QStringLiteral("mnuAddMeasurement"));
    measurement->setToolTipsVisible(true);
    measurement->menuAction()->setToolTip(QStringLiteral("增加测量数据"));
    measurement->addAction(Action(QStringLiteral("actAddMeasurementOctave")));
    measurement->addAction(Action(QStringLiteral("actAddMeasurementThird")));
    edit->addSeparator();
    edit->addAction(Action(QStringLiteral("actRemove")));
    edit->addAction(Action(QStringLiteral("actClone")));

    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(Action(QStringLiteral("actHelp")));
    help->addAction(Action(QStringLiteral("actAbout")));
}

void TFCatalogueForm::CreateToolBar()
{
    FToolBar = addToolBar(QStringLiteral("工具栏"));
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
    auto *productMenu = new QMenu(QStringLiteral("增加产品信息"), this);
    productMenu->setObjectName(QStringLiteral("mnuToolAddProduct"));
    productMenu->addAction(Action(QStringLiteral("tbAddProductOctave")));
    productMenu->addAction(Action(QStringLiteral("tbAddProductThird")));
    FAddProductButton = new QToolButton(FToolBar);
    FAddProductButton->setObjectName(QStringLiteral("btnAddProduct"));
    FAddProductButton->setIcon(ToolIcon(TToolIcon::tiAddProduct));
    FAddProductButton->setToolTip(QStringLiteral("增加"));
    FAddProductButton->setAccessibleName(QStringLiteral("增加产品信息"));
    FAddProductButton->setMenu(productMenu);
    FAddProductButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(FAddProductButton, &QToolButton::clicked, this,
            &TFCatalogueForm::btnAddFullOctaveClick);
    FToolBar->addWidget(FAddProductButton);

    // Add measurement: the button adds a full-octave measurement, its arrow opens the menu.
    auto *measurementMenu = new QMenu(QStringLiteral("增加测量数据"), this);
    measurementMenu->setObjectName(QStringLiteral("mnuToolAddMeasurement"));
    measurementMenu->addAction(Action(QStringLiteral("tbAddMeasurementOctave")));
    measurementMenu->addAction(Action(QStringLiteral("tbAddMeasurementThird")));
    FAddMeasurementButton = new QToolButton(FToolBar);
    FAddMeasurementButton->setObjectName(QStringLiteral("btnAddMeasurement"));
    FAddMeasurementButton->setIcon(ToolIcon(TToolIcon::tiAddMeasurement));
    FAddMeasurementButton->setToolTip(QStringLiteral("增加测量数据"));
    FAddMeasurementButton->setAccessibleName(QStringLiteral("增加测量数据"));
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
    FTabPage->setAccessibleName(QStringLiteral("项目页"));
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

    FItemList = new TListGrid(FBottomPanel);
    FItemList->setObjectName(QStringLiteral("ItemList"));
    FItemList->setAccessibleName(QStringLiteral("项目列表"));
    FItemList->SetFixedCols(0);
    FItemList->SetFixedRows(1);
    FItemList->SetColCount(ColumnCount);
    FItemList->SetRowCount(1);
    FItemList->SetDefaultRowHeight(RowHeight);
    for (int c = 0; c < ColumnCount; ++c)
        FItemList->SetCells(c, 0, QString::fromUtf8(ColumnHeaders[c]));
    FItemList->SetEditing(false);
    // No cell of the list is editable; it still reads as a white list on the white panel, not
    // as a greyed one.
    FItemList->SetReadOnlyColor(Qt::white);
    FItemList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FItemList->setSelectionMode(QAbstractItemView::SingleSelection);
    FItemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FItemList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FItemList->SetSortOnHeaderClick(true);
    FItemList->SetOnCanSort([](int) { return true; });           // ItemListCanSort
    FItemList->SetOnCanEditCell([](int, int) { return false; }); // ItemListCanEditCell
    FItemList->SetOnGetAlignment([](int ACol, int, Qt::Alignment &Align) {
        // ItemListGetAlignment: the header row follows its column.
        Align = (IsRightAligned(ACol) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    });
    FItemList->SetOnGetFormat([](int ACol) {
        // ItemListGetFormat
        return ACol >= 1 && ACol <= 3 ? ssAlphaNumericNoCase : ssAutomatic;
    });
    FItemList->SetOnClickSort([this](int ACol) { Guarded([&] { ItemListClickSort(ACol); }); });
    connect(FItemList, &TquorGrid::currentCellMoved, this, [this](int, int ARow, int, int OldRow) {
        if (FSelectingRow || ARow == OldRow)
            return;
        // Clicking another item while an entry on the pages is invalid keeps the item and
        // returns to the entry.
        const QPointer<QWidget> left = std::exchange(FLeftEntry, nullptr);
        if (left && !EntryAcceptable(left)) {
            SelectRow(OldRow);
            left->setFocus(Qt::OtherFocusReason);
            return;
        }
        Guarded([&] { ItemListRowChanging(OldRow, ARow); });
    });
    FFocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
            ++FFocusChanges;
            if (Old && Now && FTabPage->isAncestorOf(Old) &&
                (Now == FItemList || FItemList->isAncestorOf(Now)))
                FLeftEntry = Old;
        });
    connect(FItemList, &TquorGrid::resized, this, [this] { ItemListResize(); });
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
}

// --- Start-up, caption, window events -------------------------------------------------------

void TFCatalogueForm::FormCreate(const QString &FileToOpen)
{
    DisplayName = DisplayTitle();
    setWindowTitle(DisplayName);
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
    FHistory.SetSaved();
}

void TFCatalogueForm::SetCaption(const QString &FileNamePart)
{
    setWindowTitle(DisplayName + QStringLiteral(" - ") + FileNamePart);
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
}

void TFCatalogueForm::StorePlacement()
{
    if (!StoreFormPlacement(this))
        return;
    TRegistrySection section(FormSectionName(this));
    const QList<int> sizes = FSplitter->sizes();
    if (FSplitSet && sizes.value(0) > 0)
        section.WriteInteger(QStringLiteral("Splitter"), sizes.value(0));
}

bool TFCatalogueForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(Event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo =
            !undo && (key->matches(QKeySequence::Redo) ||
                      QKeySequence(key->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y));
        auto *field = qobject_cast<QWidget *>(Watched);
        // Left unaccepted and undelivered, the key goes on to the window's Undo or Redo.
        if ((undo || redo) && field && FTabPage->isAncestorOf(field) &&
            !FieldTakesUndoKey(field, undo))
            return true;
        return QMainWindow::eventFilter(Watched, Event);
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

void TFCatalogueForm::ItemListResize()
{
    const int width = qRound(static_cast<double>(FItemList->viewport()->width()) / ColumnCount);
    for (int c = 0; c < ColumnCount; ++c)
        FItemList->SetColWidth(c, width);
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
    if (Row <= 0 || Row >= FItemList->RowCount())
        return nullptr;
    return reinterpret_cast<TTurbineInfo *>(FItemList->Objects(0, Row).value<quintptr>());
}

int TFCatalogueForm::RowOfItem(const TTurbineInfo *Item) const
{
    for (int r = 1; r < FItemList->RowCount(); ++r)
        if (ItemOfRow(r) == Item)
            return r;
    return 0;
}

void TFCatalogueForm::AddNewTurbine(TTurbineInfo *NewItem)
{
    const int row = FItemList->RowCount();
    FItemList->SetRowCount(row + 1);
    FItemList->SetObjects(0, row, QVariant::fromValue(reinterpret_cast<quintptr>(NewItem)));
    WriteRow(NewItem, row);
    UpdateLwColumns(NewItem, row);
}

void TFCatalogueForm::UpdateTurbine()
{
    WriteRow(CurrentTurbine, CurrentRow);
    NoteItemChanges();
}

namespace {

// A list cell shows one short line. A name may hold millions of characters, and laying them out
// for every paint and size hint would stall the window, so only the start is shown.
constexpr qsizetype MaxCellCharacters = 200;

QString CellText(const QString &text)
{
    if (text.size() <= MaxCellCharacters)
        return text;
    qsizetype cut = MaxCellCharacters;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace

void TFCatalogueForm::WriteRow(const TTurbineInfo *Item, int Row)
{
    if (!Item || Row <= 0 || Row >= FItemList->RowCount())
        return;
    const TTurbineInfo &item = *Item;
    const QLocale locale;
    auto set = [&](int column, const QString &text) { FItemList->SetCells(column, Row, text); };
    set(0, CellText(item.Name()));
    set(1, CellText(item.Manufacturer()));
    set(2, CellText(item.CVTYpe()));
    // A height that is not a number (a damaged or hand-made file) shows as no value.
    set(3, std::isfinite(item.HubHeight())
               ? locale.toString(item.HubHeight(), 'g', QLocale::FloatingPointShortest)
               : QStringLiteral("--"));
    set(4, item.getClassType());
    set(5, item.getSpectrumDescription());
    set(6, locale.toString(DateTimeToDate(item.Modified()), QLocale::ShortFormat));
}

void TFCatalogueForm::UpdateLwColumns(const TTurbineInfo *Item, int Row)
{
    if (!Item || Row <= 0 || Row >= FItemList->RowCount())
        return;
    double least = EmptyValue;
    double greatest = EmptyValue;
    Item->getMinMaxResults(least, greatest);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    auto set = [&](int column, double value) {
        FItemList->SetCells(column, Row,
                            value == EmptyValue ? QStringLiteral("--")
                                                : locale.toString(value, 'f', 1));
    };
    set(LwMinColumn, least);
    set(LwMaxColumn, greatest);
}

void TFCatalogueForm::SetItemCount(int ItemCount)
{
    FTabControlPanel->setEnabled(ItemCount > 0);
}

void TFCatalogueForm::CleanItemList()
{
    TFlagScope selecting(FSelectingRow, true);
    FItemList->SetRowCount(1);
    RemovePages();
    DisplayList.clear();
    CurrentRow = 0;
}

void TFCatalogueForm::FillItemList()
{
    for (int i = 0; i < CurrentDatabase->Count(); ++i)
        AddNewTurbine(CurrentDatabase->GetItems(i));
}

void TFCatalogueForm::SelectRow(int Row)
{
    TFlagScope selecting(FSelectingRow, true);
    if (Row <= 0 || Row >= FItemList->RowCount()) {
        FItemList->clearSelection();
        return;
    }
    FItemList->SetCurrentCell(std::max(FItemList->Col(), 0), Row);
    FItemList->selectRow(Row - FItemList->FixedRows());
}

int TFCatalogueForm::SelectedRow() const
{
    const int r = FItemList->Row();
    return r > 0 && FItemList->SelectedRows().contains(r) ? r : 0;
}

void TFCatalogueForm::MakeRowCurrent(int Row)
{
    SelectRow(Row);
    ItemListRowChanging(CurrentRow, Row);
}

void TFCatalogueForm::ItemListRowChanging(int OldRow, int NewRow)
{
    Q_UNUSED(OldRow);
    // A change of the item being left that no edit has recorded yet is its own step.
    NoteItemChanges();
    CurrentRow = NewRow;
    if (NewRow <= 0)
        return;
    CurrentTurbine = ItemOfRow(NewRow);
    if (!CurrentTurbine)
        return;
    const QByteArray shown = SavedForm(CurrentTurbine);
    {
        TFlagScope displaying(ItemDisplayed, false);
        DisplayTurbine(CurrentTurbine);
        if (dynamic_cast<TTurbineProductInformation *>(CurrentTurbine))
            RecalcLw();
        else
            RecalcMeasurementLw();
    }
    ItemDisplayed = true;
    // Results that showing the item has derived anew (a file written by another program) are
    // no step the user made: the catalogue just no longer equals its file.
    if (SavedForm(CurrentTurbine) != shown && !FHistory.Applying())
        FHistory.MarkUnsaved();
    FHistory.Watch(CurrentTurbine);
    UpdateCommandStates();
}

void TFCatalogueForm::ItemListClickSort(int Column)
{
    Q_UNUSED(Column);
    // The list has sorted itself. The current item stays current wherever the sort has put it.
    if (CurrentRow > 0 && CurrentTurbine) {
        CurrentRow = RowOfItem(CurrentTurbine);
        SelectRow(CurrentRow);
        FItemList->scrollTo(FItemList->currentIndex());
    }
}

// --- Display and recalculation ------------------------------------------------------------------

void TFCatalogueForm::RemovePages()
{
    TFlagScope rebuilding(FRebuilding, true);
    // Hiding a page can move the focus out of one of its edits, whose handler may recalculate
    // and show the item again: by then DisplayList must no longer hold the pages going away.
    DisplayList.clear();
    for (int i = FTabPage->count() - 1; i >= 0; --i) {
        QWidget *page = FTabPage->widget(i);
        FTabPage->removeTab(i);
        delete page;
    }
}

void TFCatalogueForm::AddPage(QWidget *Page, IDisplayForm *Form, const QString &Caption)
{
    // Each page scrolls inside its tab, so that no page dictates the height of the page area.
    auto *scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("PageScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(Page);
    SetHelpAnchor(scroller, HelpAnchorOf(Page));
    FTabPage->addTab(scroller, Caption);
    DisplayList.push_back(Form);
    // A paste of many cells is one step.
    for (TquorGrid *grid : Page->findChildren<TquorGrid *>()) {
        connect(grid, &TquorGrid::pasteStarted, this, [this] { FHistory.BeginGroup(); });
        connect(grid, &TquorGrid::pasteFinished, this,
                [this] { Guarded([&] { FHistory.EndGroup(); }); });
    }
}

void TFCatalogueForm::DisplayTurbine(TTurbineInfo *Item)
{
    if (!Item)
        return;
    TBusyCursor busy;
    // Only the pages are rebuilt: the rest of the window repaints just what changes in it.
    TPaintLock paintLock(FTabPage);
    TFlagScope rebuilding(FRebuilding, true);
    const int p = std::max(FTabPage->currentIndex(), 0);
    const int n = FTabPage->count();
    RemovePages();
    if (dynamic_cast<TTurbineProductInformation *>(Item))
        BuildProductPages();
    else
        BuildMeasurementPages();
    for (IDisplayForm *form : DisplayList)
        form->DisplayItem(Item);
    // Tab 0 stays tab 0 and the result tab stays the result tab; any other tab gives tab 1.
    const int last = FTabPage->count() - 1;
    const int target = p == 0 ? 0 : (p == n - 1 ? last : 1);
    FTabPage->setCurrentIndex(std::min(target, last));
    UpdateLwColumns(CurrentTurbine, CurrentRow);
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

void TFCatalogueForm::TabPageChange(int Index)
{
    if (FRebuilding || FRefusingTab) {
        FShownTab = Index;
        return;
    }
    // A page is left as any other control: a grid cell holding invalid text keeps the page and
    // the focus, as showing the next page would otherwise drop the text unseen.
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
    if (!CurrentTurbine || Index < 0 || Index >= static_cast<int>(DisplayList.size()))
        return;
    DisplayList[static_cast<std::size_t>(Index)]->DisplayItem(CurrentTurbine);
}

void TFCatalogueForm::RecalcLw()
{
    auto *item = dynamic_cast<TTurbineProductInformation *>(CurrentTurbine);
    if (!item || FRecalculating)
        return;
    TFlagScope recalculating(FRecalculating, true);
    RecalculateItem(*item);
    UpdateLwColumns(item, CurrentRow);
    {
        // Showing the results again must not echo back as edits.
        TFlagScope displaying(ItemDisplayed, false);
        if (!DisplayList.empty())
            DisplayList.back()->DisplayItem(item);
    }
    NoteItemChanges();
}

void TFCatalogueForm::RecalcMeasurementLw()
{
    auto *item = dynamic_cast<TTurbineMeasurementInformation *>(CurrentTurbine);
    if (!item || FRecalculating)
        return;
    TFlagScope recalculating(FRecalculating, true);
    // ΔL is derived here as well, whichever page is open, so that the results never depend on
    // which pages were shown.
    RecalculateItem(*item);
    UpdateLwColumns(item, CurrentRow);
    {
        TFlagScope displaying(ItemDisplayed, false);
        if (!DisplayList.empty()) {
            DisplayList.front()->DisplayItem(item);
            if (DisplayList.size() > 1)
                DisplayList.back()->DisplayItem(item);
        }
        for (IDisplayForm *form : DisplayList)
            if (auto *adjust = dynamic_cast<TAdjustForm *>(form))
                adjust->ShowDeltaL();
    }
    NoteItemChanges();
}

void TFCatalogueForm::NoteItemChanges()
{
    // While an item is being shown its recalculation is no edit.
    if (!CurrentTurbine || !ItemDisplayed)
        return;
    // A text field updates the item as it is typed into; its keys make one step.
    QWidget *focus = QApplication::focusWidget();
    // A cell editor stores its cell once, when it closes; each cell is a step of its own.
    const bool typing =
        focus && FTabPage->isAncestorOf(focus) && !GridOf(focus, FTabPage) &&
        (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus) ||
         qobject_cast<QPlainTextEdit *>(focus));
    FHistory.NoteChange(typing ? FFocusChanges : 0);
}

void TFCatalogueForm::UpdateCommandStates()
{
    const bool hasItem = CurrentTurbine != nullptr;
    Action(QStringLiteral("actPrint"))->setEnabled(hasItem && PrintHandler() != nullptr);
    Action(QStringLiteral("actRemove"))->setEnabled(hasItem);
    Action(QStringLiteral("actClone"))->setEnabled(hasItem);
    Action(QStringLiteral("actExportIec"))->setEnabled(hasItem);
    Action(QStringLiteral("actExportCsv"))->setEnabled(hasItem);
}

// --- Catalogue life cycle ---------------------------------------------------------------------

void TFCatalogueForm::ReleaseCatalogue()
{
    CleanItemList();
    CurrentTurbine = nullptr;
    // The steps refer to the catalogue going away.
    FHistory.Reset(nullptr);
    CurrentDatabase = nullptr;
    FDatabase.reset();
}

void TFCatalogueForm::StartNewCatalogue()
{
    DatabaseFileName.clear();
    ReleaseCatalogue();
    FDatabase = std::make_unique<TTurbineDatabase>();
    CurrentDatabase = FDatabase.get();
    FHistory.Reset(CurrentDatabase);
    SetItemCount(0);
    SetCaption(QString());
    FBottomPanel->setEnabled(true);
    UpdateCommandStates();
}

bool TFCatalogueForm::LoadCatalogue(const QString &FileName)
{
    ReleaseCatalogue();
    DatabaseFileName = FileName;
    FDatabase = std::make_unique<TTurbineDatabase>();
    CurrentDatabase = FDatabase.get();
    FHistory.Reset(CurrentDatabase);
    bool read = false;
    QString reason;
    try {
        read = FDatabase->LoadFromFile(FileName);
        if (!read)
            reason = FDatabase->LastError();
    } catch (const std::exception &e) {
        reason = ExceptionText(e);
    }
    if (!read) {
        // A picture, a PDF or a text file picked by mistake is named as such instead of by the
        // first value that could not be read.
        if (const QString foreign = ForeignFileMessage(FileName); !foreign.isEmpty())
            reason = foreign;
        const QString headline = QStringLiteral("当打开要求的文档时出现错误");
        QString message = headline;
        if (!reason.isEmpty() && reason != headline)
            message += QLatin1Char('\n') + reason;
        // Nothing of a partly read catalogue stays, and its name is not taken over.
        StartNewCatalogue();
        ShowError(message);
        return false;
    }
    FBottomPanel->setEnabled(true);
    FillItemList();
    SetItemCount(CurrentDatabase->Count());
    SetCaption(QFileInfo(FileName).fileName());
    if (CurrentDatabase->Count() > 0)
        MakeRowCurrent(CurrentDatabase->Count());
    FHistory.SetSaved();
    UpdateCommandStates();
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
    if (!DatabaseModified)
        return true;
    const auto answer = QMessageBox::question(
        this, ProgramTitle(), QStringLiteral("保存当前数据库?"),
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
            QStringLiteral("文件“%1”已经存在。\n要替换它吗?").arg(QDir::toNativeSeparators(Target)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    NoteItemChanges();
    const bool wasModified = DatabaseModified;
    try {
        TBusyCursor busy;
        FDatabase->SaveToFile(Target);
    } catch (const std::exception &e) {
        // The catalogue in memory is still unsaved.
        DatabaseModified = wasModified;
        ShowError(ExceptionText(e));
        return false;
    }
    // Undoing back to this state reaches the file as saved.
    FHistory.SetSaved();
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
        if (DatabaseFileName.isEmpty()) {
            done = SaveAsClick();
            return;
        }
        const QString target = CataloguePathFor(DatabaseFileName);
        // Writing to another file than the one open (its extension differed) may not replace
        // an existing file unasked.
        if (!WriteCatalogue(target, !SamePath(target, DatabaseFileName)))
            return;
        if (target != DatabaseFileName) {
            DatabaseFileName = target;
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
        const QString chosen = ChooseSaveFile(ReadCatalogueFolder(), DatabaseFileName);
        if (chosen.isEmpty())
            return;
        const QString base = WithoutExtension(chosen);
        const QString target = CataloguePathFor(chosen);
        if (!WriteCatalogue(target, true))
            return;
        DatabaseFileName = target;
        SetCaption(QFileInfo(base).fileName());
        WriteCatalogueFolder(QFileInfo(base).absolutePath());
        done = true;
    });
    return done;
}

void TFCatalogueForm::PrintButtonClick()
{
    Guarded([&] {
        if (!CurrentTurbine || !PrintHandler() || !TakeOverEntry())
            return;
        TPrintRequest request;
        request.Owner = this;
        request.Item = CurrentTurbine;
        // The report is saved beside the open catalogue, else among the user's documents; the
        // program's own folder is not writable once installed.
        request.InitialDir =
            DatabaseFileName.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                : QFileInfo(DatabaseFileName).absolutePath();
        // The report draws the chart of the result page's view itself, at its own size on paper.
        if (auto *result =
                DisplayList.empty() ? nullptr : dynamic_cast<IResultForm *>(DisplayList.back())) {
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
    FHistory.AddItem(std::move(Item), StepText);
}

void TFCatalogueForm::btnAddFullOctaveClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineProductInformation>(9, 3), StepAdd); });
}

void TFCatalogueForm::btnAddOneThirdOctaveClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineProductInformation>(27, 3), StepAdd); });
}

void TFCatalogueForm::btnAddFullOctaveMeasurementClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineMeasurementInformation>(9), StepAdd); });
}

void TFCatalogueForm::btnAddOneThirdOctaveMeasurementClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineMeasurementInformation>(27), StepAdd); });
}

void TFCatalogueForm::btnRemoveClick()
{
    Guarded([&] {
        if (!CurrentDatabase || CurrentDatabase->Count() == 0)
            return;
        const int r = SelectedRow();
        if (r <= 0 || !TakeOverEntry())
            return;
        const auto answer =
            QMessageBox::question(this, ProgramTitle(), QStringLiteral("移除选择的项?"),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer != QMessageBox::Ok)
            return;
        NoteItemChanges();
        // The row's own item goes, wherever a sort has put the row.
        const int index = CurrentDatabase->indexOf(ItemOfRow(r));
        if (index >= 0)
            FHistory.RemoveItem(index);
    });
}

void TFCatalogueForm::CloneItem()
{
    Guarded([&] {
        // The clone carries the entry still being typed.
        if (!CurrentTurbine || !TakeOverEntry())
            return;
        AddItem(CurrentTurbine->Clone(), QStringLiteral("复制%1").arg(CurrentTurbine->Name()));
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
    QUndoStack *stack = FHistory.Stack();
    if (Undo ? !stack->canUndo() : !stack->canRedo())
        return;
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
    TTurbineInfo *item = CurrentDatabase->GetItems(Index);
    FStepRow = RowOfItem(item);
    if (Change == TItemChange::icReplace) {
        if (item == CurrentTurbine) {
            // The pages let go of the item before it is replaced.
            TFlagScope displaying(ItemDisplayed, false);
            RemovePages();
            CurrentTurbine = nullptr;
        }
        return;
    }
    if (FStepRow > 0) {
        TFlagScope selecting(FSelectingRow, true);
        FItemList->RemoveRows(FStepRow, 1);
    }
    if (item != CurrentTurbine) {
        CurrentRow = RowOfItem(CurrentTurbine);
    } else if (FItemList->RowCount() <= 1) {
        CleanItemList();
        CurrentTurbine = nullptr;
    } else {
        // The row that the list selects after the removal becomes current, so that the pages
        // leave the removed item before it is destroyed.
        int next = FItemList->Row();
        if (next <= 0)
            next = std::min(FStepRow, FItemList->RowCount() - 1);
        MakeRowCurrent(next);
    }
}

void TFCatalogueForm::AfterStep(TItemChange Change, int Index)
{
    switch (Change) {
    case TItemChange::icReplace: {
        TTurbineInfo *item = CurrentDatabase->GetItems(Index);
        if (FStepRow > 0) {
            FItemList->SetObjects(0, FStepRow,
                                  QVariant::fromValue(reinterpret_cast<quintptr>(item)));
            WriteRow(item, FStepRow);
            UpdateLwColumns(item, FStepRow);
            // The item whose change was undone or redone is shown as it now is.
            MakeRowCurrent(FStepRow);
        }
        break;
    }
    case TItemChange::icInsert:
        AddNewTurbine(CurrentDatabase->GetItems(Index));
        MakeRowCurrent(FItemList->RowCount() - 1);
        break;
    case TItemChange::icRemove:
        if (CurrentTurbine)
            SelectRow(CurrentRow);
        break;
    }
    FStepRow = 0;
    SetItemCount(CurrentDatabase->Count());
    UpdateCommandStates();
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
    return QFileDialog::getOpenFileName(this, QStringLiteral("打开"), InitialDir, FileFilter());
}

QString TFCatalogueForm::ChooseSaveFile(const QString &InitialDir, const QString &ProposedName)
{
    QFileDialog dialog(this, QStringLiteral("另存为"), InitialDir, FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The window asks itself, about the name it really writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!ProposedName.isEmpty())
        dialog.selectFile(ProposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
