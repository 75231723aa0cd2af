/*
 * Keeps a print table rectangular while it is built piece by piece, and answers lookups for any
 * index without failing. The setters and row appenders first pass their list's length to
 * SetNrCols, which widens all rows and the per-column settings together, and only then write their
 * values. The lookups rely on that shared width: one check against FNrCols covers whichever row is
 * read. Line lists are stored as given and interpreted only in ShowLine, against the table's size
 * at that moment.
 */
#include "printtabledata.h"

#include <algorithm>

namespace {

// With a Count of 0 no index passes, so an empty table reads as outside everywhere.
bool Inside(int Index, std::size_t Count)
{
    return Index >= 0 && static_cast<std::size_t>(Index) < Count;
}

} // namespace

void TPrintTableData::SetNrCols(int Value)
{
    // Also turns away negative values, which the cast below would make huge.
    if (Value <= FNrCols)
        return;
    FNrCols = Value;
    const auto n = static_cast<std::size_t>(Value);
    for (auto &row : FRows)
        row.resize(n);
    for (auto &row : FHeaderRows)
        row.resize(n);
    FColumnWidth.resize(n, 0.0);
    FAlignment.resize(n, paRight);
    FMultiline.resize(n, false);
}

void TPrintTableData::SetColumnWidth(const QList<double> &colwidth)
{
    // A list shorter than the table sets only the leading columns: 3 widths for 5 columns leave
    // columns 3 and 4 as they were.
    SetNrCols(static_cast<int>(colwidth.size()));
    for (qsizetype i = 0; i < colwidth.size(); ++i)
        FColumnWidth[static_cast<std::size_t>(i)] = colwidth[i];
}

void TPrintTableData::SetAlignment(const QList<TPrintAlignment> &align)
{
    SetNrCols(static_cast<int>(align.size()));
    for (qsizetype i = 0; i < align.size(); ++i)
        FAlignment[static_cast<std::size_t>(i)] = align[i];
}

void TPrintTableData::SetMultiline(const QList<bool> &ML)
{
    SetNrCols(static_cast<int>(ML.size()));
    for (qsizetype i = 0; i < ML.size(); ++i)
        FMultiline[static_cast<std::size_t>(i)] = ML[i];
}

void TPrintTableData::AddHeaderRow(const QStringList &head)
{
    SetNrCols(static_cast<int>(head.size()));
    // Sized by FNrCols, not by head: in a 4-column table 2 texts leave cells 2 and 3 empty, while
    // 6 texts have already widened the earlier rows to 6.
    TRow row(static_cast<std::size_t>(FNrCols));
    for (qsizetype i = 0; i < head.size(); ++i)
        row[static_cast<std::size_t>(i)] = head[i];
    FHeaderRows.push_back(std::move(row));
}

void TPrintTableData::AddRow(const QStringList &row)
{
    SetNrCols(static_cast<int>(row.size()));
    TRow cells(static_cast<std::size_t>(FNrCols));
    for (qsizetype i = 0; i < row.size(); ++i)
        cells[static_cast<std::size_t>(i)] = row[i];
    FRows.push_back(std::move(cells));
}

void TPrintTableData::SetHeaderFont(const QFont *AFont)
{
    if (!AFont)
        return;
    // Assigning in place keeps a pointer obtained from HeaderFont() valid.
    if (FHeaderFont)
        *FHeaderFont = *AFont;
    else
        FHeaderFont = std::make_unique<QFont>(*AFont);
}

void TPrintTableData::SetBodyFont(const QFont *AFont)
{
    if (!AFont)
        return;
    if (FBodyfont)
        *FBodyfont = *AFont;
    else
        FBodyfont = std::make_unique<QFont>(*AFont);
}

void TPrintTableData::SetNrHeaderRows(int Value)
{
    // A negative Value empties the header; shrinking drops rows from the bottom.
    FHeaderRows.resize(static_cast<std::size_t>(std::max(Value, 0)),
                       TRow(static_cast<std::size_t>(FNrCols)));
}

void TPrintTableData::Clear()
{
    FRows.clear();
    FHeaderRows.clear();
    // With its list empty, each kind of line follows FShowGrid again.
    FHeadColLines.clear();
    FHeadRowLines.clear();
    FBodyColLines.clear();
    FBodyRowLines.clear();
}

QString TPrintTableData::Cell(int ARow, int ACol) const
{
    if (!Inside(ARow, FRows.size()) || !Inside(ACol, static_cast<std::size_t>(FNrCols)))
        return QString();
    return FRows[static_cast<std::size_t>(ARow)][static_cast<std::size_t>(ACol)];
}

QString TPrintTableData::HeaderCell(int ARow, int ACol) const
{
    if (!Inside(ARow, FHeaderRows.size()) || !Inside(ACol, static_cast<std::size_t>(FNrCols)))
        return QString();
    return FHeaderRows[static_cast<std::size_t>(ARow)][static_cast<std::size_t>(ACol)];
}

void TPrintTableData::SetCell(int ARow, int ACol, const QString &Value)
{
    if (Inside(ARow, FRows.size()) && Inside(ACol, static_cast<std::size_t>(FNrCols)))
        FRows[static_cast<std::size_t>(ARow)][static_cast<std::size_t>(ACol)] = Value;
}

double TPrintTableData::ColumnWidth(int ACol) const
{
    return Inside(ACol, FColumnWidth.size()) ? FColumnWidth[static_cast<std::size_t>(ACol)] : 0.0;
}

TPrintAlignment TPrintTableData::Alignment(int ACol) const
{
    return Inside(ACol, FAlignment.size()) ? FAlignment[static_cast<std::size_t>(ACol)] : paLeft;
}

bool TPrintTableData::Multiline(int ACol) const
{
    return Inside(ACol, FMultiline.size()) && FMultiline[static_cast<std::size_t>(ACol)];
}

bool TPrintTableData::ShowLine(TShowLine HeadBody, TShowLine Rowcol, int Index) const
{
    const bool head = HeadBody == slHead;
    const bool rows = Rowcol == slRow;
    const QList<int> &list =
        head ? (rows ? FHeadRowLines : FHeadColLines) : (rows ? FBodyRowLines : FBodyColLines);
    // FShowGrid counts only here; a list with entries decides alone, even when the grid is off.
    if (list.isEmpty())
        return FShowGrid;
    const int count = rows ? (head ? NrHeaderRows() : NrRows()) : FNrCols;
    for (int v : list) {
        const int line = v >= 0 ? v : count + v + 1;
        if (line == Index)
            return true;
    }
    return false;
}
