/*
 * Checks the table data model and the table printer with GoogleTest. The data tests work on
 * TPrintTableData alone; the printer tests fill such a table, print it through a TProbeJob and
 * read back the texts, lines and cursor the job logged for its pages. Some tests put a
 * TTablePrinter on a TPrintCanvas instead and read the line positions, which need a TableFits call
 * first. Expected heights come from font metrics on the reference printer, so they are in printer
 * pixels and follow whatever font is substituted for Arial.
 */
#include "printfont.h"
#include "printtabledata.h"
#include "printtestsupport.h"
#include "tableprinter.h"

#include <gtest/gtest.h>

namespace {

// Built on the first call instead of at program start, because a QFont needs the application
// object to exist. The static keeps the returned reference valid for the rest of the run.
const QFont &Arial8()
{
    static const QFont font = MakeFont("Arial", 8);
    return font;
}

// Measures on the reference printer. Metrics taken for the screen would have another resolution
// and would not match the positions the printer computes.
QFontMetrics MetricsOf(const QFont &font)
{
    return QFontMetrics(PrintFont(font), &ReferencePrinter());
}

// The standard height of an Arial 8 row without padding.
int RowHeight()
{
    // The extra pixel makes this the distance between two successive row lines; the multiline test
    // checks it against a row holding one line of text.
    return MetricsOf(Arial8()).height() + 1;
}

// A table of NrRows body rows "r0", "r1", ... under the header rows given.
void Fill(TPrintTableData &data, int NrRows, const QStringList &Header = {"Kop A", "Kop B"})
{
    data.SetColumnWidth({3.0, 3.0});
    data.SetAlignment({paLeft, paLeft});
    data.SetBodyFont(Arial8());
    // Each string becomes one header row of two cells, so the default gives two rows: "Kop A",
    // "Kop A 2" and "Kop B", "Kop B 2". The tests count the second cell to see how often a header
    // row was printed.
    for (const QString &h : Header)
        data.AddHeaderRow({h, h + QStringLiteral(" 2")});
    // Only the first cell starts with an "r", which is how RowsPerPage recognises a row. Other
    // texts the tests print must not start with that letter.
    for (int i = 0; i < NrRows; ++i)
        data.AddRow({QStringLiteral("r%1").arg(i), QStringLiteral("v%1").arg(i)});
}

// The body rows each page shows, in order.
std::vector<QStringList> RowsPerPage(const std::vector<TPageLog> &pages)
{
    std::vector<QStringList> rows;
    for (const TPageLog &page : pages) {
        QStringList found;
        for (const auto &t : page.Texts) {
            if (t.Text.startsWith(QLatin1Char('r')))
                found << t.Text;
        }
        // A page without body rows still gets an empty list, so the index in the result stays
        // equal to the page index.
        rows.push_back(found);
    }
    return rows;
}

} // namespace

