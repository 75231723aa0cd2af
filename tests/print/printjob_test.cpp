#include "printfont.h"
#include "printtestsupport.h"

#include <QColor>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A4 at 600 dpi: 4958 x 7017 pixels on 210 x 297 mm. The default margins (10, 20, 5, 20 mm)
// come to these pixels.
constexpr int LeftPx = 10 * 4958 / 210;   // 236
// Multiplying before dividing keeps the precision: 20 x 7017 / 297 is 472.5, cut to 472, while
// 7017 / 297 taken first would give 23 and then 460.
constexpr int TopPx = 20 * 7017 / 297;    // 472
constexpr int RightPx = 5 * 4958 / 210;   // 118
constexpr int BottomPx = 20 * 7017 / 297; // 472

// Measures as the job does, with the mapped print font on the reference device; screen metrics
// would give other pixel widths.
QFontMetrics MetricsOf(const QFont &font)
{
    return QFontMetrics(PrintFont(font), &ReferencePrinter());
}

// A text is drawn at the integer baseline top + ascent(), and the paint engine receives it at the
// font's own fractional ascent below the top: Liberation Mono, which set-up installs for
// "Courier New", has a fractional ascent at 600 dpi.
double BaselineBelow(double top, const QFont &font)
{
    // QFontMetricsF keeps the fraction of the ascent. The rounded ascent of QFontMetrics could
    // miss the 0.01 pixel tolerance of the callers.
    return top + QFontMetricsF(PrintFont(font), &ReferencePrinter()).ascent();
}

// Tests that set no font compare with this one, so it has to equal the font a new TProbeJob starts
// with. Being a local static, it is built at the first call, not during program start-up.
const QFont &Courier11()
{
    static const QFont font = MakeFont("Courier New", 11);
    return font;
}

} // namespace

TEST(PrintJob, ReferenceGeometryAndDefaultMargins)
{
    TProbeJob job;
    EXPECT_EQ(job.PageWidthPx(), 4958);
    EXPECT_EQ(job.PageHeightPx(), 7017);
    EXPECT_EQ(job.MarginsPxl(), (TRectEdges{LeftPx, TopPx, RightPx, BottomPx}));
    EXPECT_EQ(job.Cursor(), QPoint(LeftPx, TopPx));
    // The footer holds one empty block: only the 15 reserved pixels.
    EXPECT_EQ(job.FinishPoint(), QPoint(4958 - RightPx, 7017 - BottomPx - 15));
    // Asking for the geometry does not start a page, so the page number is still 0.
    EXPECT_FALSE(job.Printing());
    EXPECT_EQ(job.PageNumber(), 0);
}

