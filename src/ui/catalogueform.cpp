#include "catalogueform.h"

#include "aboutform.h"
#include "analysiscommands.h"
#include "apphelp.h"
#include "appinfo.h"
#include "commandset.h"
#include "errorguard.h"
#include "filecommands.h"
#include "itemlistpanel.h"
#include "placement.h"
#include "registrysection.h"
#include "startload.h"
#include "toolicons.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "uiguards.h"
#include "undokeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int MinPageAreaHeight = 120;
constexpr int DefaultPageAreaHeight = 340;
constexpr int MinListAreaHeight = 90;

/// The print handler installed by the printing layer, shared by every window.
TPrintHandler &PrintHandler()
{
    static TPrintHandler handler;
    return handler;
}

} // namespace

// ---------------------------------------------------------------------------------------------

template <typename F> bool TCatalogueForm::Guarded(F &&f)
{
    return RunGuarded(std::forward<F>(f), [this](const QString &Message) { ShowError(Message); });
}

QString TCatalogueForm::DisplayTitle()
{
    return ProgramTitle() + QLatin1Char(' ') + ProgramVersionText();
}

QString TCatalogueForm::FileFilter()
{
    return tr("风力发电机数据库档案 (*.cv)");
}

void TCatalogueForm::SetPrintHandler(TPrintHandler Handler)
{
    PrintHandler() = std::move(Handler);
    // A window that already exists enables or disables its Print command at once.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TCatalogueForm *>(widget))
            form->FCommands->UpdateStates();
}

bool TCatalogueForm::PrintHandlerSet()
{
    return PrintHandler() != nullptr;
}

TCatalogueForm::TCatalogueForm(const QString &ProgramDir, const QString &FileToOpen,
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

    DisplayName = DisplayTitle();
    FExchange = new TExchangeCommands(FSession, *this, this);
    FCommands = new TCommandSet(*this, FSession, *FExchange);
    // The parts of the window without a section of their own (list, toolbar) are described in
    // the main window's section.
    SetHelpAnchor(this, QStringLiteral("main-window"));
    CreateCentralArea();
    FFiles = new TFileCommands(FSession, *FPages, *FListPanel, *this, this);
    FStartLoad = new TStartLoad(*FFiles, *FCommands, *FStatusBar, *this);
    FPendingSplit = DefaultPageAreaHeight;
    // The list, the pages, the caption and the commands follow the session; the pages take
    // edits while the catalogue has items.
    for (auto signal : {&TCatalogueSession::itemAdded, &TCatalogueSession::itemRemoved})
        connect(&FSession, signal, this, [this] { SetItemCount(FSession.Catalogue().Count()); });
    // A catalogue replaced (New, Open, the start) is one to work on.
    connect(&FSession, &TCatalogueSession::catalogueReplaced, this, [this] {
        FBottomPanel->setEnabled(true);
        SetItemCount(FSession.Catalogue().Count());
    });
    FAnalysis = new TAnalysisCommands(*this, FSession);
    // Ctrl+Z in a field that holds typed text is the field's own, and so are the redo keys right
    // after it; elsewhere they are the window's.
    FUndoKeys = new TUndoKeys(FSession, *FPages, *FListPanel, *this);
    if (!Guarded([&] { FormCreate(FileToOpen); }))
        Guarded([&] { FFiles->StartNew(); });
}

TCatalogueForm::~TCatalogueForm()
{
    // The window's parts go away below; focus changes meanwhile are no longer watched, and the
    // commands no longer follow the session.
    FListPanel->Detach();
    FStartLoad->Stop();
    FSession.disconnect(FCommands);
    FSession.disconnect(FExchange);
    FSession.disconnect(FAnalysis);
    ItemList()->selectionModel()->disconnect(FAnalysis);
    FSession.UndoStack()->disconnect(FCommands);
    delete FUndoKeys;
    FUndoKeys = nullptr;
    FSession.disconnect(this);
    FSession.History().Reset(nullptr);
    // The pages go first: they refer to the items of the catalogue. The list is emptied while it
    // is still whole, so that no selection is left to undo while it is being destroyed.
    delete FPages;
    FPages = nullptr;
    FListPanel->Clear();
    FSession.SetCurrent(nullptr);
}

QAction *TCatalogueForm::Action(const QString &ObjectName) const
{
    return FCommands->Action(ObjectName);
}

// --- Building the window ----------------------------------------------------------------------