TEST(PrintTableData, ColumnsOnlyGrowAndOuterCellsReadEmpty)
{
    TPrintTableData data;
    data.AddRow({"a", "b"});
    data.AddHeaderRow({"h"});
    // The header row has one cell, but the two columns set by the body row stay.
    EXPECT_EQ(data.NrCols(), 2);
    data.AddRow({"c", "d", "e"}); // widens the table; earlier rows get empty cells
    EXPECT_EQ(data.NrCols(), 3);
    EXPECT_EQ(data.Cell(0, 2), QString());
    EXPECT_EQ(data.Cell(1, 2), QStringLiteral("e"));
    EXPECT_EQ(data.HeaderCell(0, 1), QString());
    EXPECT_EQ(data.ColumnWidth(2), 0.0);
    // A column added by growth starts with width 0 and right alignment, whereas an index outside
    // the table reads as left aligned, as checked below for column 9.
    EXPECT_EQ(data.Alignment(2), paRight);
    data.SetNrCols(1); // never shrinks
    EXPECT_EQ(data.NrCols(), 3);

    // Outside the table: reads are empty or defaults, writes are ignored.
    EXPECT_EQ(data.Cell(5, 0), QString());
    EXPECT_EQ(data.Cell(0, -1), QString());
    EXPECT_EQ(data.ColumnWidth(9), 0.0);
    EXPECT_EQ(data.Alignment(9), paLeft);
    EXPECT_FALSE(data.Multiline(9));
    data.SetCell(5, 0, QStringLiteral("x"));
    data.SetCell(0, 1, QStringLiteral("B"));
    EXPECT_EQ(data.Cell(0, 1), QStringLiteral("B"));
    // The write to row 5 added no row, and header rows are not counted here.
    EXPECT_EQ(data.NrRows(), 2);

    data.SetNrHeaderRows(3);
    EXPECT_EQ(data.NrHeaderRows(), 3);
    EXPECT_EQ(data.HeaderCell(2, 2), QString());
    // Clear drops the body and header rows but keeps the columns, so the count stays 3.
    data.Clear();
    EXPECT_EQ(data.NrRows(), 0);
    EXPECT_EQ(data.NrHeaderRows(), 0);
    EXPECT_EQ(data.NrCols(), 3);
}

TEST(PrintTableData, ShowLineFollowsTheGridOrTheExplicitList)
{
    TPrintTableData data;
    Fill(data, 4, {"Kop"}); // 1 header row, 4 body rows, 2 columns
    struct Case
    {
        bool Grid;
        QList<int> BodyRows;
        int Index;
        bool Shown;
    };
    const Case cases[] = {
        {true, {}, 0, true},       {true, {}, 4, true},       {false, {}, 2, false},
        {false, {0, -1}, 0, true}, {false, {0, -1}, 4, true}, {false, {0, -1}, 2, false},
        {true, {0, -1}, 2, false}, // an explicit list overrides the grid
        {false, {-2}, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Index);
        data.SetShowGrid(c.Grid);
        // An empty list hands the decision back to the grid setting. It is set for each case
        // because the same table is reused, and a list from the previous case would otherwise stay
        // in force.
        data.SetBodyRowLines(c.BodyRows);
        EXPECT_EQ(data.ShowLine(slBody, slRow, c.Index), c.Shown);
    }
    // The other kinds keep following ShowGrid.
    data.SetShowGrid(true);
    // The body row list is still {-2} from the last case, which must not affect the columns or the
    // header.
    EXPECT_TRUE(data.ShowLine(slBody, slCol, 2));
    EXPECT_TRUE(data.ShowLine(slHead, slRow, 1));
    data.SetHeadColLines({-1});
    EXPECT_TRUE(data.ShowLine(slHead, slCol, 2));
    EXPECT_FALSE(data.ShowLine(slHead, slCol, 0));
}

TEST(TablePrinter, TooWideTableIsScaledToTheFreeWidth)
{
    TProbeJob job;
    TPrintTableData data;
    // Together 30 cm, more than the width of an A4 page, so the printer has to scale the columns
    // down.
    data.SetColumnWidth({10, 10, 10});
    data.AddRow({"a", "b", "c"});
    data.SetBodyFont(Arial8());
    TPrintCanvas canvas(job);
    TTablePrinter printer(data, canvas);
    // Called for the layout it computes, which ColLinePos returns below; the answer itself does
    // not matter here.
    printer.TableFits();
    const auto &cols = printer.ColLinePos();
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols.back(), canvas.PrintWidth() - 1);
    // Three equal columns keep equal shares after scaling. The tolerance of one pixel allows for
    // rounding to whole positions.
    EXPECT_NEAR(cols[1], (canvas.PrintWidth() - 1) / 3.0, 1.0);
    EXPECT_NEAR(cols[2], 2 * (canvas.PrintWidth() - 1) / 3.0, 1.0);
}