TEST(PrintJob, WorldToScreenTruncatesLikeTheUnitFactors)
{
    TProbeJob job;
    struct Case
    {
        TRectEdges In;
        TWorldUnits Unit;
        TRectEdges Out;
    };
    // Left and right scale with the page width, top and bottom with its height: 3 cm is 30 x 4958
    // / 210 = 708 and 4 cm is 40 x 7017 / 297 = 945. In tenths of a millimetre, 100 x 495 / 210
    // gives 235, one less than for 10 mm. A negative edge is cut towards zero, so -236.1 becomes
    // -236.
    const Case cases[] = {
        {{10, 20, 5, 20}, wuMM, {236, 472, 118, 472}},
        {{1, 2, 3, 4}, wuCM, {236, 472, 708, 945}},
        // Trunc(4958 x 0.1) = 495 and Trunc(7017 x 0.1) = 701 lose a little precision.
        {{100, 200, 50, 0}, wuTenthMM, {235, 472, 117, 0}},
        {{-10, 0, 0, 0}, wuMM, {-236, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Unit);
        EXPECT_EQ(job.WorldToScreen(c.In, c.Unit), c.Out);
    }
}

TEST(PrintJob, WriteLnOfEmptyStringStartsPageOneWithItsHeader)
{
    TProbeJob job;
    job.HeaderFooter().Header() << QStringLiteral("Kop");
    job.WriteLn();
    EXPECT_TRUE(job.Printing());
    EXPECT_EQ(job.PageNumber(), 1);
    const int h = MetricsOf(Courier11()).height();
    EXPECT_EQ(job.CharHeight(), h);
    // One height is the header line, the other the empty line just written.
    EXPECT_EQ(job.Cursor(), QPoint(LeftPx, TopPx + h + h));

    const auto pages = job.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const auto kop = pages[0].Find(QStringLiteral("Kop"));
    ASSERT_EQ(kop.size(), 1u);
    EXPECT_NEAR(kop[0].Pos.x(), LeftPx, 0.01);
    EXPECT_NEAR(kop[0].Pos.y(), BaselineBelow(TopPx, Courier11()), 0.01);
}

TEST(PrintJob, LongTextBreaksBetweenCharactersAtTheRightLimit)
{
    TProbeJob job;
    job.Font() = MakeFont("Arial", 8);
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("wind%1 ").arg(i);
    // Write ends without a line break, so the cursor stays behind the last piece and can be
    // compared with it below.
    job.Write(text);
    const QPoint end = job.Cursor();

    const QFontMetrics fm = MetricsOf(job.Font());
    const int limit = job.FinishPoint().x();
    const auto pages = job.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const auto &texts = pages[0].Texts;
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(pages[0].AllText(), text); // nothing lost, nothing doubled
    double y = texts[0].Pos.y();
    // Holds the text not yet seen on a line; its first character is the one that had to move to
    // the next line.
    QString rest = text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(texts[i].Pos.x(), LeftPx, 0.01);
        EXPECT_NEAR(texts[i].Pos.y(), y + i * fm.height(), 0.01);
        const QString &piece = texts[i].Text;
        EXPECT_LE(LeftPx + fm.horizontalAdvance(piece), limit);
        rest.remove(0, piece.size());
        // Each line holds as much as fits: one character more would cross the limit.
        if (!rest.isEmpty()) {
            EXPECT_GT(LeftPx + fm.horizontalAdvance(piece + rest.front()), limit);
        }
    }
    // The cursor is at the top of the line, while the logged position is the baseline, so the
    // ascent is taken off again before rounding.
    EXPECT_EQ(end, QPoint(LeftPx + fm.horizontalAdvance(texts.back().Text),
                          qRound(texts.back().Pos.y() - (BaselineBelow(0, job.Font())))));
}

TEST(PrintJob, TabsJumpToTheNextStopOrTheNextLine)
{
    TProbeJob job;
    job.WriteLn();
    // Stops are multiples of this width counted from the page edge, not from the left margin.
    const int tab = 8 * MetricsOf(Courier11()).averageCharWidth();
    const int limit = job.FinishPoint().x();
    struct Case
    {
        int StartX;
        int ExpectedX; // -1: a new line
    };
    // The next stop is ((x + tab + 1) / tab) * tab in whole numbers. With a tab of 100, x = 98
    // gives 199 / 100 = 1 and stop 100, but x = 99 gives 200 / 100 = 2 and stop 200. From the last
    // stop before the limit the result lies past the limit, so the tab ends the line.
    const Case cases[] = {
        {LeftPx, ((LeftPx + tab + 1) / tab) * tab},
        {tab - 2, tab},
        {tab - 1, 2 * tab}, // one pixel before a stop jumps to the stop after it
        {tab, 2 * tab},
        {((limit / tab) - 1) * tab, (limit / tab) * tab},
        {(limit / tab) * tab, -1}, // the next stop lies beyond the right limit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.StartX);
        const int y = job.Cursor().y();
        job.SetCursorX(c.StartX);
        job.Write(QStringLiteral("\t"));
        if (c.ExpectedX < 0) {
            EXPECT_EQ(job.Cursor(), QPoint(LeftPx, y + job.CharHeight()));
        } else {
            EXPECT_EQ(job.Cursor(), QPoint(c.ExpectedX, y));
        }
        // Goes to a fresh line, so that a case does not depend on where the one before it ended.
        job.WriteLn();
    }
}

