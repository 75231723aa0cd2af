/*
 * Builds an Excel workbook of an item's spectra with libxlsxwriter and returns its bytes.
 * SpectraXlsx gets the tables from SpectraTables, opens a TWorkbook in a temporary folder, writes
 * one sheet about the item and then one per table, and closes the book, which writes the file and
 * reads it back. The book owns the sheets and the shared formats, so pointers to them hold only
 * until Close. Failures leave as exceptions: TExchangeError for a mode the item lacks,
 * TSpectraXlsxError from the writing.
 */
#include "spectraxlsx.h"

#include "catalogueerror.h"
#include "tdatetime.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

/// The most characters a cell holds.
constexpr qsizetype CellCharacters = 32767;

/// The first Count characters (code points, as Excel counts them) of Text.
QString FirstCharacters(const QString &Text, qsizetype Count)
{
    // Works on UTF-32 because QString counts a character beyond U+FFFF as two units: here it
    // counts as one and is never cut in half.
    const std::u32string all = Text.toStdU32String();
    if (qsizetype(all.size()) <= Count)
        return Text;
    return QString::fromStdU32String(all.substr(0, std::size_t(Count)));
}

/// A workbook being made in a temporary folder, and the formats its sheets share.
class TWorkbook
{
public:
    explicit TWorkbook(const QTemporaryDir &Folder, const QString &Name, time_t Created)
        : FPath(QFile::encodeName(Folder.filePath(Name))),
          FTmpDir(QFile::encodeName(QDir::toNativeSeparators(Folder.path())))
    {
        lxw_workbook_options options{};
        options.tmpdir = FTmpDir.data();
        FBook = workbook_new_opt(FPath.constData(), &options);
        // A constructor that throws runs no destructor, which fits here: a null book leaves
        // nothing to free.
        if (!FBook)
            throw TSpectraXlsxError(SystemReasonText(QString::fromLocal8Bit(strerror(ENOMEM))));
        lxw_doc_properties properties{};
        properties.created = Created;
        workbook_set_properties(FBook, &properties);
        FTitle = workbook_add_format(FBook);
        format_set_bold(FTitle);
        FTitle2 = workbook_add_format(FBook);
        format_set_bold(FTitle2);
        format_set_text_wrap(FTitle2);
        format_set_align(FTitle2, LXW_ALIGN_CENTER);
        format_set_align(FTitle2, LXW_ALIGN_VERTICAL_TOP);
        FSpeed = workbook_add_format(FBook);
        format_set_num_format(FSpeed, "0");
        FLevel = workbook_add_format(FBook);
        format_set_num_format(FLevel, "0.0");
        FMargin = workbook_add_format(FBook);
        format_set_num_format(FMargin, "General");
        FMark = workbook_add_format(FBook);
        format_set_align(FMark, LXW_ALIGN_CENTER);
        FValue = workbook_add_format(FBook);
        format_set_align(FValue, LXW_ALIGN_LEFT);
    }
    ~TWorkbook()
    {
        // A workbook given up on goes without being written.
        if (FBook)
            lxw_workbook_free(FBook);
    }
    TWorkbook(const TWorkbook &) = delete;
    TWorkbook &operator=(const TWorkbook &) = delete;

