// The turbine report: number formats, and whole reports written as PDF and read back with
// poppler's pdftotext (every label and value, page numbers, the chart), plus a few layout facts
// from recorded pages.
#include "report.h"

#include "printtestsupport.h"
#include "reportfixtures.h"

#include <QFontInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------------------------
// Poppler

QString Run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HavePoppler()
{
    for (const char *tool : {"pdftotext", "pdfinfo", "pdfimages"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

#define REQUIRE_POPPLER()                                                                          \
    if (!HavePoppler())                                                                            \
    GTEST_SKIP() << "poppler-utils are not installed"

int PageCount(const QString &pdf)
{
    for (const QString &line : Run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QString PageText(const QString &pdf, int page)
{
    const QString n = QString::number(page);
    return Run(QStringLiteral("pdftotext"), {"-f", n, "-l", n, "-layout", pdf, "-"});
}

/// The pages' text with -layout, each line trimmed and inner runs of blanks made one blank, so
/// that a table row reads "k value value".
QStringList Lines(const QString &pdf)
{
    QStringList lines;
    const QString all = Run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString line : all.split(QLatin1Char('\n'))) {
        line = line.replace(blanks, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

/// Number of images on each page, from pdfimages -list.
std::map<int, int> ImagesPerPage(const QString &pdf)
{
    std::map<int, int> images;
    const QStringList rows = Run(QStringLiteral("pdfimages"), {"-list", pdf}).split('\n');
    for (int i = 2; i < rows.size(); ++i) { // two heading lines
        const QStringList cells = rows[i].simplified().split(QLatin1Char(' '));
        if (cells.size() > 2 && cells[2] == QLatin1String("image"))
            ++images[cells[0].toInt()];
    }
    return images;
}

QString WritePdf(const QTemporaryDir &dir, const TTurbineInfo &item, const TReportOptions &options)
{
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QFile::remove(pdf);
    WriteReportPdf(pdf, item, options);
    return pdf;
}

TReportOptions Options(bool chart = false, QImage bmp = {})
{
    TReportOptions o;
    o.Texts = {QStringLiteral("左页眉 Links"), QStringLiteral("右页眉 Rechts"),
               QStringLiteral("Voet links"), QStringLiteral("1 mei 2024, 10:00 uur")};
    o.IncludeGraphs = chart;
    o.Bmp = std::move(bmp);
    o.BmpString = QStringLiteral("Lw");
    return o;
}

// Expected texts, written out independently of the report's own formatting.

/// A multiple of 1/8 as plain decimals: 101.125 → "101.125".
QString Eighths(double v)
{
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

/// A multiple of 1/8 rounded to 2 decimals with halves to even.
QString EighthsHalfEven(double v)
{
    const int whole = static_cast<int>(v);
    static const char *const fractions[] = {"", ".12", ".25", ".38", ".5", ".62", ".75", ".88"};
    return QString::number(whole) + QLatin1String(fractions[static_cast<int>((v - whole) * 8)]);
}

/// Spectrum value i of the fixtures: -(i + 1) - i/100.
QString SpectrumText(int i)
{
    QString s = QStringLiteral("-%1.%2").arg(i + 1).arg(i, 2, 10, QLatin1Char('0'));
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

class TLocaleScope
{
public:
    explicit TLocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~TLocaleScope() { QLocale::setDefault(QLocale::c()); }
};

class ReportPdf : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    QTemporaryDir Dir;
};

/// The general part, which both kinds print first.
void ExpectGeneralPart(const QStringList &lines, int bands)
{
    const QString text = lines.join(QLatin1Char('\n'));
    for (const char *expected :
         {"风力发电机摘要", "名称: 风机", "类型: V90-2MW", "制造商 Vestas 风能",
          "轴的高度 [米] : 80.5", "转子宽度 [米] 90", "切入速度 [m/s] 4", "切出速度 [m/s] 25",
          "粗糙度 0.03", "方向修正 1.25", "额外信息", "第一行备注", "Second note",
          "频率 Hz 31.5 63 125 250 500 1000 2000 4000 8000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)) ||
                    text.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << text.toStdString();
    // The date in the locale's short form, which is C's here.
    EXPECT_TRUE(lines.contains(QStringLiteral("发表日期 ") +
                               QLocale::c().toString(QDate(2024, 5, 1), QLocale::ShortFormat)));

    if (bands == 9) {
        QString row = QStringLiteral("值");
        for (int j = 0; j < 9; ++j)
            row += QLatin1Char(' ') + SpectrumText(j);
        EXPECT_TRUE(lines.contains(row)) << row.toStdString();
    } else {
        // Row r holds the lower, middle or upper band of each octave: index r + 3j.
        const QString labels[] = {QStringLiteral("低"), QStringLiteral("中间"),
                                  QStringLiteral("高")};
        for (int r = 0; r < 3; ++r) {
            QString row = labels[r] + QStringLiteral(" [dB(A)]");
            for (int j = 0; j < 9; ++j)
                row += QLatin1Char(' ') + SpectrumText(r + 3 * j);
            EXPECT_TRUE(lines.contains(row)) << row.toStdString();
        }
    }
}

/// Header and footer on every page, with the page number.
void ExpectHeaderAndFooterOnEveryPage(const QString &pdf)
{
    const int pages = PageCount(pdf);
    ASSERT_GE(pages, 1);
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const QString text = PageText(pdf, p);
        EXPECT_TRUE(text.contains(QStringLiteral("左页眉 Links"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("右页眉 Rechts")));
        EXPECT_TRUE(text.contains(QStringLiteral("Voet links")));
        EXPECT_TRUE(text.contains(QStringLiteral("1 mei 2024, 10:00 uur, blz. %1").arg(p)));
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Number formats

TEST(ReportFormat, NumbersInTheUsersLocale)
{
    struct TCase
    {
        QLocale::Language Language;
        double Value;
        const char *Float;
        const char *Float2;
    };
    const TCase cases[] = {
        {QLocale::C, 80.5, "80.5", "80.5"},
        {QLocale::C, 100, "100", "100"},
        {QLocale::C, 0.1, "0.1", "0.1"},
        {QLocale::C, -0.0, "0", "0"},
        {QLocale::C, 101.125, "101.125", "101.12"}, // half to even: down
        {QLocale::C, 101.375, "101.375", "101.38"}, // half to even: up
        {QLocale::C, 99.996, "99.996", "100"},
        {QLocale::C, -3.14159, "-3.14159", "-3.14"},
        {QLocale::C, 1234567.5, "1234567.5", "1234567.5"},
        {QLocale::German, 80.5, "80,5", "80,5"},
        {QLocale::German, 1234567.25, "1234567,25", "1234567,25"}, // no thousands separator
        {QLocale::German, 101.375, "101,375", "101,38"},
    };
    for (const TCase &c : cases) {
        TLocaleScope locale{QLocale(c.Language)};
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(ReportFloat(c.Value), QString::fromUtf8(c.Float));
        EXPECT_EQ(ReportFloat2(c.Value), QString::fromUtf8(c.Float2));
    }
    EXPECT_EQ(ReportLevel(EmptyValue), QStringLiteral("--"));
    EXPECT_EQ(ReportLevel2(EmptyValue), QStringLiteral("--"));
    EXPECT_EQ(ReportLevel2(-199.999), QStringLiteral("-200"));
}

TEST(ReportFormat, DateAndTimeWithTheLocalesMonthName)
{
    const QDateTime moment(QDate(2024, 5, 1), QTime(9, 5));
    {
        TLocaleScope locale{QLocale(QLocale::Dutch)};
        EXPECT_EQ(ReportDateTime(moment), QStringLiteral("1 mei 2024, 09:05 uur"));
    }
    {
        TLocaleScope locale{QLocale(QLocale::English)};
        EXPECT_EQ(ReportDateTime(moment), QStringLiteral("1 May 2024, 09:05 uur"));
        EXPECT_EQ(ReportDateTime(QDateTime(QDate(2023, 12, 24), QTime(17, 30))),
                  QStringLiteral("24 December 2023, 17:30 uur"));
    }
}

// ---------------------------------------------------------------------------------------------
// Whole reports as PDF

TEST_F(ReportPdf, ProductItemPrintsEveryLabelValueAndModeTable)
{
    REQUIRE_POPPLER();
    for (int bands : {9, 27}) {
        SCOPED_TRACE(bands);
        auto item = MakeProduct(bands, 3, QStringLiteral("风机"));
        const QString pdf = WritePdf(Dir, *item, Options());
        const QStringList lines = Lines(pdf);
        ExpectGeneralPart(lines, bands);
        EXPECT_TRUE(lines.contains(QStringLiteral("模式的数目: 3")));
        ExpectHeaderAndFooterOnEveryPage(pdf);

        const QString header = QStringLiteral("WS [m/s] Lw [dB(A)] 功率 Lw(80.5 [米])[dB(A)]");
        EXPECT_GE(lines.count(header), 3) << lines.join('\n').toStdString();
        for (int m = 1; m <= 3; ++m) {
            SCOPED_TRACE(m);
            EXPECT_TRUE(lines.contains(QStringLiteral("模式 %1").arg(m)))
                << lines.join('\n').toStdString();
            for (int k = 1; k <= 25; ++k) {
                // At 7 m/s both levels are empty; the power column always has a number.
                const QString row = k == 7 ? QStringLiteral("7 -- %1 --").arg(0)
                                           : QStringLiteral("%1 %2 %3 %4")
                                                 .arg(k)
                                                 .arg(Eighths(90 + m + k / 4.0))
                                                 .arg(100 * m + k)
                                                 .arg(EighthsHalfEven(100 + m + k / 8.0));
                if (k == 7)
                    EXPECT_EQ(lines.count(row), 3) << row.toStdString();
                else
                    EXPECT_TRUE(lines.contains(row)) << row.toStdString();
            }
        }
        EXPECT_FALSE(lines.contains(QStringLiteral("模式 4")));
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("图表")));
    }
}

TEST_F(ReportPdf, MeasurementItemPrintsCountsWeatherAndResults)
{
    REQUIRE_POPPLER();
    for (int bands : {9, 27}) {
        SCOPED_TRACE(bands);
        auto item = MakeMeasurement(bands, QStringLiteral("风机"));
        const QString pdf = WritePdf(Dir, *item, Options());
        const QStringList lines = Lines(pdf);
        ExpectGeneralPart(lines, bands);
        ExpectHeaderAndFooterOnEveryPage(pdf);
        for (const char *expected :
             {"测量的数目 3", "背景测量的数目 2", "气象修正", "温度 [K] 283.5", "气压 [kPa] 99.8",
              "结果", "WS [m/s] Lw(80.5 [米])[dB(A)]", "3 --"})
            EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)))
                << expected << "\n"
                << lines.join('\n').toStdString();
        for (int k = 1; k <= 25; ++k) {
            if (k == 3)
                continue;
            EXPECT_TRUE(
                lines.contains(QStringLiteral("%1 %2").arg(k).arg(EighthsHalfEven(95 + k / 8.0))))
                << k;
        }
    }
}

TEST_F(ReportPdf, ItemWithoutNotesGoesStraightOnToTheModeCount)
{
    REQUIRE_POPPLER();
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    item->Notes().clear();
    const QStringList lines = Lines(WritePdf(Dir, *item, Options()));
    const qsizetype extra = lines.indexOf(QStringLiteral("额外信息"));
    ASSERT_GE(extra, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.value(extra + 1), QStringLiteral("模式的数目: 1"));
}

TEST_F(ReportPdf, ChartOnlyWhenCheckedAndGiven)
{
    REQUIRE_POPPLER();
    struct TCase
    {
        bool Include;
        bool Bitmap;
    };
    for (const TCase c : {TCase{true, true}, TCase{true, false}, TCase{false, true}}) {
        SCOPED_TRACE(testing::Message() << "include " << c.Include << " bitmap " << c.Bitmap);
        for (int kind = 0; kind < 2; ++kind) {
            std::unique_ptr<TTurbineInfo> item;
            if (kind == 0)
                item = MakeProduct(9, 1, QStringLiteral("风机"));
            else
                item = MakeMeasurement(27, QStringLiteral("风机"));
            const QString pdf =
                WritePdf(Dir, *item, Options(c.Include, c.Bitmap ? MakeChart(600, 400) : QImage()));
            const bool expected = c.Include && c.Bitmap;
            const QStringList lines = Lines(pdf);
            EXPECT_EQ(lines.contains(QStringLiteral("图表 : Lw")), expected) << kind;
            const std::map<int, int> images = ImagesPerPage(pdf);
            if (expected) {
                // One picture, on the last page, under the last table: the chart adds no page.
                const int pages = PageCount(pdf);
                EXPECT_EQ(pages, PageCount(WritePdf(Dir, *item, Options())));
                ASSERT_EQ(images.size(), 1u) << kind;
                EXPECT_EQ(images.begin()->first, pages);
                EXPECT_EQ(images.begin()->second, 1);
            } else {
                EXPECT_TRUE(images.empty()) << kind;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Recorded pages

TEST(ReportLayout, ChartFillsTheWidthAndIsCutAtThePageBottom)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    int withoutChart = 0;
    {
        TProbeJob job;
        WriteReport(job, *item, Options(false));
        withoutChart = static_cast<int>(job.Pages().size());
    }
    // A tall chart: stretched to the free width it is far taller than what is left of the page.
    TProbeJob job;
    WriteReport(job, *item, Options(true, MakeChart(100, 400)));
    const std::vector<TPageLog> pages = job.Pages();
    ASSERT_EQ(static_cast<int>(pages.size()), withoutChart); // never moved to a new page
    const TPageLog &last = pages.back();
    ASSERT_EQ(last.Images.size(), 1u);
    const QRectF image = last.Images.front();
    const int left = job.MarginsPxl().Left;
    const int freeWidth = job.FinishPoint().x() - left - 3;
    EXPECT_EQ(image.left(), left);
    EXPECT_EQ(image.width(), freeWidth);
    EXPECT_EQ(image.height(), std::nearbyint(freeWidth * 4.0));
    EXPECT_GT(image.bottom(), job.FinishPoint().y());
    EXPECT_TRUE(last.AllText().contains(QStringLiteral("图表 : Lw")));
}

TEST(ReportLayout, MeasurementTablesFallBackToTheDefaultSansSerifFont)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeMeasurement(9, QStringLiteral("风机"));
    TProbeJob job;
    WriteReport(job, *item, Options());
    const QString sans = QFontInfo(QFont(QStringLiteral("sans-serif"))).family();
    int found = 0;
    for (const TPageLog &page : job.Pages()) {
        for (const TPageLog::Text &text : page.Find(QStringLiteral("283.5"))) {
            ++found;
            EXPECT_EQ(text.Font.families().value(0), sans);
            EXPECT_EQ(text.Font.pointSizeF(), 8);
        }
        // The rest of the report keeps the job's font.
        for (const TPageLog::Text &text : page.Find(QStringLiteral("V90-2MW")))
            EXPECT_EQ(text.Font.families().value(0),
                      QFontInfo(QFont(QStringLiteral("Arial"))).family());
    }
    EXPECT_EQ(found, 1);
}