void TCatalogueForm::CreateCentralArea()
{
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FSplitter->setHandleWidth(10);
    FSplitter->setOpaqueResize(true);
    FSplitter->setChildrenCollapsible(false);
    FPages = new TPageHost(FSession, FSplitter);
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
    FListPanel = new TItemListPanel(FSession, *FPages, FBottomPanel);
    bottomLayout->addWidget(FListPanel, 1);
    CreateStatusBar(bottomLayout);

    FSplitter->addWidget(FPages);
    FSplitter->addWidget(FBottomPanel);
    // The page area keeps the height the user gave it; a page that needs more room scrolls.
    // Both panes keep enough room to work in.
    FPages->setMinimumHeight(MinPageAreaHeight);
    FBottomPanel->setMinimumHeight(MinListAreaHeight);
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    setCentralWidget(FSplitter);
    // Tab goes from the filter to the list, then to the tabs and on into the open page; the
    // pages are built later and join the chain at its end, after the tabs.
    FPages->FollowInTabChain(ItemList());
    // Delete in the list removes the current item.
    connect(FListPanel, &TItemListPanel::removeRequested, this, &TCatalogueForm::btnRemoveClick);
}

void TCatalogueForm::CreateStatusBar(QVBoxLayout *Layout)
{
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
    Layout->addWidget(FStatusBar);
}

// --- Start-up, caption, window events -------------------------------------------------------

void TCatalogueForm::FormCreate(const QString &FileToOpen)
{
    QString path = FileToOpen;
    if (path.isEmpty()) {
        const QString defaultPath = FProgramDir + QLatin1String(DefaultCatalogueName);
        if (QFileInfo(defaultPath).isFile())
            path = defaultPath;
    }
    if (path.isEmpty()) {
        FFiles->StartNew();
        return;
    }
    // The window shows at once with an empty list and the progress of the reading.
    FStartLoad->Start(path);
}

void TCatalogueForm::closeEvent(QCloseEvent *Event)
{
    bool goOn = false;
    Guarded([&] { goOn = FFiles->QuerySave(); });
    if (!goOn) {
        Event->ignore();
        return;
    }
    Guarded([&] {
        // A catalogue still being read is dropped unseen.
        FStartLoad->Stop();
        StorePlacement();
        FFiles->Release();
    });
    Event->accept();
}

void TCatalogueForm::resizeEvent(QResizeEvent *Event)
{
    QMainWindow::resizeEvent(Event);
    FormResize();
}

void TCatalogueForm::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // The panes have their real heights only once the window is laid out for showing.
    FormResize();
    // The window starts in the item list, where the arrow keys choose an item; shown again, it
    // keeps the control that had the focus.
    if (!focusWidget())
        ItemList()->setFocus(Qt::OtherFocusReason);
}

void TCatalogueForm::FormResize()
{
    // The split is set once, when the window is first laid out: from the stored placement, else
    // room for the General page of either kind. Later resizes give the list the room that changes.
    if (!FPendingSplit || !FSplitter || !isVisible())
        return;
    const QList<int> sizes = FSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        return;
    const int upper = std::clamp(*FPendingSplit, MinPageAreaHeight,
                                 std::max(MinPageAreaHeight, total - MinListAreaHeight));
    FSplitter->setSizes({upper, total - upper});
    FPendingSplit.reset();
}

void TCatalogueForm::RestorePlacement()
{
    RestoreFormPlacement(this);
    const TRegistrySection section(FormSectionName(this));
    const int stored = section.ReadInteger(QStringLiteral("Splitter"), 0);
    FPendingSplit = stored > 0 ? stored : DefaultPageAreaHeight;
    FormResize();
    FListPanel->RestoreColumnWidths(section.ReadString(QStringLiteral("ListColumns"), QString()));
}

void TCatalogueForm::StorePlacement()
{
    if (!StoreFormPlacement(this))
        return;
    TRegistrySection section(FormSectionName(this));
    const QList<int> sizes = FSplitter->sizes();
    if (!FPendingSplit && sizes.value(0) > 0)
        section.WriteInteger(QStringLiteral("Splitter"), sizes.value(0));
    if (const QString widths = FListPanel->ColumnWidthsText(); !widths.isEmpty())
        section.WriteString(QStringLiteral("ListColumns"), widths);
}

// --- Error handling ---------------------------------------------------------------------------

void TCatalogueForm::ShowError(const QString &Message)
{
    QMessageBox::critical(this, ProgramTitle(), Message);
}

// --- The list ---------------------------------------------------------------------------------

std::vector<TTurbineInfo *> TCatalogueForm::SelectedItems() const
{
    return FListPanel->SelectedItems();
}

int TCatalogueForm::CurrentRow() const
{
    return FListPanel->CurrentRow();
}

bool TCatalogueForm::Loading() const
{
    return FStartLoad->Busy();
}

void TCatalogueForm::SetItemCount(int ItemCount)
{
    FPages->setEnabled(ItemCount > 0);
}

void TCatalogueForm::CleanItemList()
{
    FListPanel->Clear();
    FPages->Clear();
}

QImage TCatalogueForm::getCurrentGraph() const
{
    IResultForm *result = FPages->FilledResultPage();
    if (!result)
        return {};
    return result->GraphImage().convertToFormat(QImage::Format_RGB888);
}

QString TCatalogueForm::getCurrentTxt() const
{
    IResultForm *result = FPages->FilledResultPage();
    return result ? result->ViewText() : QString();
}

