/*
 * Joins editor pages to their data grids: it routes finished cell edits and pastes to a page
 * callback, brackets a paste as one session edit, sizes columns from the text they hold, and words
 * the note for speeds outside a data range. The two value-column functions share one measuring
 * helper, and differ in whether the columns end up with a common width or one each. Nothing is
 * kept between calls, so widths must be worked out again after the texts, notes or fonts change.
 */
#include "pagegrid.h"

#include "appinfo.h"
#include "cataloguesession.h"
#include "datarange.h"
#include "grideditors.h"
#include "quorgrid.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>

#include <algorithm>
#include <cmath>

void ConnectDataGrid(QWidget *Page, TQuorGrid *Grid, std::function<void(int, int)> CellDone)
{
    Grid->SetOnGetAlignment([](int ACol, int ARow, Qt::Alignment &Align) {
        if (ACol >= 1 && ARow >= 1)
            Align = Qt::AlignRight | Qt::AlignVCenter;
    });
    // Both callbacks below hold a copy of this lambda, so typing and pasting take the same path.
    // It keeps Page as a plain pointer, so Page must outlive the grid's use of the callbacks.
    auto done = [Page, CellDone = std::move(CellDone)](int ACol, int ARow) {
        RunGuarded(Page, [&] { CellDone(ACol, ARow); });
    };
    Grid->SetOnEditCellDone(done);
    Grid->SetOnClipboardAfterPasteCell(
        [done](int ACol, int ARow, const QString &) { done(ACol, ARow); });
}

void GroupPastes(TCatalogueSession &Session, TQuorGrid *Grid)
{
    // The session is held by reference and must outlive these connections; with Grid as context
    // they end when the grid is destroyed. BeginEdit and EndEdit pair up only if both signals
    // arrive for a paste.
    QObject::connect(Grid, &TQuorGrid::pasteStarted, Grid, [&Session] { Session.BeginEdit(); });
    QObject::connect(Grid, &TQuorGrid::pasteFinished, Grid,
                     [&Session, Grid] { RunGuarded(Grid, [&] { Session.EndEdit(); }); });
}

int TitleColumnWidth(const TQuorGrid *Grid, int MinWidth)
{
    int width = MinWidth;
    // Counting from row 0 takes in the corner as well as the row titles.
    for (int r = 0; r < Grid->RowCount(); ++r) {
        // The corner is drawn in the column headers' font, the row titles in the row headers'.
        const QHeaderView *header =
            r < Grid->FixedRows() ? Grid->horizontalHeader() : Grid->verticalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        width = std::max(width,
                         header->fontMetrics().horizontalAdvance(Grid->Cells(0, r)) + 2 * margin);
    }
    return width;
}

namespace {

/// The fonts a grid's cells are drawn with and the margins beside their texts.
struct TCellMetrics
{
    // The fonts are captured here once, so a measuring pass builds a fresh object instead of
    // keeping one across font changes.
    explicit TCellMetrics(const TQuorGrid *Grid)
        : Margin(Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1),
          Plain(Grid->font()), Italic(ItalicOf(Grid->font()))
    {
    }
    // Font is taken by value, so the grid's own font stays upright.
    static QFont ItalicOf(QFont Font)
    {
        Font.setItalic(true);
        return Font;
    }
    int Margin;
    QFontMetricsF Plain;
    /// A noted cell's text is drawn in italics.
    QFontMetricsF Italic;
};

int ValueColumnWidth(const TQuorGrid *Grid, const TCellMetrics &Metrics, int ACol, int MinWidth)
{
    // A number's width follows its length (digits are equally wide); only the texts at most
    // one character shorter than the longest are measured.
    qsizetype longest = 0;
    for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r)
        longest = std::max(longest, Grid->Cells(ACol, r).size());
    double widest = 0;
    for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r) {
        // With a longest text of 6 characters, those of 5 and 6 are measured and one of 4 is
        // skipped (4 + 1 < 6).
        const QString text = Grid->Cells(ACol, r);
        if (text.isEmpty() || text.size() + 1 < longest)
            continue;
        const QFontMetricsF &metrics =
            Grid->CellNote(ACol, r).isEmpty() ? Metrics.Plain : Metrics.Italic;
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // Nothing was measured: the column has no data rows or only empty texts.
    if (widest <= 0)
        return MinWidth;
    // Rounding up keeps a fraction of a pixel from cutting the text: a widest text of 41.2 with
    // margin 3 gives 42 + 6 + 1 = 49.
    return std::max(MinWidth, static_cast<int>(std::ceil(widest)) + 2 * Metrics.Margin + 1);
}

} // namespace

int WidestValueColumn(const TQuorGrid *Grid, int MinWidth)
{
    const TCellMetrics metrics(Grid);
    int width = MinWidth;
    // Each result becomes the next column's minimum, which makes a running maximum: from 60,
    // columns needing 52, 71 and 65 give 60, 71, 71.
    for (int c = Grid->FixedCols(); c < Grid->ColCount(); ++c)
        width = ValueColumnWidth(Grid, metrics, c, width);
    return width;
}

void FitValueColumns(TQuorGrid *Grid, int MinWidth)
{
    const TCellMetrics metrics(Grid);
    for (int c = Grid->FixedCols(); c < Grid->ColCount(); ++c) {
        const int width = ValueColumnWidth(Grid, metrics, c, MinWidth);
        // A column that already has its width is not set again.
        if (Grid->ColWidth(c) != width)
            Grid->SetColWidth(c, width);
    }
}

QString OutsideDataNote(int Speed, const TDataRange &Range, bool Measured)
{
    if (Range.Contains(Speed))
        return {};
    // An empty range is dealt with before its limits are formatted, so the note never quotes
    // limits that do not exist.
    if (Range.Empty())
        return Measured
                   ? QCoreApplication::translate("TMeasureWindResultForm",
                                                 "没有带风速的测点：这个数值不是由测量数据得出的。")
                   : QCoreApplication::translate(
                         "TWindResultForm",
                         "这个模式没有给出数值的风速：这个数值不是由给出的数据得出的。");
    // The limits follow the default locale with two decimals, so 3.5 reads 3.50 where the decimal
    // sign is a point.
    const QString low = QLocale().toString(Range.Low, 'f', 2);
    const QString high = QLocale().toString(Range.High, 'f', 2);
    return Measured ? QCoreApplication::translate("TMeasureWindResultForm",
                                                  "轮毂高度风速 %1 m/s 在测量数据范围（%2–%3 "
                                                  "m/s）之外：保持或外推的数值，不是测量值。")
                          .arg(Speed)
                          .arg(low, high)
                    : QCoreApplication::translate("TWindResultForm",
                                                  "轮毂高度风速 %1 m/s 在给出数据的范围（%2–%3 "
                                                  "m/s）之外：保持不变的数值，不是给出的数值。")
                          .arg(Speed)
                          .arg(low, high);
}
