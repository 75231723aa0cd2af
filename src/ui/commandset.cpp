// The main window's commands, menus and tool bar. Their texts keep the main window's translation
// context, where the translations have them.
#include "commandset.h"

#include "apphelp.h"
#include "appinfo.h"
#include "catalogueform.h"
#include "cataloguesession.h"
#include "exchangecommands.h"
#include "toolicons.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

/// The commands that change or replace the open catalogue or write it; they wait while it is
/// being loaded.
constexpr const char *CatalogueCommands[] = {
    "actNew",
    "actOpen",
    "actSave",
    "actSaveAs",
    "actAddProductOctave",
    "actAddProductThird",
    "actAddMeasurementOctave",
    "actAddMeasurementThird",
    "tbAddProductOctave",
    "tbAddProductThird",
    "tbAddMeasurementOctave",
    "tbAddMeasurementThird",
    "actImportIec",
};

/// The commands that work on the current item.
constexpr const char *ItemCommands[] = {"actRemove", "actClone"};

} // namespace

// The order of the calls counts. The menus and the tool bar look up their actions by name, so the
// actions come first, and UpdateStates reaches into FToolBar, so it runs after CreateToolBar.
TCommandSet::TCommandSet(TCatalogueForm &Window, TCatalogueSession &Session,
                         TExchangeCommands &Exchange)
    : QObject(&Window), FWindow(Window), FSession(Session), FExchange(Exchange)
{
    CreateActions();
    for (QAction *action : FExchange.Actions())
        FActions.push_back(action);
    CreateFileMenu();
    CreateEditMenu();
    CreateLanguageMenu();
    CreateHelpMenu();
    CreateToolBar();
    FollowUndoStack();
    // The commands and the caption follow the session; nothing pushes them by hand.
    connect(&FSession, &TCatalogueSession::currentChanged, this, [this] { UpdateStates(); });
    connect(&FSession, &TCatalogueSession::fileNameChanged, this, [this] { UpdateCaption(); });
    // "[*]" in the caption shows as "*" while the catalogue differs from its file: after an
    // edit, not after a save or an undo back to the saved state.
    connect(&FSession, &TCatalogueSession::modifiedChanged, &FWindow, &QWidget::setWindowModified);
    // The connections above report only later changes; these two calls set the first states and
    // the first caption.
    UpdateStates();
    UpdateCaption();
}

// Searches by object name and gives null for an unknown one. Callers here use the result without a
// check, so a name in CatalogueCommands, ItemCommands or a menu list must match an action already
// in FActions; renaming an action means changing those lists too.
QAction *TCommandSet::Action(const QString &ObjectName) const
{
    for (QAction *action : FActions)
        if (action->objectName() == ObjectName)
            return action;
    return nullptr;
}