// --- Catalogue life cycle ---------------------------------------------------------------------

bool TCatalogueForm::TakeOverEntry()
{
    return FPages->TakeOverEntry();
}

// --- Commands ---------------------------------------------------------------------------------

bool TCatalogueForm::NewClick()
{
    return FFiles->New();
}

bool TCatalogueForm::OpenClick()
{
    return FFiles->Open();
}

bool TCatalogueForm::SaveClick()
{
    return FFiles->Save();
}

bool TCatalogueForm::SaveAsClick()
{
    return FFiles->SaveAs();
}

void TCatalogueForm::PrintButtonClick()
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
        if (IResultForm *result = FPages->FilledResultPage()) {
            request.Chart = result->ReportChart();
            request.GraphText = result->ReportViewText();
        }
        PrintHandler()(request);
    });
}

void TCatalogueForm::QuitClick()
{
    close();
}

void TCatalogueForm::AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &StepText)
{
    if (!TakeOverEntry())
        return;
    // The step adds the item; the list shows it as the new current row.
    FSession.AddItem(std::move(Item), StepText);
}

void TCatalogueForm::ShowStatus(const QString &Text)
{
    statusBar()->showMessage(Text);
}

bool TCatalogueForm::ImportIecClick()
{
    return FExchange->ImportIec();
}

bool TCatalogueForm::ExportIecClick()
{
    return FExchange->ExportIec();
}

bool TCatalogueForm::ExportCsvClick()
{
    return FExchange->ExportCsv();
}

bool TCatalogueForm::ExportXlsxClick()
{
    return FExchange->ExportXlsx();
}

void TCatalogueForm::btnAddFullOctaveClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineProductInformation>(9, 3), tr("增加项目")); });
}

void TCatalogueForm::btnAddOneThirdOctaveClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineProductInformation>(27, 3), tr("增加项目")); });
}

void TCatalogueForm::btnAddFullOctaveMeasurementClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineMeasurementInformation>(9), tr("增加项目")); });
}

void TCatalogueForm::btnAddOneThirdOctaveMeasurementClick()
{
    Guarded([&] { AddItem(std::make_unique<TTurbineMeasurementInformation>(27), tr("增加项目")); });
}

void TCatalogueForm::btnRemoveClick()
{
    Guarded([&] {
        if (FSession.Catalogue().Count() == 0)
            return;
        const int r = FListPanel->SelectedRow();
        if (r < 0 || !TakeOverEntry())
            return;
        const auto answer =
            QMessageBox::question(this, ProgramTitle(), tr("移除选择的项?"),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer != QMessageBox::Ok)
            return;
        // The row's own item goes, wherever a sort has put the row.
        const int index = FSession.Catalogue().indexOf(FListPanel->ItemOfRow(r));
        if (index >= 0)
            FSession.RemoveItem(index);
    });
}

void TCatalogueForm::CloneItem()
{
    Guarded([&] {
        // The clone carries the entry still being typed.
        if (!FSession.Current() || !TakeOverEntry())
            return;
        AddItem(FSession.Current()->Clone(), tr("复制%1").arg(FSession.Current()->Name()));
    });
}

void TCatalogueForm::UndoClick()
{
    Guarded([&] { FUndoKeys->ApplyStep(true); });
}

void TCatalogueForm::RedoClick()
{
    Guarded([&] { FUndoKeys->ApplyStep(false); });
}

void TCatalogueForm::HelpClick()
{
    // F1 opens the manual at the section of the part that has the focus, the menu at its start.
    Guarded([this] {
        const bool byKey = TakeShortcutTrigger(Action(QStringLiteral("actHelp")));
        ShowHelpSection(byKey ? HelpAnchorOf(QApplication::focusWidget()) : QString(), this);
    });
}

void TCatalogueForm::AboutClick()
{
    Guarded([&] {
        TAboutForm about(this);
        about.exec();
    });
}

QString TCatalogueForm::ChooseOpenFile(const QString &InitialDir)
{
    return QFileDialog::getOpenFileName(this, tr("打开"), InitialDir, FileFilter());
}

QString TCatalogueForm::ChooseSaveFile(const QString &InitialDir, const QString &ProposedName)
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

QString TCatalogueForm::ChooseImportFile(const QString &Title, const QString &InitialDir,
                                         const QString &Filter)
{
    return TExchangeCommands::ImportFileDialog(this, Title, InitialDir, Filter);
}

QString TCatalogueForm::ChooseExportFile(const QString &Title, const QString &ProposedPath,
                                         const QStringList &Filters, int &Filter)
{
    return TExchangeCommands::ExportFileDialog(this, Title, ProposedPath, Filters, Filter);
}

int TCatalogueForm::ChooseHubHeight(const std::vector<double> &Heights)
{
    return TExchangeCommands::HubHeightDialog(this, Heights);
}