TEST(PrintJob, CarriageReturnIsDroppedAndFormFeedStartsANewPage)
{
    TProbeJob job;
    job.HeaderFooter().Header() << QStringLiteral("Kop ##");
    job.HeaderFooter().Footer() << QStringLiteral("Voet ##");
    int newPages = 0;
    job.SetOnNewPage([&] { ++newPages; });
    // The carriage return splits the line into two pieces without moving the cursor back, and the
    // form feed ends page one, so "ef" opens page two.
    job.Write(QStringLiteral("ab\rcd\fef"));
    EXPECT_EQ(job.PageNumber(), 2);
    EXPECT_EQ(newPages, 1);

    const auto pages = job.Pages();
    ASSERT_EQ(pages.size(), 2u);
    // The joined text follows the drawing order: header, body, then the footer. The "##" in both
    // holds the number of its own page.
    EXPECT_EQ(pages[0].AllText(), QStringLiteral("Kop 1abcdVoet 1"));
    EXPECT_EQ(pages[1].AllText(), QStringLiteral("Kop 2efVoet 2"));
    // "cd" continues on the same line right after "ab".
    const auto cd = pages[0].Find(QStringLiteral("cd"));
    ASSERT_EQ(cd.size(), 1u);
    EXPECT_NEAR(cd[0].Pos.x(), LeftPx + MetricsOf(Courier11()).horizontalAdvance("ab"), 0.01);
}

TEST(PrintJob, PageBreaksNumberHeadersAndFootersAndFireOnNewPage)
{
    TProbeJob job;
    job.HeaderFooter().Header() << QStringLiteral("Rapport$$## / ##");
    job.HeaderFooter().SetHeaderLine(true);
    job.HeaderFooter().Footer() << QStringLiteral("Datum$$, blz. ##");
    job.HeaderFooter().SetFooterLine(true);
    std::vector<int> firedOn;
    // The page number has already gone up when the handler runs, so the first value recorded is 2.
    job.SetOnNewPage([&] { firedOn.push_back(job.PageNumber()); });
    const int lines = 150;
    for (int i = 0; i < lines; ++i)
        job.WriteLn(QStringLiteral("regel %1").arg(i));

    const int pageCount = job.PageNumber();
    ASSERT_GE(pageCount, 3);
    std::vector<int> expected;
    for (int p = 2; p <= pageCount; ++p)
        expected.push_back(p);
    EXPECT_EQ(firedOn, expected); // page 2 and later, never page 1

    const QFontMetrics fm = MetricsOf(Courier11());
    const int limitX = job.FinishPoint().x();
    const int limitY = job.FinishPoint().y();
    const auto pages = job.Pages();
    ASSERT_EQ(static_cast<int>(pages.size()), pageCount);
    // Runs on across the pages, so a line lost, doubled or moved at a page break shows up as a
    // wrong number.
    int next = 0;
    for (int p = 0; p < pageCount; ++p) {
        SCOPED_TRACE(p);
        const TPageLog &page = pages[static_cast<std::size_t>(p)];
        const QString number = QString::number(p + 1);
        // "##" is replaced everywhere; the right part stands flush right.
        const auto right = page.Find(number + QStringLiteral(" / ") + number);
        ASSERT_EQ(right.size(), 1u);
        EXPECT_NEAR(right[0].Pos.x() + fm.horizontalAdvance(right[0].Text), limitX, 1.0);
        const auto footer = page.Find(QStringLiteral(", blz. ") + number);
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_NEAR(footer[0].Pos.y(), BaselineBelow(limitY, Courier11()), 0.01);
        // Two rules: below the header and 12 pixels above the footer text.
        ASSERT_EQ(page.Lines.size(), 2u);
        EXPECT_NEAR(page.Lines[1].Line.y1(), limitY - 12, 0.01);
        EXPECT_EQ(page.Lines[1].Width, 2);
        // The body lines follow in order and stay above the bottom limit.
        for (const auto &t : page.Texts) {
            if (!t.Text.startsWith(QStringLiteral("regel ")))
                continue;
            EXPECT_EQ(t.Text, QStringLiteral("regel %1").arg(next));
            ++next;
            // The logged position is the baseline; less the ascent and plus the height it becomes
            // the bottom of the line.
            EXPECT_LE(t.Pos.y() - fm.ascent() + fm.height(), limitY);
        }
    }
    EXPECT_EQ(next, lines);
}

