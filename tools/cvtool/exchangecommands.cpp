/*
 * Carries out cvtool's import and export commands by joining the catalogue database to the IEC,
 * CSV and workbook converters. An export loads a catalogue, picks one item by index, builds the
 * whole document in memory and then writes it; an import converts the document, adds the item to a
 * database and saves that. The helpers catch the errors of the parts below and rethrow them as
 * TExchangeCommandError, with the file concerned or with an empty File for a bad option.
 */
#include "exchangecommands.h"

#include "catalogueerror.h"
#include "exchangeerror.h"
#include "iecexport.h"
#include "iecimport.h"
#include "outputfile.h"
#include "regularfile.h"
#include "spectracsv.h"
#include "spectraxlsx.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QFile>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

/// A document to import: a regular file of a size the import takes, so that a FIFO or a device
/// is refused unread.
QByteArray ReadDocument(const QString &name)
{
    try {
        return ReadRegularFile(name, MaxIecDocumentBytes);
    } catch (const TCatalogueError &e) {
        throw TExchangeCommandError{name, e.message()};
    }
}

void WriteAll(const QString &name, const QByteArray &bytes)
{
    try {
        WriteOutputFile(name, bytes);
    } catch (const TOutputFileError &e) {
        throw TExchangeCommandError{name, e.Reason};
    }
}

void Save(TTurbineDatabase &db, const QString &name)
{
    try {
        db.SaveToFile(name);
    } catch (const std::exception &e) {
        throw TExchangeCommandError{name, QString::fromStdString(e.what())};
    }
}

// Separate from ChosenItem so that a command can refuse a missing option before it loads the
// catalogue.
void RequireItemOption(const std::optional<QString> &itemText)
{
    if (!itemText)
        throw TExchangeCommandError{{}, QStringLiteral("missing --item N")};
}

/// The item --item names, from a loaded catalogue.
const TTurbineInfo &ChosenItem(const TTurbineDatabase &db, const QString &file,
                               const std::optional<QString> &itemText)
{
    // The returned reference points into db, so db must outlive its use. With three items, "0" to
    // "2" are taken; "-1" and "x" are usage errors, while "3" is reported against the catalogue
    // file.
    RequireItemOption(itemText);
    bool ok = false;
    const int index = itemText->toInt(&ok);
    if (!ok || index < 0)
        throw TExchangeCommandError{
            {}, QStringLiteral("option --item needs an item index from 0, not %1").arg(*itemText)};
    if (index >= db.Count())
        throw TExchangeCommandError{
            file,
            QStringLiteral("no item %1: the catalogue has %2 items").arg(index).arg(db.Count())};
    return *db.GetItems(index);
}

/// The number --mode gives, from 1.
std::optional<int> ModeOption(const std::optional<QString> &mode)
{
    // No option gives an empty result, not an error. Only the lower bound is checked here, since
    // the item is not yet known.
    if (!mode)
        return std::nullopt;
    bool ok = false;
    const int number = mode->toInt(&ok);
    if (!ok || number < 1)
        throw TExchangeCommandError{
            {}, QStringLiteral("option --mode needs a mode number from 1, not %1").arg(*mode)};
    return number;
}

/// Loads the catalogue, makes the document of the item --item names with Make and writes it to
/// Out; a document the item cannot give is the catalogue's failure.
template <typename TMake>
void ExportItem(const QString &catalogue, const std::optional<QString> &item, const QString &out,
                TMake Make)
{
    TTurbineDatabase db;
    RequireItemOption(item);
    LoadCatalogueFile(db, catalogue);
    QByteArray bytes;
    // Only the making of the document is guarded: WriteAll stays outside, so its failure names the
    // output file, and nothing is written if Make throws.
    try {
        bytes = Make(ChosenItem(db, catalogue, item));
    } catch (const TExchangeError &e) {
        throw TExchangeCommandError{catalogue, e.message()};
    }
    WriteAll(out, bytes);
}

} // namespace

