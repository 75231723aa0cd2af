#pragma once

#include <QString>

#include <optional>

// The exchange commands of cvtool: IEC 61400-16 documents in and out and spectra as CSV or as an
// Excel workbook. Each
// reads and checks all of its input before it writes, and writes atomically.

/// A command that cannot run: a file that cannot be read or written (File set) or a usage error.
struct TExchangeCommandError
{
    QString File; ///< empty for a usage error
    QString Reason;
};

class TTurbineDatabase;

/// Writes "cvtool: note: Text" on standard error.
void CommandNote(const QString &Text);
/// Reads the catalogue file Name into Db; notes on standard error what it set aside. Throws
/// TExchangeCommandError naming the file when it cannot be read.
void LoadCatalogueFile(TTurbineDatabase &Db, const QString &Name);

/// import-iec DOC OUT [--append-to CATALOGUE] [--hub-height H]. Notices go to standard error.
void ImportIecCommand(const QString &document, const QString &out,
                      const std::optional<QString> &appendTo,
                      const std::optional<QString> &hubHeight);
/// export-iec CATALOGUE --item N OUT.
void ExportIecCommand(const QString &catalogue, const std::optional<QString> &item,
                      const QString &out);
/// export-csv CATALOGUE --item N [--mode M] [--decimal-comma] [--inside-data] [--octaves] OUT.
void ExportCsvCommand(const QString &catalogue, const std::optional<QString> &item,
                      const std::optional<QString> &mode, bool decimalComma, bool insideData,
                      bool octaves, const QString &out);
/// export-xlsx CATALOGUE --item N [--mode M] [--inside-data] [--octaves] OUT.
void ExportXlsxCommand(const QString &catalogue, const std::optional<QString> &item,
                       const std::optional<QString> &mode, bool insideData, bool octaves,
                       const QString &out);