TEST(PrintJob, GraphicsRegionsAreAlignedSizedAndMoveTheCursor)
{
    struct Case
    {
        TPrintAlignment Alignment;
        // Gives the left edge of the region: flush with the right limit, halfway between the left
        // margin and that limit, or at the margin.
        int ExpectedX(int width, int limit) const
        {
            switch (Alignment) {
            case paRight:
                return limit - width;
            case paCenter:
                return LeftPx + (limit - LeftPx - width) / 2;
            case paLeft:
                break;
            }
            return LeftPx;
        }
    };
    for (const Case c : {Case{paLeft}, Case{paCenter}, Case{paRight}}) {
        SCOPED_TRACE(c.Alignment);
        TProbeJob job;
        job.Write(QStringLiteral("tekst")); // not at a line start: the region takes a new line
        const int y = job.Cursor().y() + job.CharHeight();
        int w = 0;
        int h = 0;
        QPainter *canvas = job.StartGraphics(5, 2, c.Alignment, w, h);
        // Region sizes are rounded, where margins are truncated: 2 cm down the page is 472.5
        // pixels and becomes 473, while a margin of 20 mm gives 472.
        EXPECT_EQ(w, 1180); // Round(5 x 10 x 4958 / 210)
        EXPECT_EQ(h, 473);  // Round(2 x 10 x 7017 / 297)
        // The line is drawn in the region's own coordinates, so its logged place on the page shows
        // where the region's corner was put.
        canvas->drawLine(0, 0, w, 0);
        job.EndGraphics();
        // The cursor returns to the left margin below the region, whatever its alignment.
        EXPECT_EQ(job.Cursor(), QPoint(LeftPx, y + h));
        const auto pages = job.Pages();
        ASSERT_EQ(pages[0].Lines.size(), 1u);
        const QLineF line = pages[0].Lines[0].Line;
        EXPECT_NEAR(line.x1(), c.ExpectedX(w, job.FinishPoint().x()), 0.01);
        EXPECT_NEAR(line.y1(), y, 0.01);
    }
}

TEST(PrintJob, GraphicsRegionTallerThanTheFreeSpaceStartsOnANewPage)
{
    TProbeJob job;
    job.HeaderFooter().Header() << QStringLiteral("Kop");
    for (int i = 0; i < 40; ++i)
        job.WriteLn(QStringLiteral("regel"));
    const int top = TopPx + job.CharHeight(); // below the one-line header
    int w = 0;
    int h = 0;
    // Twenty centimetres are 4725 pixels, which a fresh page can hold but the space left under
    // forty lines cannot.
    job.StartGraphics(10, 20, paLeft, w, h);
    job.EndGraphics();
    EXPECT_EQ(job.PageNumber(), 2);
    EXPECT_EQ(job.Cursor().y(), top + h);

    // A region of no size takes all the rest of the page.
    job.WriteLn(QStringLiteral("regel"));
    // Taken before the region starts, because EndGraphics moves the cursor and the free space is
    // measured from here.
    const QPoint at = job.Cursor();
    job.StartGraphics(0, 0, paLeft, w, h);
    job.EndGraphics();
    // The region stays 3 pixels short of the limits in both directions.
    EXPECT_EQ(w, job.FinishPoint().x() - at.x() - 3);
    EXPECT_EQ(h, job.FinishPoint().y() - at.y() - 3);
    EXPECT_EQ(job.PageNumber(), 2);
}