void TCommandSet::CreateActions()
{
    // Makes one command of the window and enters it in FActions under its name. The handler is a
    // member function of the window; an empty hint or key leaves Qt's default, where the tool tip
    // comes from the action's text and there is no shortcut.
    auto make = [this](const char *name, const QString &text, const QString &hint,
                       const QKeySequence &key, auto handler) {
        auto *action = new QAction(text, &FWindow);
        action->setObjectName(QLatin1String(name));
        if (!hint.isEmpty()) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        }
        if (!key.isEmpty())
            action->setShortcut(key);
        // The lambda drops the checked flag that triggered carries, as the window's handlers take
        // no argument.
        connect(action, &QAction::triggered, this, [this, handler] { (FWindow.*handler)(); });
        FActions.push_back(action);
        return action;
    };
    using W = TCatalogueForm;
    const QString addProduct = TCatalogueForm::tr("增加风力发电机信息");
    const QString addMeasurement = TCatalogueForm::tr("增加测量数据");
    make("actNew", TCatalogueForm::tr("&新建"), TCatalogueForm::tr("建立新的数据库"),
         QKeySequence(Qt::CTRL | Qt::Key_N), &W::NewClick)
        ->setIcon(ToolIcon(TToolIcon::tiNew));
    make("actOpen", TCatalogueForm::tr("&打开..."), TCatalogueForm::tr("打开目前的数据库"),
         QKeySequence(Qt::CTRL | Qt::Key_O), &W::OpenClick)
        ->setIcon(ToolIcon(TToolIcon::tiOpen));
    make("actSave", TCatalogueForm::tr("&保存"), TCatalogueForm::tr("保存当前的数据库"),
         QKeySequence(Qt::CTRL | Qt::Key_S), &W::SaveClick)
        ->setIcon(ToolIcon(TToolIcon::tiSave));
    make("actSaveAs", TCatalogueForm::tr("另存为..."), {}, {}, &W::SaveAsClick);
    make("actPrint", TCatalogueForm::tr("打印"), TCatalogueForm::tr("打印", "tool tip"), {},
         &W::PrintButtonClick)
        ->setIcon(ToolIcon(TToolIcon::tiPrint));
    make("actExit", TCatalogueForm::tr("退出(&X)"), {}, {}, &W::QuitClick);
    // The product and the measurement commands share their texts, so only the hint and the submenu
    // they stand in tell them apart.
    make("actAddProductOctave", TCatalogueForm::tr("倍频程"), addProduct,
         QKeySequence(Qt::CTRL | Qt::Key_I), &W::btnAddFullOctaveClick);
    make("actAddProductThird", TCatalogueForm::tr("1/3倍频程"), addProduct, {},
         &W::btnAddOneThirdOctaveClick);
    make("actAddMeasurementOctave", TCatalogueForm::tr("倍频程"), addMeasurement,
         QKeySequence(Qt::CTRL | Qt::Key_M), &W::btnAddFullOctaveMeasurementClick);
    make("actAddMeasurementThird", TCatalogueForm::tr("1/3倍频程"), addMeasurement, {},
         &W::btnAddOneThirdOctaveMeasurementClick);
    make("actRemove", TCatalogueForm::tr("删除项目"), TCatalogueForm::tr("删除当前的输入"), {},
         &W::btnRemoveClick)
        ->setIcon(ToolIcon(TToolIcon::tiRemove));
    make("actClone", TCatalogueForm::tr("复制项目"), TCatalogueForm::tr("复制当前的项目"), {},
         &W::CloneItem)
        ->setIcon(ToolIcon(TToolIcon::tiCopy));
    make("actUndo", TCatalogueForm::tr("撤消"), TCatalogueForm::tr("撤消", "tool tip"),
         QKeySequence(Qt::CTRL | Qt::Key_Z), &W::UndoClick);
    // setShortcuts replaces the single key given to make. Ctrl+Y is repeated as the first of the
    // list because Qt takes the first as the primary shortcut, the one a menu shows; Ctrl+Shift+Z
    // works beside it.
    make("actRedo", TCatalogueForm::tr("重做"), TCatalogueForm::tr("重做", "tool tip"),
         QKeySequence(Qt::CTRL | Qt::Key_Y), &W::RedoClick)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    make("actHelp", TCatalogueForm::tr("帮助"), {}, QKeySequence(Qt::Key_F1), &W::HelpClick);
    TrackShortcutTrigger(Action(QStringLiteral("actHelp")));
    make("actAbout", TCatalogueForm::tr("关于..."), {}, {}, &W::AboutClick);
    // The toolbar's drop-down menus carry entries of their own (the texts differ slightly).
    make("tbAddProductOctave", TCatalogueForm::tr("倍频程"), addProduct, {},
         &W::btnAddFullOctaveClick);
    make("tbAddProductThird", TCatalogueForm::tr("1/3倍频程"), addProduct, {},
         &W::btnAddOneThirdOctaveClick);
    make("tbAddMeasurementOctave", TCatalogueForm::tr("倍频程"), addMeasurement, {},
         &W::btnAddFullOctaveMeasurementClick);
    make("tbAddMeasurementThird", TCatalogueForm::tr("1/3倍频程"), addMeasurement, {},
         &W::btnAddOneThirdOctaveMeasurementClick);
}

