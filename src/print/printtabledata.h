#pragma once

#include "printtypes.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// A table to print: header rows and body rows of text cells, column widths in centimetres,
/// alignment and word wrap per column, grid lines, padding and fonts. Build it, hand it to
/// TPrintJob::PrintTable, free it; the job keeps nothing of it.
///
/// Lines are numbered from 0: horizontal header lines 0 (top) to NrHeaderRows (below the header),
/// horizontal body lines 0 (above the first body row) to NrRows, vertical lines 0 (left edge) to
/// NrCols. In an explicit line list a negative value counts from the end: -1 is the last line.
class TPrintTableData
{
public:
    /// No fonts, ShowGrid set, no padding, measured row heights, no columns.
    TPrintTableData() = default;
    TPrintTableData(const TPrintTableData &) = delete;
    TPrintTableData &operator=(const TPrintTableData &) = delete;

    /// Column widths in centimetres, from the first column on (adds columns as needed).
    void SetColumnWidth(const QList<double> &colwidth);
    void SetAlignment(const QList<TPrintAlignment> &align);
    /// Columns whose text wraps over several lines (with an ellipsis for a word too wide).
    void SetMultiline(const QList<bool> &ML);
    /// Appends a header row filled from head; missing cells stay empty, extra ones add columns.
    void AddHeaderRow(const QStringList &head = QStringList());
    /// Appends a body row filled from row; missing cells stay empty, extra ones add columns.
    void AddRow(const QStringList &row = QStringList());
    /// Explicit line lists; an empty list draws all lines of its kind when ShowGrid is set.
    void SetHeadColLines(const QList<int> &Lines) { FHeadColLines = Lines; }
    void SetBodyRowLines(const QList<int> &Lines) { FBodyRowLines = Lines; }
    /// Copies AFont into the table's own header font; nullptr changes nothing.
    void SetHeaderFont(const QFont *AFont);
    void SetHeaderFont(const QFont &AFont) { SetHeaderFont(&AFont); }
    /// Copies AFont into the table's own body font; nullptr changes nothing.
    void SetBodyFont(const QFont *AFont);
    void SetBodyFont(const QFont &AFont) { SetBodyFont(&AFont); }
    /// The table's fonts, nullptr while none was given.
    const QFont *HeaderFont() const { return FHeaderFont.get(); }
    const QFont *BodyFont() const { return FBodyfont.get(); }

    int NrHeaderRows() const { return static_cast<int>(FHeaderRows.size()); }
    /// Resizes the header to Value rows of NrCols cells; new cells are empty.
    void SetNrHeaderRows(int Value);
    int NrRows() const { return static_cast<int>(FRows.size()); }
    int NrCols() const { return FNrCols; }
    /// Only ever grows: new cells empty, new widths 0, new alignments paRight, not multiline.
    void SetNrCols(int Value);
    void SetShowGrid(bool Value) { FShowGrid = Value; }
    /// Cell padding in centimetres.
    double CellPadVert() const { return FCellPadVert; }
    double CellPadHorz() const { return FCellPadHorz; }
    /// Fixed row heights in centimetres; 0 measures the rows.
    double HeaderRowHeight() const { return FHeaderRowHeight; }
    double BodyRowHeight() const { return FBodyRowHeight; }
    void SetBodyRowHeight(double Value) { FBodyRowHeight = Value; }

    /// Removes all rows and the four line lists; columns, fonts and options stay.
    void Clear();

    /// The cell text, empty outside the table.
    QString Cell(int ARow, int ACol) const;
    QString HeaderCell(int ARow, int ACol) const;
    /// Writes a cell; ignored outside the table.
    void SetCell(int ARow, int ACol, const QString &Value);
    /// Column settings; outside the columns a width reads 0, an alignment paLeft, multiline false.
    double ColumnWidth(int ACol) const;
    TPrintAlignment Alignment(int ACol) const;
    bool Multiline(int ACol) const;

    /// Whether line Index of the kind (slHead or slBody, slRow or slCol) is drawn.
    bool ShowLine(TShowLine HeadBody, TShowLine Rowcol, int Index) const;

private:
    using TRow = std::vector<QString>;

    std::vector<TRow> FRows;
    std::vector<TRow> FHeaderRows;
    std::vector<double> FColumnWidth;
    std::vector<TPrintAlignment> FAlignment;
    std::vector<bool> FMultiline;
    std::unique_ptr<QFont> FHeaderFont;
    std::unique_ptr<QFont> FBodyfont;
    bool FShowGrid = true;
    double FCellPadHorz = 0;
    double FCellPadVert = 0;
    QList<int> FHeadColLines;
    QList<int> FHeadRowLines;
    QList<int> FBodyColLines;
    QList<int> FBodyRowLines;
    double FHeaderRowHeight = 0;
    double FBodyRowHeight = 0;
    int FNrCols = 0;
};