TEST(PrintJob, GraphicsRegionClipsWhatIsDrawnOutsideIt)
{
    TProbeJob job;
    int w = 0;
    int h = 0;
    const QPoint at(LeftPx, TopPx);
    QPainter *canvas = job.StartGraphics(5, 5, paLeft, w, h);
    // Reaches far past all four sides of the region, so only clipping can keep the rest of the
    // page white.
    canvas->fillRect(QRect(-5000, -5000, 20000, 20000), Qt::black);
    job.EndGraphics();
    job.WriteLn(QStringLiteral("na")); // the canvas is its own again after the region
    // The job is finished before its first page is taken and rendered.
    job.FinishJob();
    const double scale = 0.1;
    const QImage image = Render(*job.GetMetaFile(0), QSize(4958, 7017), scale);
    // Takes page pixels and looks them up in the image, which is ten times smaller; a distance of
    // 30 is still 3 image pixels clear of the edge.
    const auto pixel = [&](double x, double y) {
        return QColor(image.pixel(int(x * scale), int(y * scale))).lightness();
    };
    EXPECT_LT(pixel(at.x() + w / 2, at.y() + h / 2), 50);
    EXPECT_GT(pixel(at.x() - 30, at.y() + h / 2), 200);
    EXPECT_GT(pixel(at.x() + w + 30, at.y() + h / 2), 200);
    EXPECT_GT(pixel(at.x() + w / 2, at.y() - 30), 200);
    // The text "na" is in this band too, but it is two characters wide at the left margin, far
    // short of the probe at half the width, 590 pixels in.
    EXPECT_GT(pixel(at.x() + w / 2, at.y() + h + 30), 200);
}

TEST(PrintJob, CharacterWiderThanTheTextAreaStandsAloneClippedOnItsLine)
{
    TProbeJob job;
    job.SetMargins({100, 20, 105, 20}); // about 5 mm of text width
    job.Font() = MakeFont("Arial", 72);
    // One character is put on a line even when it does not fit; otherwise the text could not
    // advance. Three W's and one x thus make four lines, with no empty line between them.
    job.WriteLn(QStringLiteral("WWW"));
    job.WriteLn(QStringLiteral("x"));
    const int h = job.CharHeight();
    const auto pages = job.Pages();
    const auto &texts = pages[0].Texts;
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].Text, i < 3 ? QStringLiteral("W") : QStringLiteral("x"));
        EXPECT_NEAR(texts[i].Pos.x(), job.MarginsPxl().Left, 0.01);
        EXPECT_NEAR(texts[i].Pos.y(), texts[0].Pos.y() + double(i) * h, 0.01);
        EXPECT_TRUE(texts[i].Clipped);
        EXPECT_LE(texts[i].Clip.right(), job.FinishPoint().x() + 1);
    }
}

TEST(PrintJob, FooterSetBeforePrintingIsReservedAboveTheBottomMargin)
{
    TProbeJob job;
    job.HeaderFooter().Footer() << QStringLiteral("een") << QStringLiteral("twee");
    job.HeaderFooter().SetFooterLine(true);
    const int h = MetricsOf(Courier11()).height();
    // Two text lines, 12 pixels for the rule above them, and the 15 pixels that are reserved even
    // for an empty footer.
    const int expected = 7017 - BottomPx - (2 * h + 12 + 15);
    job.WriteLn();
    EXPECT_EQ(job.FinishPoint().y(), expected);
    // Lines added once printing has begun are not reserved: the limit stays.
    job.HeaderFooter().Footer() << QStringLiteral("drie");
    // A new page must not work out the limit again from the third line.
    job.NewPage();
    EXPECT_EQ(job.FinishPoint().y(), expected);
}

// A line written where it no longer fits above the footer (after a region that took the rest of
// the page, as a table or a chart can end) starts the next page instead of running over the
// footer.
TEST(PrintJob, ALineThatNoLongerFitsAboveTheFooterStartsTheNextPage)
{
    TProbeJob job;
    job.HeaderFooter().Footer() << QStringLiteral("voet");
    job.WriteLn(QStringLiteral("regel"));
    int w = 0;
    int h = 0;
    job.StartGraphics(0, 0, paLeft, w, h);
    job.EndGraphics();
    ASSERT_GT(job.Cursor().y(), job.FinishPoint().y() - job.CharHeight());
    job.WriteLn(QStringLiteral("noot"));
    const auto pages = job.Pages();
    ASSERT_EQ(pages.size(), 2u);
    const auto noteOn = [](const TPageLog &page) {
        return std::count_if(page.Texts.begin(), page.Texts.end(), [](const TPageLog::Text &t) {
            return t.Text == QLatin1String("noot");
        });
    };
    EXPECT_EQ(noteOn(pages[0]), 0);
    EXPECT_EQ(noteOn(pages[1]), 1);
}

