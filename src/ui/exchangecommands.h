#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TCatalogueSession;
class TTurbineInfo;

/// What the exchange commands ask of the window they belong to: its dialogs (which tests answer
/// in their place), taking over the entry being typed, adding an item as one undo step and its
/// status line.
class IExchangeWindow
{
public:
    virtual ~IExchangeWindow() = default;
    /// The window the dialogs and message boxes belong to.
    virtual QWidget *ExchangeOwner() = 0;
    /// Takes over the entry of the focused control on the pages; false when it is refused.
    virtual bool TakeOverEntry() = 0;
    /// Adds Item to the catalogue as one undo step named StepText and makes it current.
    virtual void AddItem(std::unique_ptr<TTurbineInfo> Item, const QString &StepText) = 0;
    /// Shows Text on the window's status line.
    virtual void ShowStatus(const QString &Text) = 0;
    /// The file dialog of an import; the chosen path, or an empty string when cancelled.
    virtual QString ChooseImportFile(const QString &Title, const QString &InitialDir,
                                     const QString &Filter) = 0;
    /// The file dialog of an export, which asks before replacing a file. Filters are the
    /// dialog's file types; Filter receives the index of the chosen one. Returns the chosen path
    /// or an empty string when cancelled.
    virtual QString ChooseExportFile(const QString &Title, const QString &ProposedPath,
                                     const QStringList &Filters, int &Filter) = 0;
    /// Which of Heights (m) an import takes; the index, or -1 when cancelled.
    virtual int ChooseHubHeight(const std::vector<double> &Heights) = 0;
};

/// The exchange with other programs: an IEC 61400-16 document in as a product item, and the
/// current item out as an IEC 61400-16 document, as sound power spectra per wind speed in CSV or
/// as an Excel workbook. Each command returns whether it went through; none lets an exception
/// escape (its message is shown over the window).
class TExchangeCommands : public QObject
{
public:
    TExchangeCommands(TCatalogueSession &Session, IExchangeWindow &Window,
                      QObject *Parent = nullptr);

    /// The commands' actions, named actImportIec, actExportIec, actExportCsv and actExportXlsx.
    const std::vector<QAction *> &Actions() const { return FActions; }
    /// Adds the Import and Export submenus with the commands to the File menu.
    void AddMenus(QMenu *File) const;
    /// Enables the exports while an item is current.
    void UpdateStates();

    /// Adds the product item of an IEC 61400-16 document as one undo step.
    bool ImportIec();
    /// Writes the current item as an IEC 61400-16 document.
    bool ExportIec();
    /// Writes the current item's sound power spectra per wind speed as CSV.
    bool ExportCsv();
    /// Writes the current item's data and spectra per wind speed as an Excel workbook.
    bool ExportXlsx();

    // The dialogs as the program shows them, for the window's dialog hooks.
    static QString ImportFileDialog(QWidget *Owner, const QString &Title, const QString &InitialDir,
                                    const QString &Filter);
    static QString ExportFileDialog(QWidget *Owner, const QString &Title,
                                    const QString &ProposedPath, const QStringList &Filters,
                                    int &Filter);
    static int HubHeightDialog(QWidget *Owner, const std::vector<double> &Heights);

private:
    QAction *MakeAction(const char *Name, const QString &Text, const QString &Hint,
                        bool (TExchangeCommands::*Handler)());

    TCatalogueSession &FSession;
    IExchangeWindow &FWindow;
    std::vector<QAction *> FActions;
};