TEST(TablePrinter, TableWithoutBodyRowsPrintsNothing)
{
    TProbeJob job;
    job.WriteLn(QStringLiteral("voor"));
    const QPoint before = job.Cursor();
    TPrintTableData data;
    // The two header rows are present, so this also shows that a header alone is not printed.
    Fill(data, 0);
    job.PrintTable(data);
    EXPECT_EQ(job.Cursor(), before);
    const auto pages = job.Pages();
    EXPECT_EQ(pages[0].Count(QStringLiteral("Kop")), 0);
    EXPECT_TRUE(pages[0].Lines.empty());
}

TEST(TablePrinter, LongTableSplitsBetweenRowsAndRepeatsItsHeader)
{
    TProbeJob job;
    job.HeaderFooter().Header() << QStringLiteral("Paginakop");
    job.HeaderFooter().Footer() << QStringLiteral("Voet ##");
    job.WriteLn(QStringLiteral("voor de tabel"));
    TPrintTableData data;
    Fill(data, 150);
    job.PrintTable(data);
    job.WriteLn(QStringLiteral("na de tabel"));

    const auto pages = job.Pages();
    // Three pages give at least one middle page, where the table neither starts nor ends.
    ASSERT_GE(pages.size(), 3u);
    const auto rows = RowsPerPage(pages);
    // Runs on across the pages, so comparing each row with the next number finds a lost, repeated
    // or misplaced row at a page break.
    int next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const TPageLog &page = pages[p];
        EXPECT_EQ(page.Count(QStringLiteral("Paginakop")), 1);
        EXPECT_EQ(page.Count(QStringLiteral("Voet %1").arg(p + 1)), 1);
        // Must stop the test here, since front() and back() below need a page with at least one
        // row.
        ASSERT_FALSE(rows[p].isEmpty());
        // Both header rows above the part, once per page.
        EXPECT_EQ(page.Count(QStringLiteral("Kop A 2")), 1);
        EXPECT_EQ(page.Count(QStringLiteral("Kop B 2")), 1);
        const auto kop = page.Find(QStringLiteral("Kop B 2"));
        const auto first = page.Find(rows[p].front());
        EXPECT_LT(kop[0].Pos.y(), first[0].Pos.y());
        for (const QString &r : rows[p])
            EXPECT_EQ(r, QStringLiteral("r%1").arg(next++));
        // The part stays above the page's bottom limit.
        const auto last = page.Find(rows[p].back());
        EXPECT_LT(last[0].Pos.y(), job.FinishPoint().y());
    }
    EXPECT_EQ(next, 150);
    EXPECT_EQ(pages.back().Count(QStringLiteral("na de tabel")), 1);
}

TEST(TablePrinter, TableStartsOnTheNextPageWhenNoRowFitsUnderItsHeader)
{
    TProbeJob job;
    // A small font makes each text line a small step, so the loop below can stop with the page
    // nearly full instead of running past its end.
    job.Font() = Arial8();
    TPrintTableData data;
    Fill(data, 5, {"Kop"});
    job.WriteLn();
    // Fill the page until header and one row no longer fit.
    for (;;) {
        const int free = job.FinishPoint().y() - job.Cursor().y() - 3;
        // One header row and one body row take two row heights plus the closing line. The loop
        // ends as soon as less than that is free.
        if (free < 2 * RowHeight() + 1)
            break;
        job.WriteLn(QStringLiteral("tekst"));
    }
    // Makes sure the filling text itself did not spill onto page 2, which would make the page
    // check below meaningless.
    ASSERT_EQ(job.PageNumber(), 1);
    job.PrintTable(data);
    const auto rows = RowsPerPage(job.Pages());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].isEmpty());
    EXPECT_EQ(rows[1], (QStringList{"r0", "r1", "r2", "r3", "r4"}));
}