TEST(PrintJob, BuildPrintLinePadsAndCutsToTheWidths)
{
    TProbeJob job;
    const int lineWidth = job.LineWidth();
    ASSERT_GT(lineWidth, 20);
    // The first text is cut to 3 characters and the second padded with spaces to 4, which makes 7
    // in all.
    EXPECT_EQ(job.BuildPrintLine({3, 4}, {"abcdef", "x"}), QStringLiteral("abcx   "));
    // Two widths with a single text do not match, and the answer is an empty string, not a partly
    // filled line.
    EXPECT_EQ(job.BuildPrintLine({3, 4}, {"a"}), QString());
    // A width of 0 takes what is left of the line, here the line width less 5, padded with spaces.
    const QString rest = job.BuildPrintLine({5, 0}, {"links", "rest"});
    EXPECT_EQ(rest.size(), lineWidth);
    EXPECT_TRUE(rest.startsWith(QStringLiteral("linksrest ")));
}

TEST(PrintJob, MetafileJobWithoutOutputHasNoPages)
{
    TProbeJob job;
    job.FinishJob();
    // A job that wrote nothing has not started a page, so there is none to fetch and the pointer
    // is null.
    EXPECT_EQ(job.Count(), 0);
    EXPECT_EQ(job.GetMetaFile(0), nullptr);
}

TEST(PrintJob, DirectAndRecordedJobsLayOutAlike)
{
    // Declared before the job that writes into it, so the folder is removed only after that job
    // has been destroyed.
    QTemporaryDir dir;
    TPrintJob direct(dir.filePath(QStringLiteral("direct.pdf")));
    TProbeJob recorded;
    // Takes the base class, so the direct and the recorded job go through the very same calls.
    const auto run = [](TPrintJob &job) {
        std::vector<QPoint> cursors;
        job.SetMargins({20, 10, 15, 15});
        job.HeaderFooter().HeaderFont() = MakeFont("Arial", 8);
        job.HeaderFooter().Header() << QStringLiteral("风力发电机$$Corvane");
        job.Font() = MakeFont("Arial", 8);
        for (int i = 0; i < 120; ++i) {
            job.Write(QStringLiteral("风力发电机摘要 %1\t").arg(i));
            cursors.push_back(job.Cursor());
            // The row of m's grows by one each time, so the later ones are wider than the text
            // area and the comparison also covers wrapping.
            job.WriteLn(QString(i, QLatin1Char('m')));
            cursors.push_back(job.Cursor());
        }
        // Adds the page count as one more point, so that the single comparison of the lists covers
        // it too.
        cursors.emplace_back(job.PageNumber(), 0);
        return cursors;
    };
    EXPECT_EQ(run(direct), run(recorded));
}

TEST(HeaderFooter, FooterFontFollowsTheHeader)
{
    THeaderFooter hf;
    hf.HeaderFont() = MakeFont("Arial", 8);
    EXPECT_EQ(hf.FooterFont().family(), QStringLiteral("Arial"));
    hf.HeaderFont().setPointSize(14);
    EXPECT_EQ(hf.FooterFont().pointSize(), 14);
}

// The print tests measure text in the fonts set-up installs: the families a report names resolve
// to Liberation (metric-compatible), and Chinese to WenQuanYi Micro Hei. A failure here means the
// machine lacks fonts-liberation or fonts-wqy-microhei, not that the layout is wrong.
TEST(PrintFont, NamedFamiliesResolveToTheInstalledFonts)
{
    const struct
    {
        const char *Named, *Installed;
    } cases[] = {
        {"Courier New", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {CjkPrintFamily, CjkPrintFamily},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Named);
        // QFontInfo tells which font the system really uses, whereas QFont would only repeat the
        // name asked for.
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.Named))).family(),
                  QString::fromLatin1(c.Installed));
    }
    // A report font carries the Chinese family behind the Latin one.
    EXPECT_EQ(
        PrintFont(Courier11()).families(),
        (QStringList{QStringLiteral("Liberation Mono"), QString::fromLatin1(CjkPrintFamily)}));
}