void CommandNote(const QString &text)
{
    const QByteArray bytes = QStringLiteral("cvtool: note: %1\n").arg(text).toLocal8Bit();
    // Written by length, not as a format string, so a percent sign in the text is harmless.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

void LoadCatalogueFile(TTurbineDatabase &db, const QString &name)
{
    try {
        // The error thrown here is not a std::exception, so it passes the handler below with its
        // LastError text unchanged.
        if (!db.LoadFromFile(name))
            throw TExchangeCommandError{name, db.LastError()};
    } catch (const std::exception &e) {
        throw TExchangeCommandError{name, QString::fromStdString(e.what())};
    }
    // One note for each non-empty line. The two-argument arg fills both places in one pass, so a
    // "%2" within the file name is left alone.
    for (const QString &line : db.ExtensionNotice().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        CommandNote(QStringLiteral("%1: %2").arg(name, line));
}

void ImportIecCommand(const QString &document, const QString &out,
                      const std::optional<QString> &appendTo,
                      const std::optional<QString> &hubHeight)
{
    std::optional<double> height;
    if (hubHeight) {
        bool ok = false;
        height = hubHeight->toDouble(&ok);
        if (!ok || !(*height > 0) || !std::isfinite(*height))
            throw TExchangeCommandError{
                {},
                QStringLiteral("option --hub-height needs a height in m above 0, not %1")
                    .arg(*hubHeight)};
    }
    const QByteArray json = ReadDocument(document);
    TIecImport imported;
    try {
        imported = ImportIecDocument(json, height);
    } catch (const TExchangeError &e) {
        throw TExchangeCommandError{document, e.message()};
    }
    TTurbineDatabase db;
    // Loaded only once the document has converted. The result goes to out, so this catalogue
    // changes only if out names the same file.
    if (appendTo)
        LoadCatalogueFile(db, *appendTo);
    for (const QString &notice : imported.Notices)
        CommandNote(notice);
    // The database takes over the item, so imported.Item must not be used after this.
    db.Add(std::move(imported.Item));
    Save(db, out);
}

void ExportIecCommand(const QString &catalogue, const std::optional<QString> &item,
                      const QString &out)
{
    TTurbineDatabase db;
    RequireItemOption(item);
    LoadCatalogueFile(db, catalogue);
    TIecExport exported;
    try {
        exported = ExportIecDocument(ChosenItem(db, catalogue, item));
    } catch (const TExchangeError &e) {
        throw TExchangeCommandError{catalogue, e.message()};
    }
    // Notes follow the write, so a failed export prints none of them; the import prints its notes
    // before saving.
    WriteAll(out, exported.Json);
    for (const QString &notice : exported.Notices)
        CommandNote(notice);
}

void ExportCsvCommand(const QString &catalogue, const std::optional<QString> &item,
                      const std::optional<QString> &mode, bool decimalComma, bool insideData,
                      bool octaves, const QString &out)
{
    TSpectraCsvOptions options;
    options.DecimalComma = decimalComma;
    options.InsideDataOnly = insideData;
    options.Octaves = octaves;
    // Parsed before ExportItem runs, so a bad --mode is refused before the catalogue is read.
    options.Mode = ModeOption(mode);
    ExportItem(catalogue, item, out,
               [&](const TTurbineInfo &chosen) { return SpectraCsv(chosen, options); });
}

void ExportXlsxCommand(const QString &catalogue, const std::optional<QString> &item,
                       const std::optional<QString> &mode, bool insideData, bool octaves,
                       const QString &out)
{
    TSpectraTableOptions options;
    options.InsideDataOnly = insideData;
    options.Octaves = octaves;
    options.Mode = ModeOption(mode);
    ExportItem(catalogue, item, out, [&](const TTurbineInfo &chosen) {
        // Handled inside the callback because only here is out known to be at fault; the error
        // passes through ExportItem, whose own handler would name the catalogue instead.
        try {
            return SpectraXlsx(chosen, options);
        } catch (const TSpectraXlsxError &e) {
            // The workbook is made on the way to the file: its failure is the file's.
            throw TExchangeCommandError{out, e.Reason};
        }
    });
}