TEST(TablePrinter, RowTallerThanAPageStandsClippedOnAPageOfItsOwn)
{
    struct Case
    {
        bool TextBefore;
        std::vector<QStringList> Expected;
    };
    const Case cases[] = {
        // At the top of a page the first row goes on that page.
        {false, {{"r0"}, {"r1"}, {"r2"}}},
        // Below some text it moves to the next page first.
        {true, {{}, {"r0"}, {"r1"}, {"r2"}}},
    };
    // The page with only "tekst" shows up as the empty first list in the second case, because
    // RowsPerPage skips that text.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.TextBefore);
        TProbeJob job;
        if (c.TextBefore)
            job.WriteLn(QStringLiteral("tekst"));
        TPrintTableData data;
        Fill(data, 3, {"Kop"});
        data.SetBodyRowHeight(40); // taller than any page
        job.PrintTable(data);
        // The cursor must stop at the bottom limit even though the row's nominal height goes far
        // beyond it.
        EXPECT_LE(job.Cursor().y(), job.FinishPoint().y());
        EXPECT_EQ(RowsPerPage(job.Pages()), c.Expected);
    }
}

TEST(TablePrinter, SingleLineCellTooLongEndsWithAnEllipsis)
{
    TProbeJob job;
    TPrintTableData data;
    data.SetColumnWidth({1.5});
    data.SetAlignment({paLeft});
    data.SetBodyFont(Arial8());
    data.AddRow({QStringLiteral("Dit is een veel te lange tekst")});
    job.PrintTable(data);
    const auto pages = job.Pages();
    ASSERT_EQ(pages[0].Texts.size(), 1u);
    const QString shown = pages[0].Texts[0].Text;
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Dit")));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    // At 600 dots per inch, 1.5 / 2.54 * 600 gives 354 whole pixels. The width includes the
    // ellipsis, so the text must be cut early enough to leave room for it.
    EXPECT_LE(MetricsOf(Arial8()).horizontalAdvance(shown), 354); // 1.5 cm
}

TEST(TablePrinter, MultilineCellsWrapAtWordsAndGrowTheRow)
{
    TProbeJob job;
    TPrintTableData data;
    data.SetColumnWidth({2.0, 2.0});
    data.SetAlignment({paLeft, paLeft});
    data.SetMultiline({true, false});
    data.SetBodyFont(Arial8());
    data.AddRow({QStringLiteral("een twee drie vier vijf zes zeven acht"), QStringLiteral("x")});
    data.AddRow({QStringLiteral("Onafhankelijkheidsverklaringen"), QStringLiteral("y")});
    data.AddRow({QStringLiteral("laatste"), QStringLiteral("z")});
    TPrintCanvas canvas(job);
    TTablePrinter printer(data, canvas);
    printer.TableFits();
    const auto &rows = printer.BodyRowLinePos();
    // Three rows have four lines; the height of row i is rows[i + 1] - rows[i].
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_GT(rows[1] - rows[0], 2 * MetricsOf(Arial8()).height()); // three lines or more
    EXPECT_EQ(rows[3] - rows[2], RowHeight());

    job.PrintTable(data);
    const auto pages = job.Pages();
    const auto &texts = pages[0].Texts;
    QStringList words;
    // Starts below any position on the page so that the first line passes the comparison.
    double lastY = -1;
    int lines = 0;
    for (const auto &t : texts) {
        // Relies on the drawing order: the wrapped lines of the first cell come before the text of
        // the cell beside it.
        if (t.Text == QStringLiteral("x"))
            break;
        words << t.Text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_GT(t.Pos.y(), lastY);
        lastY = t.Pos.y();
        ++lines;
    }
    EXPECT_GE(lines, 3);
    // Joining the pieces gives back the full sentence only if the breaks fell between words and no
    // word was dropped.
    EXPECT_EQ(words.join(QLatin1Char(' ')),
              QStringLiteral("een twee drie vier vijf zes zeven acht"));
    // A word wider than the column is cut with an ellipsis instead of running out of it.
    const auto word = pages[0].Find(QStringLiteral("Onaf"));
    ASSERT_EQ(word.size(), 1u);
    EXPECT_TRUE(word[0].Text.endsWith(QChar(0x2026)));
}