    /// A sheet named after Name; a name a sheet has already (Excel compares them without case)
    /// gets a number.
    lxw_worksheet *AddSheet(const QString &Name)
    {
        // The number is put on the cleaned base name, not on the last try, and the base is cut to
        // make room: with " (2)" at most 27 of its characters stay, with " (10)" 26, so the name
        // keeps within 31.
        const QString base = XlsxSheetName(Name);
        QString name = base;
        for (int n = 2; FSheetNames.contains(name, Qt::CaseInsensitive); ++n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            name = FirstCharacters(base, 31 - suffix.size()) + suffix;
        }
        FSheetNames << name;
        lxw_worksheet *sheet = workbook_add_worksheet(FBook, name.toUtf8().constData());
        if (!sheet)
            throw TSpectraXlsxError(
                QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
        return sheet;
    }

    /// Writes the workbook and returns its bytes.
    QByteArray Close()
    {
        // errno is cleared first so that an old value is not taken for the reason, and copied
        // right after the call, before another call can change it.
        errno = 0;
        const lxw_error error = workbook_close(FBook);
        const int systemError = errno;
        // workbook_close frees the book even when it fails, so the pointer is dropped before Fail
        // throws; otherwise the destructor would free it again. After this no sheet or format may
        // be used.
        FBook = nullptr;
        if (error != LXW_NO_ERROR)
            Fail(error, systemError);
        QFile file(QFile::decodeName(FPath));
        if (!file.open(QIODevice::ReadOnly))
            throw TSpectraXlsxError(SystemReasonText(file.errorString()));
        QByteArray bytes = file.readAll();
        // readAll reports a read error only through error(): without this check a part of the file
        // could pass for the whole.
        if (file.error() != QFileDevice::NoError)
            throw TSpectraXlsxError(SystemReasonText(file.errorString()));
        return bytes;
    }

    [[noreturn]] static void Fail(lxw_error Error, int SystemError)
    {
        // The library's files fail for the system's reasons (a full disk, no room for temporary
        // files): those are what the user can act on.
        throw TSpectraXlsxError(
            SystemError != 0 ? SystemReasonText(QString::fromLocal8Bit(strerror(SystemError)))
                             : QString::fromUtf8(lxw_strerror(Error)));
    }

    void Check(lxw_error Error)
    {
        if (Error != LXW_NO_ERROR)
            Fail(Error, 0);
    }
    void Text(lxw_worksheet *Sheet, int Row, int Col, const QString &Value,
              lxw_format *Format = nullptr)
    {
        if (Value.isEmpty())
            return;
        // The library refuses a longer text with an error, which Check would throw: a long note is
        // cut rather than ending the export.
        Check(worksheet_write_string(Sheet, lxw_row_t(Row), lxw_col_t(Col),
                                     FirstCharacters(Value, CellCharacters).toUtf8().constData(),
                                     Format));
    }
    /// A number; an empty cell for a value that is not there.
    void Number(lxw_worksheet *Sheet, int Row, int Col, double Value, lxw_format *Format)
    {
        // A value of -200 or one that is not finite writes no cell, not even its format; 0 is a
        // value and is written.
        if (SpectraValue(Value))
            Check(worksheet_write_number(Sheet, lxw_row_t(Row), lxw_col_t(Col), Value, Format));
    }

    lxw_format *Title() const { return FTitle; }
    lxw_format *ColumnTitle() const { return FTitle2; }
    lxw_format *Speed() const { return FSpeed; }
    lxw_format *Level() const { return FLevel; }
    lxw_format *Margin() const { return FMargin; }
    lxw_format *Mark() const { return FMark; }
    lxw_format *Value() const { return FValue; }

private:
    QByteArray FPath;
    QByteArray FTmpDir;
    QStringList FSheetNames;
    lxw_workbook *FBook = nullptr;
    lxw_format *FTitle = nullptr;
    lxw_format *FTitle2 = nullptr;
    lxw_format *FSpeed = nullptr;
    lxw_format *FLevel = nullptr;
    lxw_format *FMargin = nullptr;
    lxw_format *FMark = nullptr;
    lxw_format *FValue = nullptr;
};

/// A text marked with QT_TRANSLATE_NOOP("SpectraXlsx", ...), in the program's language.
QString Tr(const char *Text)
{
    return QCoreApplication::translate("SpectraXlsx", Text);
}

void WriteItemSheet(TWorkbook &Book, const TTurbineInfo &Item, const TSpectraTables &Tables,
                    const TSpectraTableOptions &Options)
{
    lxw_worksheet *sheet = Book.AddSheet(Tr(QT_TRANSLATE_NOOP("SpectraXlsx", "项目数据")));
    worksheet_set_column(sheet, 0, 0, 22, nullptr);
    worksheet_set_column(sheet, 1, 1, 60, nullptr);
    worksheet_fit_to_pages(sheet, 1, 0);
    int row = 0;
    // Both lambdas write a label in column 0 and a value in column 1 and move the shared row on,
    // so a missing value leaves its label beside an empty cell and the next entry goes below it.
    const auto text = [&](const char *Label, const QString &Value) {
        Book.Text(sheet, row, 0, Tr(Label), Book.Title());
        Book.Text(sheet, row++, 1, Value);
    };
    const auto number = [&](const char *Label, double Value) {
        Book.Text(sheet, row, 0, Tr(Label), Book.Title());
        Book.Number(sheet, row++, 1, Value, Book.Value());
    };
    text(QT_TRANSLATE_NOOP("SpectraXlsx", "名称"), Item.Name());
    text(QT_TRANSLATE_NOOP("SpectraXlsx", "制造商"), Item.Manufacturer());
    text(QT_TRANSLATE_NOOP("SpectraXlsx", "类型"), Item.CVType());
    number(QT_TRANSLATE_NOOP("SpectraXlsx", "轮毂高度 [米]"), Item.HubHeight());
    number(QT_TRANSLATE_NOOP("SpectraXlsx", "转子直径 [米]"), Item.RotorWidth());
    number(QT_TRANSLATE_NOOP("SpectraXlsx", "切入速度 [m/s]"), Item.CutInSpeed());
    number(QT_TRANSLATE_NOOP("SpectraXlsx", "切出速度 [m/s]"), Item.CutOutSpeed());
    number(Tables.Product ? QT_TRANSLATE_NOOP("SpectraXlsx", "参考粗糙度 [m]")
                          : QT_TRANSLATE_NOOP("SpectraXlsx", "粗糙度 [m]"),
           Item.Roughness());
    text(QT_TRANSLATE_NOOP("SpectraXlsx", "风速"), Tables.ColumnTitles.value(0));
    text(QT_TRANSLATE_NOOP("SpectraXlsx", "声功率级"),
         Tables.Linear ? Tr(QT_TRANSLATE_NOOP("SpectraXlsx", "线性 [dB]"))
                       : Tr(QT_TRANSLATE_NOOP("SpectraXlsx", "A计权 [dB(A)]")));
    text(QT_TRANSLATE_NOOP("SpectraXlsx", "在数据范围内"),
         Options.InsideDataOnly ? SpectraInsideDataOnlyNote() : SpectraOutsideDataNote());
    if (Tables.SummedOctaves) {
        text(QT_TRANSLATE_NOOP("SpectraXlsx", "频带"), SpectraSummedOctavesNote());
        text(QT_TRANSLATE_NOOP("SpectraXlsx", "计权总值"), SpectraWeightedTotalsNote());
    }
    if (!Tables.MissingBands.isEmpty())
        text(QT_TRANSLATE_NOOP("SpectraXlsx", "缺少频带"),
             SpectraMissingBandsNote(Tables.MissingBands, Tables.SummedOctaves));
    for (qsizetype i = 0; i < Item.Notes().size(); ++i) {
        // Only the first note has the label; each note takes its own row, and an item without
        // notes gets neither.
        if (i == 0)
            Book.Text(sheet, row, 0, Tr(QT_TRANSLATE_NOOP("SpectraXlsx", "备注")), Book.Title());
        Book.Text(sheet, row++, 1, Item.Notes()[i]);
    }
}

// Writes the titles in row 0 and one row per wind speed below. The cells have to follow
// Tables.ColumnTitles one for one, so c moves on even for a value that writes no cell.
void WriteTableSheet(TWorkbook &Book, const TSpectraTables &Tables, const TSpectraTable &Table)
{
    lxw_worksheet *sheet = Book.AddSheet(Table.Title);
    const int columns = int(Tables.ColumnTitles.size());
    // The last column is counted from 0: a product item with nine octave bands has 1 + 9 + 3 + 2 +
    // 3 = 18 titles and so columns 0 to 17.
    worksheet_set_column(sheet, 0, lxw_col_t(columns - 1), 10, nullptr);
    worksheet_set_row(sheet, 0, 32, nullptr);
    for (int c = 0; c < columns; ++c)
        Book.Text(sheet, 0, c, Tables.ColumnTitles[c], Book.ColumnTitle());
    // The titles and the wind speeds stay in view while the sheet scrolls.
    worksheet_freeze_panes(sheet, 1, 1);
    // Printed, a table is one page wide.
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    int r = 1;
    for (const TSpectraRow &row : Table.Rows) {
        int c = 0;
        Book.Number(sheet, r, c++, row.WindSpeed, Book.Speed());
        for (double band : row.Bands)
            Book.Number(sheet, r, c++, band, Book.Level());
        Book.Number(sheet, r, c++, row.Total, Book.Level());
        Book.Text(sheet, r, c++, row.InsideData ? Tables.Yes : Tables.No, Book.Mark());
        // The margin as the source gave it, every digit shown; an empty cell for none.
        if (Table.Margin)
            Book.Number(sheet, r, c, *Table.Margin, Book.Margin());
        // Stands outside the condition: without a margin the column is still passed over, or
        // everything after it would move one column to the left.
        ++c;
        if (Tables.Product) {
            Book.Number(sheet, r, c++, row.Power, Book.Level());
            if (SpectraValue(row.Power))
                Book.Text(sheet, r, c, row.PowerInsideData ? Tables.Yes : Tables.No, Book.Mark());
            ++c;
        }
        const TWeightedTotals &w = row.Weighted;
        for (const auto &total : {w.A, w.C, w.Z})
            Book.Number(sheet, r, c++, total.value_or(-200.0), Book.Level());
        // Has to depend on the same flag that added the L_WA,LF title.
        if (Tables.LowFrequency)
            Book.Number(sheet, r, c++, w.LowFrequencyA.value_or(-200.0), Book.Level());
        ++r;
    }
}

/// The item's entry date as the file's date, at midnight UTC; the zip format knows no date
/// before 1980, so an earlier or missing one is 1 January 1980.
time_t CreatedTime(const TTurbineInfo &Item)
{
    const QDate earliest(1980, 1, 1);
    QDate date = DateTimeToDate(Item.Modified());
    // A year after 2100 is replaced as well: 31 December 1979 and 1 January 2101 both give 1
    // January 1980.
    if (!date.isValid() || date < earliest || date.year() > 2100)
        date = earliest;
    // Taken in UTC, so the same date gives the same time whatever the machine's time zone.
    return time_t(QDateTime(date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
}

} // namespace

// Makes Name fit Excel's rules for sheet names: at most 31 characters, no brackets, colon,
// asterisk, question mark or slashes, no apostrophe at either end, and not blank. A/B becomes A_B.
QString XlsxSheetName(const QString &Name)
{
    QString name = Name;
    for (QChar &c : name)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    // Cut before the apostrophes go, since the cut can bring one to the end; removing them only
    // shortens the name, so the limit still holds.
    name = FirstCharacters(name, 31);
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    // A name of nothing but blanks, or one emptied by the steps above, becomes "_"; blanks around
    // other text are kept.
    return name.trimmed().isEmpty() ? QStringLiteral("_") : name;
}

QByteArray SpectraXlsx(const TTurbineInfo &Item, const TSpectraTableOptions &Options)
{
    // Comes first, so that a mode the item does not have throws before a folder is made.
    const TSpectraTables tables = SpectraTables(Item, Options);
    // The library writes the pieces of the workbook and the workbook itself to files: a folder of
    // our own holds them all, and goes with everything in it.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw TSpectraXlsxError(SystemReasonText(folder.errorString()));
    // Declared after the folder and so destroyed before it, also when writing a sheet throws.
    TWorkbook book(folder, QStringLiteral("spectra.xlsx"), CreatedTime(Item));
    WriteItemSheet(book, Item, tables, Options);
    for (const TSpectraTable &table : tables.Tables)
        WriteTableSheet(book, tables, table);
    return book.Close();
}
