#pragma once

#include "cataloguehistory.h"
#include "cataloguesession.h"
#include "exchangecommands.h"
#include "filecommands.h"
#include "idisplayform.h"
#include "itemlistpanel.h"
#include "pagehost.h"
#include "quorgrid.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QTableView;
class QMenu;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TTurbineDatabase;
class TTurbineInfo;
class TAdjustForm;
class TBackgroundLevelForm;
class TCommandSet;
class TStartLoad;
class TUndoKeys;
class TExchangeCommands;
class TAnalysisCommands;
class TGeneralForm;
class TMeasureForm;
class TMeasureWindResultForm;
class TProductInfoForm;
class TWindResultForm;

/// What the Print command hands to the report: the item, the open catalogue's folder (or the
/// documents folder for an unnamed catalogue) as the report's initial folder, the current result
/// chart as the report draws it and the text naming its view.
struct TPrintRequest
{
    QWidget *Owner = nullptr;
    TTurbineInfo *Item = nullptr;
    QString InitialDir;
    TReportChart Chart;
    QString GraphText;
};
/// Runs the report for one item; installed by the printing layer.
using TPrintHandler = std::function<void(const TPrintRequest &)>;

/// The program's main window. It holds the session of the open catalogue, lists its items, shows
/// the current item on the editor pages of its kind (built once, refilled for every item), and
/// carries the catalogue commands.
class TCatalogueForm : public QMainWindow, private IExchangeWindow, private IFileWindow
{
    Q_OBJECT
public:
    /// The program title and the version, the prefix of every caption.
    static QString DisplayTitle();
    /// The default catalogue opened at start when it exists beside the executable.
    static constexpr const char *DefaultCatalogueName = "CVCatalogue.cv";
    /// The filter of the file dialogs.
    static QString FileFilter();

    /// ProgramDir is the folder searched for the default catalogue (the executable's folder
    /// when empty). A non-empty FileToOpen is opened instead of the default catalogue, as Open
    /// would open it.
    explicit TCatalogueForm(const QString &ProgramDir = {}, const QString &FileToOpen = {},
                            QWidget *Parent = nullptr);
    ~TCatalogueForm() override;

    /// The Print command calls this handler (the printing layer installs it at start-up, for
    /// example in main); Print is enabled only while a handler is installed and an item is current.
    static void SetPrintHandler(TPrintHandler Handler);
    /// Whether a print handler is installed.
    static bool PrintHandlerSet();

    /// "Corvane 1.4": the caption's prefix.
    QString DisplayName;

    // The operations the pages and the report reach.
    void SetItemCount(int ItemCount);
    /// Shows the current item Item on its pages anew.
    void DisplayTurbine(TTurbineInfo *Item) { FPages->ShowItem(Item); }
    void CleanItemList();

    /// The page host above the list: both page sets, each built once.
    TPageHost *Pages() const { return FPages; }
    /// The pages of the displayed item in tab order (not owned; each tab owns its page).
    const std::vector<IDisplayForm *> &ShownPages() const { return FPages->Shown(); }
    const TProductPages &ProductPages() const { return FPages->ProductPages(); }
    const TMeasurementPages &MeasurementPages() const { return FPages->MeasurementPages(); }
    /// A picture of the result page's chart, 24 bits per pixel; null without pages.
    QImage getCurrentGraph() const;
    /// The text of the result page's current view choice; empty without pages.
    QString getCurrentTxt() const;

    // The window's parts, for the pages and for tests.
    QTableView *ItemList() const { return FListPanel->List(); }
    /// The filter box above the list.
    QLineEdit *ItemFilter() const { return FListPanel->Filter(); }
    /// The tabs of the pages shown.
    QTabWidget *TabPage() const { return FPages->Tabs(); }
    QWidget *TabControlPanel() const { return FPages; }
    QWidget *BottomPanel() const { return FBottomPanel; }
    QSplitter *Splitter() const { return FSplitter; }
    QAction *Action(const QString &ObjectName) const;
    /// The open catalogue, its file name, the current item and the undo history.
    TCatalogueSession &Session() { return FSession; }
    const TCatalogueSession &Session() const { return FSession; }
    /// The undo history of the open catalogue.
    TCatalogueHistory &History() { return FSession.History(); }
    /// The items of the selected list rows, in the list's order (as sorted and filtered); the
    /// current item is one of them unless the user took its row out of the selection.
    std::vector<TTurbineInfo *> SelectedItems() const;
    /// The list row of the current item (as sorted and filtered), or -1.
    int CurrentRow() const;
    /// Whether the catalogue of the start is still being read; meanwhile the window shows the
    /// progress and takes no commands on the catalogue.
    bool Loading() const;