TEST(TablePrinter, LinesFollowTheGridAndTheExplicitLists)
{
    {
        TProbeJob job;
        TPrintTableData data;
        Fill(data, 3);
        data.SetShowGrid(false);
        job.PrintTable(data);
        EXPECT_TRUE(job.Pages()[0].Lines.empty());
    }
    {
        // Top and bottom body lines only: the top in the first part, the bottom in the last.
        TProbeJob job;
        // 300 rows of Arial 8 (Liberation Sans) run over at least three pages.
        TPrintTableData data;
        Fill(data, 300, {"Kop"});
        data.SetShowGrid(false);
        data.SetBodyRowLines({0, -1});
        job.PrintTable(data);
        const auto pages = job.Pages();
        ASSERT_GE(pages.size(), 3u);
        EXPECT_EQ(pages.front().Lines.size(), 1u);
        for (std::size_t p = 1; p + 1 < pages.size(); ++p)
            EXPECT_TRUE(pages[p].Lines.empty());
        ASSERT_EQ(pages.back().Lines.size(), 1u);
        const auto last = pages.back().Find(QStringLiteral("r299"));
        ASSERT_EQ(last.size(), 1u);
        // The single line on the last page must lie under the last row, which tells it apart from
        // a top line repeated there.
        EXPECT_GT(pages.back().Lines[0].Line.y1(), last[0].Pos.y());
    }
    {
        // The full grid: every line of header and body, each part closed on all sides.
        TProbeJob job;
        TPrintTableData data;
        Fill(data, 3, {"Kop"});
        job.PrintTable(data);
        const auto pages = job.Pages();
        int horizontal = 0;
        int vertical = 0;
        // The conditional yields the counter itself, not a copy, so the increment reaches the
        // chosen one. A line with equal y at both ends is horizontal.
        for (const auto &l : pages[0].Lines)
            (l.Line.y1() == l.Line.y2() ? horizontal : vertical)++;
        // The lower line of the header and the upper line of the body are counted separately, even
        // where they meet.
        EXPECT_EQ(horizontal, 2 + 4); // header lines 0..1, body lines 0..3
        EXPECT_EQ(vertical, 3 + 3);   // columns 0..2, in the header and in the body
    }
}

TEST(TablePrinter, FitsAndRowsLeftMeasureAgainstTheFreeSpace)
{
    TProbeJob job;
    job.WriteLn();
    TPrintTableData small;
    Fill(small, 3, {"Kop"});
    const int free = job.FinishPoint().y() - job.Cursor().y() - 3;
    EXPECT_TRUE(job.TableFits(small));
    // The table is four rows high, one header and three body rows, plus one closing line. With
    // 1000 pixels free and rows of 100, (1000 - 401) / 100 leaves room for 5 more rows.
    EXPECT_EQ(job.TableRowsLeft(small), (free - (4 * RowHeight() + 1)) / RowHeight());

    TPrintTableData large;
    Fill(large, 200, {"Kop"});
    EXPECT_FALSE(job.TableFits(large));
    EXPECT_LT(job.TableRowsLeft(large), 0);
    EXPECT_EQ(job.PageNumber(), 1); // measuring prints nothing
}

TEST(TablePrinter, TableWithoutBodyFontTakesTheJobFont)
{
    TProbeJob job;
    job.Font() = MakeFont("Arial", 14);
    TPrintTableData data;
    data.SetColumnWidth({5});
    data.AddRow({"a"});
    job.PrintTable(data);
    // The table had no body font of its own, so printing has to store the job's font in it. The
    // pointer is checked before the next line reads through it.
    ASSERT_NE(data.BodyFont(), nullptr);
    EXPECT_EQ(data.BodyFont()->pointSize(), 14);
}