void TCommandSet::CreateFileMenu()
{
    QMenu *file = FWindow.menuBar()->addMenu(TCatalogueForm::tr("&文件"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // The menus and the tool bar share these action objects, so enabling or disabling one in
    // UpdateStates shows in both places.
    for (const char *name : {"actNew", "actOpen", "actSave", "actSaveAs"})
        file->addAction(Action(QLatin1String(name)));
    file->addSeparator();
    FExchange.AddMenus(file);
    file->addSeparator();
    file->addAction(Action(QStringLiteral("actPrint")));
    file->addSeparator();
    file->addAction(Action(QStringLiteral("actExit")));
}

void TCommandSet::CreateEditMenu()
{
    QMenu *edit = FWindow.menuBar()->addMenu(TCatalogueForm::tr("&编辑"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    // A QMenu hides its actions' tool tips unless told otherwise. Here this shows the hints of the
    // two submenu entries, set through menuAction, and those of undo and redo, which name the
    // step.
    edit->setToolTipsVisible(true);
    edit->addAction(Action(QStringLiteral("actUndo")));
    edit->addAction(Action(QStringLiteral("actRedo")));
    edit->addSeparator();
    QMenu *product = edit->addMenu(TCatalogueForm::tr("增加产品信息", "menu"));
    product->setObjectName(QStringLiteral("mnuAddProduct"));
    product->setToolTipsVisible(true);
    product->menuAction()->setToolTip(TCatalogueForm::tr("增加风力发电机信息"));
    product->addAction(Action(QStringLiteral("actAddProductOctave")));
    product->addAction(Action(QStringLiteral("actAddProductThird")));
    QMenu *measurement = edit->addMenu(TCatalogueForm::tr("增加测量数据", "menu"));
    measurement->setObjectName(QStringLiteral("mnuAddMeasurement"));
    measurement->setToolTipsVisible(true);
    measurement->menuAction()->setToolTip(TCatalogueForm::tr("增加测量数据"));
    measurement->addAction(Action(QStringLiteral("actAddMeasurementOctave")));
    measurement->addAction(Action(QStringLiteral("actAddMeasurementThird")));
    edit->addSeparator();
    edit->addAction(Action(QStringLiteral("actRemove")));
    edit->addAction(Action(QStringLiteral("actClone")));
}

void TCommandSet::CreateHelpMenu()
{
    QMenu *help = FWindow.menuBar()->addMenu(TCatalogueForm::tr("帮助"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(Action(QStringLiteral("actHelp")));
    help->addAction(Action(QStringLiteral("actAbout")));
}

void TCommandSet::CreateLanguageMenu()
{
    QMenu *settings = FWindow.menuBar()->addMenu(TCatalogueForm::tr("&设置"));
    settings->setObjectName(QStringLiteral("mnuSettings"));
    QMenu *languages = settings->addMenu(TCatalogueForm::tr("语言(&L)"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    languages->setToolTipsVisible(true);
    // An action made with the group as its parent joins it by itself, so the languages exclude
    // each other without further calls.
    auto *group = new QActionGroup(&FWindow);
    group->setExclusive(true);
    const TLanguage stored = StoredLanguage();
    auto add = [&](const char *name, const QString &text, const QString &hint, TLanguage language) {
        auto *action = new QAction(text, group);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        // Setting the check mark emits toggled but not triggered, so marking the stored language
        // here does not run ChooseLanguage.
        action->setChecked(language == stored);
        // Each language is named in itself; the hint says in the current language what it does.
        action->setToolTip(hint);
        action->setStatusTip(hint);
        // The language is captured by value because the connection outlives this call of add.
        connect(action, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
        languages->addAction(action);
        FActions.push_back(action);
    };
    add("actLanguageChinese", QStringLiteral("中文"), // same in every language
        TCatalogueForm::tr("以中文显示程序"), TLanguage::Chinese);
    add("actLanguageEnglish", QStringLiteral("English"), TCatalogueForm::tr("以英文显示程序"),
        TLanguage::English);
}

// Runs on every click in the language menu, also on the entry already checked, since Qt emits
// triggered for that one too; the comparison with the stored language ends such a click without a
// message. The choice is only stored, and the texts on screen stay as they are.
void TCommandSet::ChooseLanguage(TLanguage Language)
{
    // Storing the choice writes the settings, which cannot throw; the message box neither.
    if (Language == StoredLanguage())
        return;
    StoreLanguage(Language);
    // Both languages, Chinese first: the user may not read the one now shown.
    QMessageBox::information(
        &FWindow, ProgramTitle(),
        QStringLiteral("界面语言将在重新启动 Corvane 后更改。\n" // same in every language
                       "The new language takes effect when Corvane is restarted."));
}

void TCommandSet::CreateToolBar()
{
    // FToolBar has to be set before AddItemButton, which makes its button a child of it.
    FToolBar = FWindow.addToolBar(TCatalogueForm::tr("工具栏"));
    FToolBar->setObjectName(QStringLiteral("ToolBar"));
    FToolBar->setMovable(false);
    // Icons of 22 pixels in a bar of 30 leave 8 pixels of height for the buttons' frames and
    // margins; change the two sizes together.
    FToolBar->setIconSize(QSize(22, 22));
    FToolBar->setFixedHeight(30);
    for (const char *name : {"actNew", "actOpen", "actSave", "actPrint"})
        FToolBar->addAction(Action(QLatin1String(name)));
    FToolBar->addSeparator();
    // Add product: the button adds a full-octave product item, its arrow opens the menu.
    AddItemButton("Product", TToolIcon::tiAddProduct, TCatalogueForm::tr("增加"),
                  "tbAddProductOctave", "tbAddProductThird",
                  &TCatalogueForm::btnAddFullOctaveClick);
    // Add measurement: the button adds a full-octave measurement, its arrow opens the menu.
    AddItemButton("Measurement", TToolIcon::tiAddMeasurement, TCatalogueForm::tr("增加测量数据"),
                  "tbAddMeasurementOctave", "tbAddMeasurementThird",
                  &TCatalogueForm::btnAddFullOctaveMeasurementClick);
    FToolBar->addAction(Action(QStringLiteral("actRemove")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("actClone")));
}

// Builds a split button whose main part calls Handler directly and whose menu holds the two given
// actions. Name becomes part of the object names: "Product" gives mnuToolAddProduct and
// btnAddProduct, and UpdateStates finds the button by the latter.
void TCommandSet::AddItemButton(const char *Name, TToolIcon Icon, const QString &Hint,
                                const char *OctaveAction, const char *ThirdAction,
                                void (TCatalogueForm::*Handler)())
{
    // Wrapped in a QByteArray so that the characters are compared and not the two pointers. Any
    // name other than "Product" gets the measurement title.
    const bool product = QByteArray(Name) == "Product";
    // The menu's title names the button for screen readers: as a split button its menu is a
    // part of the button for them as well.
    const QString title =
        product ? TCatalogueForm::tr("增加产品信息") : TCatalogueForm::tr("增加测量数据");
    // The window owns the menu, because QToolButton::setMenu does not take ownership.
    auto *menu = new QMenu(title, &FWindow);
    menu->setObjectName(QStringLiteral("mnuToolAdd") + QLatin1String(Name));
    menu->addAction(Action(QLatin1String(OctaveAction)));
    menu->addAction(Action(QLatin1String(ThirdAction)));
    auto *button = new QToolButton(FToolBar);
    button->setObjectName(QStringLiteral("btnAdd") + QLatin1String(Name));
    button->setIcon(ToolIcon(Icon));
    button->setToolTip(Hint);
    button->setAccessibleName(title);
    button->setMenu(menu);
    // In this mode a press on the arrow opens the menu, while clicked comes from the main part of
    // the button alone.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    connect(button, &QToolButton::clicked, &FWindow, Handler);
    FToolBar->addWidget(button);
}

void TCommandSet::FollowUndoStack()
{
    QUndoStack *stack = FSession.UndoStack();
    QAction *undo = Action(QStringLiteral("actUndo"));
    QAction *redo = Action(QStringLiteral("actRedo"));
    // Sent through UpdateStates instead of straight to the action's setEnabled, since undo and
    // redo must also stay off while a catalogue is loading.
    connect(stack, &QUndoStack::canUndoChanged, this, [this] { UpdateStates(); });
    connect(stack, &QUndoStack::canRedoChanged, this, [this] { UpdateStates(); });
    // With the action as context the connection ends when the action is destroyed. After the
    // removal of an item named A the stack's text is 删除“A”, and the untranslated hint becomes
    // 撤消删除“A”.
    connect(stack, &QUndoStack::undoTextChanged, undo, [undo](const QString &Text) {
        // "撤消" alone while no step is named, else followed by the step's name.
        undo->setStatusTip(Text.isEmpty() ? TCatalogueForm::tr("撤消", "tool tip")
                                          : TCatalogueForm::tr("撤消%1").arg(Text));
        undo->setToolTip(undo->statusTip());
    });
    connect(stack, &QUndoStack::redoTextChanged, redo, [redo](const QString &Text) {
        redo->setStatusTip(Text.isEmpty() ? TCatalogueForm::tr("重做", "tool tip")
                                          : TCatalogueForm::tr("重做%1").arg(Text));
        redo->setToolTip(redo->statusTip());
    });
}

void TCommandSet::SetLoading(bool Loading)
{
    // Kept as a flag, not applied once: a session or stack signal that arrives during the load
    // runs UpdateStates again and must not enable the commands.
    FLoading = Loading;
    UpdateStates();
}

// Works out every state afresh from the loading flag, the current item and the undo stack, so it
// can be called at any time and in any order. Exit, help, about and the language entries appear in
// none of its lists and stay usable during a load.
void TCommandSet::UpdateStates()
{
    const bool hasItem = !FLoading && FSession.Current() != nullptr;
    for (const char *name : CatalogueCommands)
        Action(QLatin1String(name))->setEnabled(!FLoading);
    for (const char *name : ItemCommands)
        Action(QLatin1String(name))->setEnabled(hasItem);
    // Printing needs both an item and a print handler. No signal here tells of a handler being
    // set, so a change of it shows at the next pass.
    Action(QStringLiteral("actPrint"))->setEnabled(hasItem && TCatalogueForm::PrintHandlerSet());
    QUndoStack *stack = FSession.UndoStack();
    Action(QStringLiteral("actUndo"))->setEnabled(!FLoading && stack->canUndo());
    Action(QStringLiteral("actRedo"))->setEnabled(!FLoading && stack->canRedo());
    // The two split buttons are wired to the window and not to an action, so disabling the actions
    // does not reach them.
    for (const char *name : {"btnAddProduct", "btnAddMeasurement"})
        if (auto *button = FToolBar->findChild<QToolButton *>(QLatin1String(name)))
            button->setEnabled(!FLoading);
    // A load overrides the exchange commands' own rules; otherwise FExchange decides their states
    // itself.
    if (FLoading)
        for (QAction *action : FExchange.Actions())
            action->setEnabled(false);
    else
        FExchange.UpdateStates();
}

// Shows only the last part of the path: a file /data/park.x gives the display name, " - " and
// "park.x". An unnamed catalogue has an empty path, which leaves nothing after the dash but the
// modified mark.
void TCommandSet::UpdateCaption()
{
    // "[*]" shows as "*" while the catalogue differs from its file (setWindowModified).
    FWindow.setWindowTitle(FWindow.DisplayName + QStringLiteral(" - ") +
                           QFileInfo(FSession.FileName()).fileName() + QStringLiteral("[*]"));
}