    /// The page on tab Tab (each page sits in a scroll area of its own), or none.
    QWidget *PageOf(int Tab) const { return FPages->PageOf(Tab); }

    /// Restores the window's rectangle, the height of its page area and the widths the user gave
    /// the list's columns from the settings; start-up calls it before the window is shown.
    void RestorePlacement();
    /// Stores the window's rectangle, the height of its page area and the widths the user gave
    /// the list's columns; closing calls it.
    void StorePlacement();

public slots:
    // Commands. Each returns whether it went through; none lets an exception escape.
    bool NewClick();
    bool OpenClick();
    bool SaveClick();
    bool SaveAsClick();
    void PrintButtonClick();
    void QuitClick();
    void btnAddFullOctaveClick();
    void btnAddOneThirdOctaveClick();
    void btnAddFullOctaveMeasurementClick();
    void btnAddOneThirdOctaveMeasurementClick();
    void btnRemoveClick();
    void CloneItem();
    /// Undoes the last change to the catalogue, after taking over the entry being typed.
    void UndoClick();
    /// Makes the last undone change again.
    void RedoClick();
    void HelpClick();
    void AboutClick();
    // Exchange with other programs (TExchangeCommands).
    /// Adds the product item of an IEC 61400-16 document as one undo step.
    bool ImportIecClick();
    /// Writes the current item as an IEC 61400-16 document.
    bool ExportIecClick();
    /// Writes the current item's sound power spectra per wind speed as CSV.
    bool ExportCsvClick();
    /// Writes the current item's data and spectra per wind speed as an Excel workbook.
    bool ExportXlsxClick();

protected:
    /// The file-open dialog; returns the chosen path or an empty string when cancelled.
    QString ChooseOpenFile(const QString &InitialDir) override;
    /// The file-save dialog; returns the chosen path or an empty string when cancelled.
    QString ChooseSaveFile(const QString &InitialDir, const QString &ProposedName) override;
    /// The window the file commands' dialogs and message boxes belong to.
    QWidget *FileOwner() override { return this; }
    // The dialogs of the exchange commands (see IExchangeWindow).
    QString ChooseImportFile(const QString &Title, const QString &InitialDir,
                             const QString &Filter) override;
    QString ChooseExportFile(const QString &Title, const QString &ProposedPath,
                             const QStringList &Filters, int &Filter) override;
    int ChooseHubHeight(const std::vector<double> &Heights) override;

    void closeEvent(QCloseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void CreateCentralArea();
    /// The status line below the list (the reading of the catalogue of the start shows there).
    void CreateStatusBar(QVBoxLayout *Layout);

    /// Opens the catalogue of the start (FileToOpen, else the default catalogue when there is one)
    /// on a worker thread, or starts with a new catalogue.
    void FormCreate(const QString &FileToOpen);
    void FormResize();

    /// Runs F; any exception it raises is shown in an error box and goes no further.
    template <typename F> bool Guarded(F &&f);

    /// Takes over the entry of the focused control on the pages (an edit, the notes, an open
    /// cell editor) as leaving it would, before a command works with the item. False when the
    /// entry is invalid: the control keeps its error and the focus, and the command stops.
    bool TakeOverEntry() override;
    void AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &StepText) override;
    QWidget *ExchangeOwner() override { return this; }
    void ShowStatus(const QString &Text) override;
    void ShowError(const QString &Message);

    QString FProgramDir;
    TCatalogueSession FSession;
    TExchangeCommands *FExchange = nullptr;
    TFileCommands *FFiles = nullptr;
    TCommandSet *FCommands = nullptr;
    TAnalysisCommands *FAnalysis = nullptr;
    TUndoKeys *FUndoKeys = nullptr;
    /// The height the page area takes once the window is first laid out (from the stored
    /// placement, else room for the General page); none once it is set.
    std::optional<int> FPendingSplit;
    TStartLoad *FStartLoad = nullptr;

    QSplitter *FSplitter = nullptr;
    TPageHost *FPages = nullptr;
    QWidget *FBottomPanel = nullptr;
    TItemListPanel *FListPanel = nullptr;
    QStatusBar *FStatusBar = nullptr;
};
