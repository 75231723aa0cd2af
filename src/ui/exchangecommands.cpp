// The main window's exchange commands: IEC 61400-16 documents in and out, and the spectra per
// wind speed as CSV or as an Excel workbook for noise-mapping programs. Their texts keep the
// main window's translation context, where the translations have them.
#include "exchangecommands.h"

#include "catalogueform.h"
#include "cataloguesession.h"

#include "appinfo.h"
#include "errorguard.h"
#include "iecexport.h"
#include "iecimport.h"
#include "outputfile.h"
#include "registrysection.h"
#include "regularfile.h"
#include "spectracsv.h"
#include "spectraxlsx.h"
#include "turbineinfo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>

#include <optional>
#include <stdexcept>

namespace {

QString IecFilter()
{
    return TCatalogueForm::tr("IEC 61400-16 文档 (*.json)");
}

/// The CSV forms: the decimal point first, the decimal comma second, then the same two with the
/// wind speeds inside the data only (the held levels left out), then the same two with octave
/// bands summed from one-third octaves. Even numbers have the decimal point.
QStringList CsvFilters()
{
    return {TCatalogueForm::tr("CSV 文件，逗号分隔，小数点 (*.csv)"),
            TCatalogueForm::tr("CSV 文件，分号分隔，小数逗号 (*.csv)"),
            TCatalogueForm::tr("CSV 文件，逗号分隔，小数点，只含数据范围内的风速 (*.csv)"),
            TCatalogueForm::tr("CSV 文件，分号分隔，小数逗号，只含数据范围内的风速 (*.csv)"),
            TCatalogueForm::tr("CSV 文件，逗号分隔，小数点，倍频程 (*.csv)"),
            TCatalogueForm::tr("CSV 文件，分号分隔，小数逗号，倍频程 (*.csv)")};
}

QString XlsxFilter()
{
    return TCatalogueForm::tr("Excel 工作簿 (*.xlsx)");
}

// Text needs %1 for the path and %2 for the reason. Both are filled by one arg call, so a "%2"
// inside a file name is not taken for a placeholder. The message is stored as UTF-8, which is how
// ExceptionText reads it back.
std::runtime_error FileError(const QString &Text, const QString &FileName, const QString &Reason)
{
    return std::runtime_error(Text.arg(QDir::toNativeSeparators(FileName), Reason).toStdString());
}

/// The document to import, read only when it is a regular file of a size the import takes: a
/// FIFO would hang the window and a device such as /dev/zero would fill the memory.
QByteArray ReadDocument(const QString &FileName)
{
    return ReadRegularFile(FileName, MaxIecDocumentBytes);
}

/// Writes the whole file or, on any failure, leaves an existing file as it was.
void WriteDocument(const QString &FileName, const QByteArray &Bytes)
{
    try {
        WriteOutputFile(FileName, Bytes);
    } catch (const TOutputFileError &e) {
        throw FileError(TCatalogueForm::tr("无法写入文件“%1”：%2"), FileName, e.Reason);
    }
}

/// The item's name as a file name in Folder: characters that file systems refuse become "_".
QString ProposedPath(const QString &Folder, const QString &ItemName, const QString &Suffix)
{
    QString name = ItemName.trimmed();
    for (QChar &c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    if (name.isEmpty())
        name = TCatalogueForm::tr("项目", "file name of an unnamed item");
    return QDir(Folder).filePath(name + Suffix);
}

/// The path with Suffix appended unless it already ends in it.
QString WithSuffix(const QString &Path, const QString &Suffix)
{
    // Case is ignored: "a.JSON" stays as it is for ".json", while "a.txt" becomes "a.txt.json".
    return Path.endsWith(Suffix, Qt::CaseInsensitive) ? Path : Path + Suffix;
}

/// Runs F; any exception it raises is shown in an error box over Owner and goes no further.
template <typename F> void Shielded(QWidget *Owner, F &&f)
{
    RunGuarded(Owner, std::forward<F>(f));
}

} // namespace

TExchangeCommands::TExchangeCommands(TCatalogueSession &Session, IExchangeWindow &Window,
                                     QObject *Parent)
    : QObject(Parent), FSession(Session), FWindow(Window)
{
    MakeAction("actImportIec", QStringLiteral("IEC 61400-16…"),
               TCatalogueForm::tr("从 IEC 61400-16 功率曲线文档增加产品项目"),
               &TExchangeCommands::ImportIec);
    MakeAction("actExportIec", QStringLiteral("IEC 61400-16…"),
               TCatalogueForm::tr("把当前项目写成 IEC 61400-16 文档"),
               &TExchangeCommands::ExportIec);
    MakeAction("actExportCsv", TCatalogueForm::tr("声功率谱 (CSV)…"),
               TCatalogueForm::tr("把当前项目各风速的声功率谱写成 CSV 文件"),
               &TExchangeCommands::ExportCsv);
    MakeAction("actExportXlsx", TCatalogueForm::tr("Excel 工作簿 (.xlsx)…"),
               TCatalogueForm::tr("把当前项目的数据和各风速的声功率谱写成 Excel 工作簿"),
               &TExchangeCommands::ExportXlsx);
    // The exports work on the current item.
    connect(&FSession, &TCatalogueSession::currentChanged, this, [this] { UpdateStates(); });
    UpdateStates();
}

QAction *TExchangeCommands::MakeAction(const char *Name, const QString &Text, const QString &Hint,
                                       bool (TExchangeCommands::*Handler)())
{
    auto *action = new QAction(Text, this);
    action->setObjectName(QLatin1String(Name));
    action->setToolTip(Hint);
    action->setStatusTip(Hint);
    connect(action, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
    FActions.push_back(action);
    return action;
}

void TExchangeCommands::AddMenus(QMenu *File) const
{
    QMenu *import = File->addMenu(TCatalogueForm::tr("导入"));
    import->setObjectName(QStringLiteral("mnuImport"));
    import->addAction(FActions[0]);
    QMenu *exportMenu = File->addMenu(TCatalogueForm::tr("导出"));
    exportMenu->setObjectName(QStringLiteral("mnuExport"));
    for (std::size_t k = 1; k < FActions.size(); ++k)
        exportMenu->addAction(FActions[k]);
}

void TExchangeCommands::UpdateStates()
{
    const bool hasItem = FSession.Current() != nullptr;
    for (std::size_t k = 1; k < FActions.size(); ++k)
        FActions[k]->setEnabled(hasItem);
}

bool TExchangeCommands::ImportIec()
{
    bool done = false;
    Shielded(FWindow.ExchangeOwner(), [&] {
        if (!FWindow.TakeOverEntry())
            return;
        const QString fileName = FWindow.ChooseImportFile(
            TCatalogueForm::tr("导入 IEC 61400-16 文档"), ReadCatalogueFolder(), IecFilter());
        if (fileName.isEmpty())
            return;
        const QByteArray json = ReadDocument(fileName);
        std::optional<double> height;
        const std::vector<double> heights = IecHubHeights(json);
        if (heights.size() > 1) {
            const int chosen = FWindow.ChooseHubHeight(heights);
            if (chosen < 0 || chosen >= static_cast<int>(heights.size()))
                return;
            height = heights[static_cast<std::size_t>(chosen)];
        }
        // A document that cannot be imported throws here, before the catalogue changes.
        TIecImport imported = ImportIecDocument(json, height);
        const QString name = imported.Item->Name();
        FWindow.AddItem(std::move(imported.Item), TCatalogueForm::tr("导入%1").arg(name));
        done = true;
        if (!imported.Notices.isEmpty())
            QMessageBox::information(FWindow.ExchangeOwner(), ProgramTitle(),
                                     imported.Notices.join(QLatin1Char('\n')));
    });
    return done;
}

bool TExchangeCommands::ExportIec()
{
    bool done = false;
    Shielded(FWindow.ExchangeOwner(), [&] {
        if (!FSession.Current() || !FWindow.TakeOverEntry())
            return;
        const TTurbineInfo &item = *FSession.Current();
        // The document is made first, so an item without levels is reported before the dialog.
        const TIecExport exported = ExportIecDocument(item);
        int filter = 0;
        const QString chosen = FWindow.ChooseExportFile(
            TCatalogueForm::tr("导出 IEC 61400-16 文档"),
            ProposedPath(ReadCatalogueFolder(), item.Name(), QStringLiteral(".json")),
            {IecFilter()}, filter);
        if (chosen.isEmpty())
            return;
        const QString target = WithSuffix(chosen, QStringLiteral(".json"));
        WriteDocument(target, exported.Json);
        QStringList lines{TCatalogueForm::tr("已写入“%1”。").arg(QDir::toNativeSeparators(target))};
        lines << exported.Notices;
        FWindow.ShowStatus(lines.join(QLatin1Char(' ')));
        done = true;
    });
    return done;
}

bool TExchangeCommands::ExportCsv()
{
    bool done = false;
    Shielded(FWindow.ExchangeOwner(), [&] {
        if (!FSession.Current() || !FWindow.TakeOverEntry())
            return;
        const TTurbineInfo &item = *FSession.Current();
        // The decimal comma is proposed where the user's locale writes one.
        int filter = QLocale().decimalPoint() == QStringLiteral(",") ? 1 : 0;
        const QString chosen = FWindow.ChooseExportFile(
            TCatalogueForm::tr("导出声功率谱"),
            ProposedPath(ReadCatalogueFolder(), item.Name(), QStringLiteral(".csv")), CsvFilters(),
            filter);
        if (chosen.isEmpty())
            return;
        TSpectraCsvOptions options;
        options.DecimalComma = filter % 2 == 1;
        options.InsideDataOnly = filter == 2 || filter == 3;
        options.Octaves = filter == 4 || filter == 5;
        const QByteArray csv = SpectraCsv(item, options);
        const QString target = WithSuffix(chosen, QStringLiteral(".csv"));
        WriteDocument(target, csv);
        FWindow.ShowStatus(
            TCatalogueForm::tr("已写入“%1”。").arg(QDir::toNativeSeparators(target)));
        done = true;
    });
    return done;
}

bool TExchangeCommands::ExportXlsx()
{
    bool done = false;
    Shielded(FWindow.ExchangeOwner(), [&] {
        if (!FSession.Current() || !FWindow.TakeOverEntry())
            return;
        const TTurbineInfo &item = *FSession.Current();
        int filter = 0;
        const QString chosen = FWindow.ChooseExportFile(
            TCatalogueForm::tr("导出 Excel 工作簿"),
            ProposedPath(ReadCatalogueFolder(), item.Name(), QStringLiteral(".xlsx")),
            {XlsxFilter()}, filter);
        if (chosen.isEmpty())
            return;
        const QString target = WithSuffix(chosen, QStringLiteral(".xlsx"));
        QByteArray workbook;
        try {
            workbook = SpectraXlsx(item);
        } catch (const TSpectraXlsxError &e) {
            // The workbook is made on its way to the file: where it fails, the file does.
            throw FileError(TCatalogueForm::tr("无法写入文件“%1”：%2"), target, e.Reason);
        }
        WriteDocument(target, workbook);
        FWindow.ShowStatus(
            TCatalogueForm::tr("已写入“%1”。").arg(QDir::toNativeSeparators(target)));
        done = true;
    });
    return done;
}

QString TExchangeCommands::ImportFileDialog(QWidget *Owner, const QString &Title,
                                            const QString &InitialDir, const QString &Filter)
{
    return QFileDialog::getOpenFileName(Owner, Title, InitialDir, Filter);
}

QString TExchangeCommands::ExportFileDialog(QWidget *Owner, const QString &Title,
                                            const QString &ProposedPath, const QStringList &Filters,
                                            int &Filter)
{
    QFileDialog dialog(Owner, Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(Filters);
    if (Filter >= 0 && Filter < Filters.size())
        dialog.selectNameFilter(Filters[Filter]);
    dialog.setDefaultSuffix(QFileInfo(ProposedPath).suffix());
    dialog.selectFile(ProposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    Filter = static_cast<int>(Filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

int TExchangeCommands::HubHeightDialog(QWidget *Owner, const std::vector<double> &Heights)
{
    QStringList items;
    for (double h : Heights)
        items << TCatalogueForm::tr("%1 米").arg(QLocale().toString(h, 'g', 6));
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        Owner, TCatalogueForm::tr("轮毂高度"),
        TCatalogueForm::tr("文档给出几个轮毂高度，导入哪一个？"), items, 0, false, &ok);
    return ok ? static_cast<int>(items.indexOf(chosen)) : -1;
}
