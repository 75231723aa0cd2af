// The turbine report: number formats, and whole reports written as PDF and read back with
// poppler's pdftotext (every label and value, page numbers, the chart), plus a few layout facts
// from recorded pages.
#include "filesizelimit.h"
#include "report.h"

#include "binanalysis.h"
#include "printfont.h"
#include "printtestsupport.h"
#include "recalculate.h"
#include "reportfixtures.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <set>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------------------------------------
// Poppler

QString Run(const QString &tool, const QStringList &args)
{
    // Failures come back as text in angle brackets rather than as an exception. A comparison in
    // the calling test then fails and can show the tool's error output. A tool that does not
    // start, or runs longer than 30 seconds, ends up here too.
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One missing tool is enough to skip, since the tests don't say which of the three they use.
bool HavePoppler()
{
    for (const char *tool : {"pdftotext", "pdfinfo", "pdfimages"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

// This is a macro because GTEST_SKIP returns from the function it stands in. Inside a helper
// function it would only leave the helper, and the test would run on.
#define REQUIRE_POPPLER()                                                                          \
    if (!HavePoppler())                                                                            \
    GTEST_SKIP() << "poppler-utils are not installed"

int PageCount(const QString &pdf)
{
    for (const QString &line : ::Run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Pages count from 1. Giving the same number as first and last page limits the output to that
// page.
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
    // The pattern also matches the form feed that pdftotext puts between pages. Otherwise the
    // first line of a later page would start with it and match no expected row.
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
    // Pages without a picture get no entry, so an empty map means a report without pictures.
    std::map<int, int> images;
    const QStringList rows = Run(QStringLiteral("pdfimages"), {"-list", pdf}).split('\n');
    for (int i = 2; i < rows.size(); ++i) { // two heading lines
        // The cells are page, running number and type. Only the type "image" counts, because a
        // transparent picture also has a row for its mask and would be counted twice.
        const QStringList cells = rows[i].simplified().split(QLatin1Char(' '));
        if (cells.size() > 2 && cells[2] == QLatin1String("image"))
            ++images[cells[0].toInt()];
    }
    return images;
}

// The file name is the same for each call, so a second call with the same folder replaces the
// first report. Read the first one before writing the next.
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
               QStringLiteral("Voet links"), QStringLiteral("2024年5月1日 10:00")};
    o.IncludeGraphs = chart;
    o.Bmp = std::move(bmp);
    o.BmpString = QStringLiteral("Lw");
    return o;
}

// Expected texts, written out independently of the report's own formatting.

/// A multiple of 1/8 as plain decimals: 101.125 → "101.125".
QString Eighths(double v)
{
    // Three decimals hold a multiple of 1/8 exactly. Then 80.500 becomes 80.5, and 100.000 becomes
    // "100." and finally "100"; the point stops the loop before it reaches the zeros of the whole
    // number.
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

/// An entered value as its grid shows it: one decimal at least, every decimal it has.
QString Entered(double v)
{
    const QString s = Eighths(v);
    return s.contains(QLatin1Char('.')) ? s : s + QStringLiteral(".0");
}

/// A multiple of 1/8 with two decimals, halves to even, as derived levels print.
QString EighthsFixed2(double v)
{
    const int whole = static_cast<int>(v);
    static const char *const fractions[] = {".00", ".12", ".25", ".38", ".50", ".62", ".75", ".88"};
    return QString::number(whole) + QLatin1String(fractions[static_cast<int>((v - whole) * 8)]);
}

/// Spectrum value i of the fixtures: -(i + 1) - i/100.
QString SpectrumText(int i)
{
    // The index is padded to two digits before the zeros are cut: i = 0 gives "-1.00" and then
    // "-1", i = 5 gives "-6.05", i = 10 gives "-11.10" and then "-11.1".
    QString s = QStringLiteral("-%1.%2").arg(i + 1).arg(i, 2, 10, QLatin1Char('0'));
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// Sets the default locale of the whole process for one block. The end of the block sets C and not
// the locale from before, so these scopes must not be nested.
class TLocaleScope
{
public:
    explicit TLocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~TLocaleScope() { QLocale::setDefault(QLocale::c()); }
};

// Each test gets a new folder, removed with the fixture, and starts in the C locale. The expected
// numbers can then be written with a decimal point whatever the user's settings are.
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
          "轮毂高度 [米] 80.5", "转子直径 [米] 90", "切入速度 [m/s] 4", "切出速度 [m/s] 25",
          "粗糙度 [m] 0.03", "额外信息", "第一行备注", "Second note",
          "频率 Hz 31.5 63 125 250 500 1000 2000 4000 8000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)) ||
                    text.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << text.toStdString();
    // The date in the program's language, whatever the locale.
    EXPECT_TRUE(lines.contains(QStringLiteral("输入日期 2024年5月1日"))) << text.toStdString();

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
        EXPECT_TRUE(text.contains(QStringLiteral("2024年5月1日 10:00 第 %1 页").arg(p)))
            << text.toStdString();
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
        // A damaged or hand-made catalogue may hold numbers that are none.
        {QLocale::C, std::nan(""), "--", "--"},
        {QLocale::C, HUGE_VAL, "--", "--"},
        {QLocale::German, -HUGE_VAL, "--", "--"},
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
    EXPECT_EQ(ReportLevel(std::nan("")), QStringLiteral("--"));
    EXPECT_EQ(ReportLevel2(-HUGE_VAL), QStringLiteral("--"));
}

// The Chinese program dates the same under every locale, with no Dutch or English words.
TEST(ReportFormat, DateAndTimeInChineseUnderEveryLocale)
{
    const QDateTime moment(QDate(2024, 5, 1), QTime(9, 5));
    for (const QLocale::Language language : {QLocale::Dutch, QLocale::English, QLocale::Chinese}) {
        TLocaleScope locale{QLocale(language)};
        SCOPED_TRACE(QLocale::languageToString(language).toStdString());
        EXPECT_EQ(ReportDateTime(moment), QStringLiteral("2024年5月1日 09:05"));
        EXPECT_EQ(ReportDateTime(QDateTime(QDate(2023, 12, 24), QTime(17, 30))),
                  QStringLiteral("2023年12月24日 17:30"));
        EXPECT_EQ(ReportDate(QDate(2024, 3, 15)), QStringLiteral("2024年3月15日"));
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

        // The entered tables stand at the wind speed at 10 m (the item's input type 0).
        const QString header =
            QStringLiteral("风速 [m/s] Lw (V10米) [dB(A)] 功率 (V10米) [kW] Lw(80.5 [米])[dB(A)]");
        EXPECT_GE(lines.count(header), 3) << lines.join('\n').toStdString();
        for (int m = 1; m <= 3; ++m) {
            SCOPED_TRACE(m);
            EXPECT_TRUE(lines.contains(QStringLiteral("模式 %1").arg(m)))
                << lines.join('\n').toStdString();
            for (int k = 1; k <= 25; ++k) {
                // At 7 m/s both levels are empty, and 0 kW is a power. The levels were given at
                // V10 1 .. 25 m/s, hub 1.36 .. 33.98 m/s (f = lg(80.5 / 0.03) / lg(10 / 0.03) =
                // 1.359): the level at hub 1 m/s is held, and marked.
                const QString row = k == 7 ? QStringLiteral("7 -- %1 --").arg(0)
                                           : QStringLiteral("%1 %2 %3 %4%5")
                                                 .arg(k)
                                                 .arg(Entered(90 + m + k / 4.0))
                                                 .arg(100 * m + k)
                                                 .arg(EighthsFixed2(100 + m + k / 8.0))
                                                 .arg(k == 1 ? " *" : "");
                if (k == 7)
                    EXPECT_EQ(lines.count(row), 3) << row.toStdString();
                else
                    EXPECT_TRUE(lines.contains(row)) << row.toStdString();
            }
        }
        EXPECT_FALSE(lines.contains(QStringLiteral("模式 4")));
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("图表")));
        // Each marked table has its note; ΔL belongs to measurements only.
        EXPECT_EQ(
            lines.filter(QStringLiteral("* 在数据范围（轮毂高度风速 1.36–33.98 m/s）之外")).size(),
            3)
            << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("方向修正")));
    }
}

// Each mode's table is followed by the weighted totals of the bands its hub-height Lw is spread
// to. A flat spectrum spreads Lw = 102 dB(A) (mode 1 at 8 m/s) to n bands of 102 - 10 lg n; by
// hand with the standard weightings L_WA = 102.00, and L_WC = 10 lg sum 10^((L - A + C) / 10),
// L_WZ = 10 lg sum 10^((L - A) / 10): octaves 129.24 and 132.09 dB, one-third octaves 130.32 and
// 134.01 dB, and L_WA,LF over the nine bands 25 .. 160 Hz 102 - 10 lg 3 = 97.23 dB(A). The level
// at 7 m/s is empty: no totals there.
TEST_F(ReportPdf, ProductModesPrintTheirWeightedTotals)
{
    REQUIRE_POPPLER();
    struct TCase
    {
        int Bands;
        const char *Header;
        const char *At8;
    };
    const TCase cases[] = {
        {9, "V 轮毂高度 [m/s] L_WA [dB(A)] L_WC [dB(C)] L_WZ [dB]", "8 102.00 129.24 132.09"},
        {27, "V 轮毂高度 [m/s] L_WA [dB(A)] L_WC [dB(C)] L_WZ [dB] L_WA,LF 25-160 Hz [dB(A)]",
         "8 102.00 130.32 134.01 97.23"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Bands);
        auto item = MakeProduct(c.Bands, 2, QStringLiteral("风机"));
        item->Spectrum.assign(std::size_t(c.Bands), 0.0);
        const QStringList lines = Lines(WritePdf(Dir, *item, Options()));
        EXPECT_EQ(lines.count(QString::fromUtf8(c.Header)), 2) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.At8))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^7 "))).size() == 2)
            << lines.join('\n').toStdString();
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
             {"方向修正 ΔL [dB] 1.25", "测量的数目 3", "背景测量的数目 2", "R1 斜距 [米] 0",
              "气象修正", "温度 [K] 283.5", "气压 [kPa] 99.8", "结果",
              "V 轮毂高度 [m/s] Lw 不含 ΔL [dB(A)] Lw(80.5 [米])[dB(A)] 含 ΔL", "3 -- --",
              // V10 5 .. 7 m/s at hub height, density-corrected (283.5 K, 99.8 kPa: factor
              // 0.99972): 6.79 .. 9.51 m/s.
              "* 在数据范围（轮毂高度风速 6.79–9.51 "
              "m/s）之外：保持或外推的数值，不是测量或给出的数值。"})
            EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)))
                << expected << "\n"
                << lines.join('\n').toStdString();
        // Each total without and with ΔL (1.25 dB); those outside 7 .. 9 m/s are marked.
        for (int k = 1; k <= 25; ++k) {
            if (k == 3)
                continue;
            const QString mark = k >= 7 && k <= 9 ? QString() : QStringLiteral(" *");
            EXPECT_TRUE(lines.contains(QStringLiteral("%1 %2%3 %4%3")
                                           .arg(k)
                                           .arg(EighthsFixed2(95 + k / 8.0 - 1.25))
                                           .arg(mark)
                                           .arg(EighthsFixed2(95 + k / 8.0))))
                << k << "\n"
                << lines.join('\n').toStdString();
        }
    }
}

// A band whose every measured level lies under its background has no level: the report shows
// "--" for it, names it, and says the totals lack it. Flat 60 dB in every band at R1 = 100 m is
// 105 dB per band; eight bands give 105 + 10 lg 8 = 114.03 dB.
TEST_F(ReportPdf, MissingBandIsNamedAndItsLevelIsNone)
{
    REQUIRE_POPPLER();
    TTurbineMeasurementInformation item(9);
    item.SetName(QStringLiteral("缺频带"));
    item.SetHubHeight(80);
    item.SetRoughness(0.05);
    item.SetBackgroundCorrectionType(2);
    item.DeltaLList[0].Distance = 100;
    for (const double v10 : {4.0, 5.5, 7.0, 8.5}) {
        TMeasurement point(9);
        point.V10 = v10;
        point.LwSpectrum.assign(9, 60.0);
        item.MeasurementList.push_back(point);
    }
    TBackgroundMeasurement background(9);
    background.V10 = 6;
    background.LwSpectrum.assign(9, EmptyValue);
    background.LwSpectrum[4] = 100;
    item.BackgroundList.push_back(background);
    RecalculateItem(item);
    const QStringList lines = Lines(WritePdf(Dir, item, Options()));
    const QString text = lines.join('\n');
    EXPECT_TRUE(
        lines.contains(QStringLiteral("值 -9.03 -9.03 -9.03 -9.03 -- -9.03 -9.03 -9.03 -9.03")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("缺少频带 500 Hz：")));
    EXPECT_TRUE(lines.contains(QStringLiteral("10 114.03 114.03"))) << text.toStdString();
}

// The bin analysis follows the results: the bins of a hand-made item with their marks, the legend
// of the marks, the type B components (a changed one named as the user's, the others as
// defaults) and the chart when charts are printed. Per band: bin 6.0 holds 49 and 51 dB over a
// background of 39 and 41 dB (corrected by -0.4576 to 49.6566); L_W = 49.6566 + 44.9921 +
// 10 lg 9 = 104.19 dB(A) in all, u_A = 1.00; with calibration at 0.5 dB Σ u_B² = 0.64 and u_c =
// √((1.00 / 0.9)² + (0.1 / 0.9)² + 0.64) = 1.37. Bin 7.0 holds one point of 50 dB, 4.5 dB over
// its background: "*", 48.0969 + 44.9921 + 9.5424 = 102.63, no u_A.
TEST_F(ReportPdf, MeasurementItemPrintsItsBinAnalysis)
{
    REQUIRE_POPPLER();
    TTurbineMeasurementInformation item(9);
    item.SetName(QStringLiteral("分仓"));
    item.SetHubHeight(10);
    item.SetRoughness(0.05);
    item.DeltaLList[0].Distance = 100;
    for (const auto &[v10, level] : {std::pair{5.875, 49.0}, {6.125, 51.0}, {7.0, 50.0}}) {
        TMeasurement point(9);
        point.V10 = v10;
        point.LwSpectrum.assign(9, level);
        item.MeasurementList.push_back(point);
    }
    for (const auto &[v10, level] : {std::pair{6.0, 39.0}, {6.0, 41.0}, {7.0, 45.5}}) {
        TBackgroundMeasurement background(9);
        background.V10 = v10;
        background.LwSpectrum.assign(9, level);
        item.BackgroundList.push_back(background);
    }
    TBinSettings settings;
    settings.TypeB[0].Value = 0.5;
    WriteBinSettings(item.Extension(), settings);
    RecalculateItem(item);

    for (const bool chart : {false, true}) {
        SCOPED_TRACE(chart);
        const QStringList lines = Lines(WritePdf(Dir, item, Options(chart)));
        const QString text = lines.join('\n');
        for (const char *expected :
             {"IEC 61400-11 分仓分析（风速轴 V_H：轮毂高度风速）",
              "仓中心 V_H [m/s] N 平均风速 V_H [m/s] L_W [dB(A)] u_A [dB] u_c [dB] 标记",
              "6.0 2 6.00 104.2 1.00 1.37 N<10", "7.0 1 7.00 102.6 -- -- * N<10 N<2",
              "分量 u_B [dB] 默认值 [dB] 来源", "校准 0.50 0.20 用户输入", "湍流 0.40 0.40 默认值",
              "背景 0.00 0.00 默认值"})
            EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                     << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("√(Σ u_B,i²) = 0.80 dB"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("** 相差 3 dB 或更少"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("图表 : 分仓 L_W ± u_c")), chart);
    }
}

// Directivity points whose LAeq lies less than 3 dB above their own background are named: they
// went into ΔL as measured.
TEST_F(ReportPdf, DirectivityPointsNearTheirBackgroundAreNamed)
{
    REQUIRE_POPPLER();
    auto item = MakeMeasurement(9, QStringLiteral("风机"));
    item->DeltaLList.Resize(3);
    const double points[3][3] = {{100, 55, 40}, {120, 50, 48}, {140, 47, 45.5}};
    for (std::size_t k = 0; k < 3; ++k) {
        item->DeltaLList[k].Distance = points[k][0];
        item->DeltaLList[k].LAeq = points[k][1];
        item->DeltaLList[k].BGLAeq = points[k][2];
    }
    const QString text = Lines(WritePdf(Dir, *item, Options())).join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("方向性测点 2、3 的 LAeq 比背景高不到 3 dB")))
        << text.toStdString();
}

TEST_F(ReportPdf, NumbersThatAreNoneShowAsNoValue)
{
    REQUIRE_POPPLER();
    const double nan = std::nan("");
    auto product = MakeProduct(9, 1, QStringLiteral("风机"));
    product->SetHubHeight(nan);
    product->SetRoughness(HUGE_VAL);
    product->Spectrum[0] = nan;
    TModeInfo &mode = product->ModeInformationList()[0];
    mode.Lw[5] = HUGE_VAL;
    mode.LwHubHeight[6] = nan;
    auto measurement = MakeMeasurement(9, QStringLiteral("风机"));
    measurement->SetHubHeight(-HUGE_VAL);
    measurement->SetTemp(nan);
    measurement->Lw[4] = nan;

    const QStringList productLines = Lines(WritePdf(Dir, *product, Options()));
    // Mode 1 at 5 and 6 m/s: Lw 91 + k/4, power 100 + k, at hub height 101 + k/8.
    for (const char *expected :
         {"轮毂高度 [米] --", "粗糙度 [m] --",
          "值 -- -2.01 -3.02 -4.03 -5.04 -6.05 -7.06 -8.07 -9.08",
          "风速 [m/s] Lw (V10米) [dB(A)] 功率 (V10米) [kW] Lw(-- [米])[dB(A)]",
          // Without a hub height the levels have no data range: each one is marked.
          "5 -- 105 101.62 *", "6 92.5 106 --"})
        EXPECT_TRUE(productLines.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << productLines.join('\n').toStdString();
    const QStringList measurementLines = Lines(WritePdf(Dir, *measurement, Options()));
    for (const char *expected :
         {"轮毂高度 [米] --", "温度 [K] --",
          "V 轮毂高度 [m/s] Lw 不含 ΔL [dB(A)] Lw(-- [米])[dB(A)] 含 ΔL", "4 -- --"})
        EXPECT_TRUE(measurementLines.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << measurementLines.join('\n').toStdString();
    for (const QString &text : {productLines.join('\n'), measurementLines.join('\n')}) {
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }
}

TEST_F(ReportPdf, ItemWithoutNotesGoesStraightOnToTheModeCount)
{
    REQUIRE_POPPLER();
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    // The fixture's notes must go, or their first line would follow the heading.
    item->Notes().clear();
    const QStringList lines = Lines(WritePdf(Dir, *item, Options()));
    const qsizetype extra = lines.indexOf(QStringLiteral("额外信息"));
    ASSERT_GE(extra, 0) << lines.join('\n').toStdString();
    // Lines() drops blank lines, so this checks the order of the texts and not the space between
    // them. Past the end, value() gives an empty string and the comparison fails cleanly.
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
    // The chart needs both the option and a picture. Each case with one of them missing must print
    // neither the title nor an image.
    for (const TCase c : {TCase{true, true}, TCase{true, false}, TCase{false, true}}) {
        SCOPED_TRACE(testing::Message() << "include " << c.Include << " bitmap " << c.Bitmap);
        // Both kinds of item are tried because their reports end in different tables, and the
        // chart comes after the last one.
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
                // One picture, on the last page, under the last table.
                const int pages = PageCount(pdf);
                // This has to stop the test on failure, since the next lines read the first entry
                // of the map.
                ASSERT_EQ(images.size(), 1u) << kind;
                EXPECT_EQ(images.begin()->first, pages);
                EXPECT_EQ(images.begin()->second, 1);
            } else {
                EXPECT_TRUE(images.empty()) << kind;
            }
        }
    }
}

// An unreadable file gives a marker that neither equals the old content nor starts with "%PDF-",
// so the checks fail instead of comparing two empty arrays.
QByteArray ReadAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST_F(ReportPdf, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const QString pdf = Dir.filePath(QStringLiteral("report.pdf"));
    // These are 29 × 2000 = 58,000 bytes, more than the limit set further down, so the old file
    // has to be written before the limit applies.
    const QByteArray old = QByteArray("%PDF-1.4 the previous report ").repeated(2000);
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    auto item = MakeProduct(9, 3, QStringLiteral("风机"));
    {
        // A disk that holds 16 KB of the new report.
        TFileSizeLimit full(16384);
        // Only TReportFileError is caught; another exception type leaves the block and fails the
        // test.
        try {
            WriteReportPdf(pdf, *item, Options());
            ADD_FAILURE() << "no failure reported";
        } catch (const TReportFileError &e) {
            // The error must name the file the caller asked for, not a temporary one the report
            // was being written to.
            EXPECT_EQ(e.File, pdf);
            EXPECT_FALSE(e.Reason.isEmpty());
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("无法写入文件")));
        }
    }
    EXPECT_EQ(ReadAll(pdf), old);
    // Hidden files are listed too, because a temporary file left behind may have a name that
    // starts with a dot.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});

    // With room, the report replaces the old file and keeps its permissions.
    ASSERT_TRUE(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner));
    // The limit ended with its block, so this write has room. The old file is readable by its
    // owner alone at this point, and the checks below expect the new one to be closed to group and
    // others as well.
    WriteReportPdf(pdf, *item, Options());
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF-"));
    EXPECT_NE(ReadAll(pdf), old);
    EXPECT_FALSE(QFile::permissions(pdf) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

TEST_F(ReportPdf, ANonRegularOrMissingTargetIsRefused)
{
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    // The target is the folder itself here, and a file in a folder that does not exist in the next
    // call. Neither may leave a file behind.
    EXPECT_THROW(WriteReportPdf(Dir.path(), *item, Options()), TReportFileError);
    EXPECT_THROW(WriteReportPdf(Dir.filePath(QStringLiteral("no-folder/r.pdf")), *item, Options()),
                 TReportFileError);
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ReportPdf, ANameFarLongerThanALineIsCutForThePageAndTheTitle)
{
    REQUIRE_POPPLER();
    const QString plain = WritePdf(Dir, *MakeProduct(9, 1, QStringLiteral("风机")), Options());
    const qint64 plainSize = QFileInfo(plain).size();
    // Latin without a break, Chinese with blanks, and characters outside the basic plane, whose
    // pairs of UTF-16 units must not be cut apart.
    const QString names[] = {QStringLiteral("风机") + QString(200000, QLatin1Char('n')),
                             QStringLiteral("风机 长名称 ").repeated(30000),
                             QStringLiteral("风机") +
                                 QStringLiteral("\U0001F32C").repeated(100000)};
    for (const QString &name : names) {
        SCOPED_TRACE(name.left(8).toStdString());
        auto item = MakeProduct(9, 1, name);
        TReportOptions options = Options();
        options.Texts.HeaderLeft = name;
        const QString pdf = WritePdf(Dir, *item, options);
        // No more of the name than the lines show goes into the file.
        EXPECT_LT(QFileInfo(pdf).size(), plainSize + 20000);
        QString title;
        for (const QString &line : ::Run(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
            if (line.startsWith(QStringLiteral("Title:")))
                title = line.mid(6).trimmed();
        EXPECT_TRUE(title.startsWith(name.left(20))) << title.left(40).toStdString();
        EXPECT_TRUE(title.endsWith(QChar(0x2026))) << title.right(40).toStdString();
        EXPECT_LT(title.size(), 1100);
        EXPECT_FALSE(title.contains(QChar(QChar::ReplacementCharacter)));
        const QStringList lines = Lines(pdf);
        const QStringList nameLines = lines.filter(QStringLiteral("名称: 风机"));
        ASSERT_EQ(nameLines.size(), 1) << lines.join('\n').left(2000).toStdString();
        EXPECT_TRUE(nameLines[0].endsWith(QChar(0x2026))) << nameLines[0].toStdString();
        EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("风机")))
            << lines.value(0).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("模式 1")));
    }
}

// ---------------------------------------------------------------------------------------------
// Recorded pages

/// The page's texts with the runs that one string was drawn in (a run per font: Chinese,
/// Latin, the ellipsis) joined again: a run that continues on the same baseline to the right
/// belongs to the string before it.
std::vector<TPageLog::Text> Strings(const TPageLog &Page)
{
    // A string keeps the position of its first run, since later runs add only their text. The 4
    // pixels allow for small baseline differences between fonts. Separate texts drawn from left to
    // right on one baseline are joined as well, so a whole table row can come out as one string; a
    // text drawn further left starts a new one.
    std::vector<TPageLog::Text> strings;
    for (const TPageLog::Text &run : Page.Texts) {
        if (!strings.empty() && std::abs(strings.back().Pos.y() - run.Pos.y()) < 4 &&
            run.Pos.x() > strings.back().Pos.x())
            strings.back().Text += run.Text;
        else
            strings.push_back(run);
    }
    return strings;
}

// Searches the joined strings, because a text that mixes Chinese and Latin is split over several
// runs and a search through single runs would miss it.
std::vector<TPageLog::Text> FindString(const TPageLog &Page, const QString &Part)
{
    std::vector<TPageLog::Text> found;
    for (const TPageLog::Text &text : Strings(Page))
        if (text.Text.contains(Part))
            found.push_back(text);
    return found;
}

/// A chart stand-in that draws the diagonals of its place and notes what it was given.
struct TChartProbe
{
    std::vector<QRectF> Targets;
    std::vector<QFont> Fonts;
    TReportChartPainter Painter()
    {
        // The function keeps a pointer to the probe, so the probe must live until the report has
        // been written.
        return [this](QPainter &Painter, const QRectF &Target, const QFont &Font) {
            Targets.push_back(Target);
            Fonts.push_back(Font);
            // This diagonal falls from left to right, and FindChart recognises the chart by it.
            // The second one rises and is passed over there.
            Painter.drawLine(Target.topLeft(), Target.bottomRight());
            Painter.drawLine(Target.bottomLeft(), Target.topRight());
        };
    }
};

/// The page and the rectangle the chart's diagonal covers, in page pixels.
struct TChartPlace
{
    int Page = -1;
    QRectF Rect;
};

// With y growing downwards, only a line that runs right and down matches, so horizontal and
// vertical table rules are left out. Page stays -1 when there is no chart, and the last match wins
// if there are several.
TChartPlace FindChart(const std::vector<TPageLog> &pages)
{
    TChartPlace place;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const TPageLog::Line &line : pages[p].Lines)
            if (line.Line.dx() > 0 && line.Line.dy() > 0) {
                place.Page = static_cast<int>(p);
                place.Rect = QRectF(line.Line.p1(), line.Line.p2());
            }
    return place;
}

TEST(ReportLayout, ChartHasOneSizeOnPaperAndStartsANewPageWhenItDoesNotFit)
{
    QLocale::setDefault(QLocale::c());
    // At 600 dpi this is about 236.2 pixels, so the chart should measure about 4016 × 2244 pixels.
    const double pxPerCm = ReferenceResolution / 2.54;
    // Items whose last table ends high and low on the page.
    std::vector<std::unique_ptr<TTurbineInfo>> items;
    items.push_back(MakeProduct(9, 1, QStringLiteral("风机")));
    items.push_back(MakeProduct(27, 2, QStringLiteral("风机")));
    items.push_back(MakeMeasurement(9, QStringLiteral("风机")));
    items.push_back(MakeMeasurement(27, QStringLiteral("风机")));
    int newPages = 0;
    for (const auto &item : items) {
        SCOPED_TRACE(item->SpectrumSize());
        // The same item is first written without a chart in a job of its own, to learn how many
        // pages the tables need.
        int withoutChart = 0;
        {
            TProbeJob job;
            WriteReport(job, *item, Options(false));
            withoutChart = static_cast<int>(job.Pages().size());
        }
        TChartProbe probe;
        TReportOptions options = Options(true);
        options.Chart = probe.Painter();
        TProbeJob job;
        WriteReport(job, *item, options);
        const std::vector<TPageLog> pages = job.Pages();
        const TChartPlace chart = FindChart(pages);
        ASSERT_GE(chart.Page, 0);
        // 17 cm × 9.5 cm, centred, within the page's text area.
        EXPECT_NEAR(chart.Rect.width(), 17.0 * pxPerCm, 3);
        EXPECT_NEAR(chart.Rect.height(), 9.5 * pxPerCm, 3);
        const int left = job.MarginsPxl().Left;
        // FinishPoint() is the right and bottom limit of the text area, so the middle between it
        // and the left margin is where a centred chart must lie.
        EXPECT_NEAR(chart.Rect.center().x(), (left + job.FinishPoint().x()) / 2.0, 3);
        EXPECT_LE(chart.Rect.bottom(), job.FinishPoint().y());
        // The painter gets the place in points and the report's 8 pt font.
        ASSERT_EQ(probe.Targets.size(), 1u);
        // In points the place is 17 / 2.54 × 72 = 481.9 wide and 269.3 high. The page rectangle
        // above is the same place in pixels.
        EXPECT_NEAR(probe.Targets[0].width(), 17.0 / 2.54 * 72, 0.5);
        EXPECT_NEAR(probe.Targets[0].height(), 9.5 / 2.54 * 72, 0.5);
        EXPECT_EQ(probe.Fonts[0].pointSizeF(), 8);
        // The title stands on the chart's page, just above it.
        const std::vector<TPageLog::Text> titles =
            FindString(pages[static_cast<std::size_t>(chart.Page)], QStringLiteral("图表 : Lw"));
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_LT(titles[0].Pos.y(), chart.Rect.top());
        // The title's baseline must lie within three character heights above the chart, which also
        // rules out a title left at the foot of the previous page.
        EXPECT_GT(titles[0].Pos.y(), chart.Rect.top() - 3 * job.CharHeight());
        EXPECT_EQ(chart.Page + 1, static_cast<int>(pages.size()));
        // An extra page compared with the run without a chart means that the chart did not fit
        // under the last table.
        if (static_cast<int>(pages.size()) > withoutChart)
            ++newPages;
    }
    // At least one of them had too little room left and moved the chart on.
    EXPECT_GT(newPages, 0);
    // Not all of them may move, so the items have to cover both the chart that fits and the one
    // that does not. A change to the fixtures or the layout can upset this balance.
    EXPECT_LT(newPages, static_cast<int>(items.size()));
}

TEST(ReportLayout, ChartPictureKeepsItsProportionsInTheChartsPlace)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    // The place has a ratio of 17 / 9.5 = 1.79. The first picture has 0.25 and is limited by the
    // height; the others have 2 and 20 and are limited by the width.
    for (const QSize size : {QSize(100, 400), QSize(600, 300), QSize(2000, 100)}) {
        SCOPED_TRACE(size.width());
        TProbeJob job;
        WriteReport(job, *item, Options(true, MakeChart(size.width(), size.height())));
        const std::vector<TPageLog> pages = job.Pages();
        // The chart must be on the last page and be the only image there.
        ASSERT_EQ(pages.back().Images.size(), 1u);
        const QRectF image = pages.back().Images.front();
        const double pxPerCm = ReferenceResolution / 2.54;
        EXPECT_LE(image.width(), 17.0 * pxPerCm + 2);
        EXPECT_LE(image.height(), 9.5 * pxPerCm + 2);
        EXPECT_NEAR(image.width() / image.height(), double(size.width()) / size.height(), 0.02);
        EXPECT_LE(image.bottom(), job.FinishPoint().y());
    }
}

TEST(ReportLayout, NotesTakeThePageWidthAndWrap)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    const QString distance = QStringLiteral("测量点位于风机下风向，距离塔基 130 米。");
    QString longNote;
    for (int i = 1; i <= 40; ++i)
        longNote += QStringLiteral("第%1段说明 ").arg(i);
    // The last blank has to go, because the lines are joined below with a blank between them and
    // none after the last.
    longNote = longNote.trimmed();
    item->Notes() = QStringList{distance, longNote};
    TProbeJob job;
    WriteReport(job, *item, Options());
    // Pages() returns its list by value, so the first page is copied here and not held by
    // reference.
    const TPageLog page = job.Pages().front();

    const std::vector<TPageLog::Text> found = FindString(page, distance);
    ASSERT_EQ(found.size(), 1u) << page.AllText().toStdString();
    EXPECT_EQ(found[0].Pos.x(), job.MarginsPxl().Left);
    // The long note comes out whole, over several lines from the left margin, none past the
    // right limit, and nothing is cut.
    QString joined;
    std::set<double> rows;
    // Measuring on the reference printer gives widths in the same pixels as the logged positions.
    const QFontMetrics fm(PrintFont(MakeFont(QStringLiteral("Arial"), 8)), &ReferencePrinter());
    for (const TPageLog::Text &text : Strings(page)) {
        if (!text.Text.contains(QStringLiteral("段说明")))
            continue;
        // Each line of the note has to start at the margin and, measured with the report's font,
        // end before the right limit.
        EXPECT_EQ(text.Pos.x(), job.MarginsPxl().Left);
        EXPECT_LE(text.Pos.x() + fm.horizontalAdvance(text.Text), job.FinishPoint().x());
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + text.Text;
        // The baselines are collected in a set, so its size is the number of lines the note takes.
        rows.insert(text.Pos.y());
    }
    // (Blanks are compared apart: the runs a line is drawn in need not keep them.)
    EXPECT_EQ(joined.remove(QLatin1Char(' ')), QString(longNote).remove(QLatin1Char(' ')));
    EXPECT_GE(rows.size(), 2u);
    EXPECT_FALSE(page.AllText().contains(QChar(0x2026)));
}

TEST(ReportLayout, HeaderAndFooterTextsShareTheirLine)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    // Eight characters repeated ten times give 80, too long to stand beside another text on the
    // line.
    const QString long80 = QString(QStringLiteral("左页眉很长的文字")).repeated(10);
    struct TCase
    {
        QString Left;
        QString Right;
        bool LeftCut;
        bool RightCut;
    };
    // The cases cover no cut, a cut on either side and a cut on both. The last one carries a line
    // break, a form feed and marker characters, which must not start a line or a page.
    const TCase cases[] = {
        {QStringLiteral("Links"), QStringLiteral("Rechts"), false, false},
        {long80, QStringLiteral("Rechts"), true, false},
        {QStringLiteral("Links"), long80, false, true},
        {long80, long80, true, true},
        {QStringLiteral("Links\nTwee$$##"), QStringLiteral("Rechts\fdrie"), false, false},
    };
    // Negative means not measured yet: the first case sets the height, and the later ones have to
    // match it.
    int ruleY = -1;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Left.left(10).toStdString());
        TReportOptions options = Options();
        options.Texts.HeaderLeft = c.Left;
        options.Texts.HeaderRight = c.Right;
        options.Texts.FooterLeft = c.Left;
        TProbeJob job;
        WriteReport(job, *item, options);
        const std::vector<TPageLog> pages = job.Pages();
        const TPageLog &page = pages.front();
        // Header left and right are the first two texts; they stand on one baseline without
        // overlapping, and the page keeps its header height (the rule stays where it is).
        const std::vector<TPageLog::Text> strings = Strings(page);
        ASSERT_GE(strings.size(), 2u);
        // The right text is drawn first. The left one then starts further left, so Strings() keeps
        // them apart although they share a baseline.
        const TPageLog::Text &right = strings[0];
        const TPageLog::Text &left = strings[1];
        EXPECT_NEAR(left.Pos.y(), right.Pos.y(), 3);
        const QFontMetrics fm(PrintFont(MakeFont(QStringLiteral("Arial"), 8)), &ReferencePrinter());
        EXPECT_LE(left.Pos.x() + fm.horizontalAdvance(left.Text), right.Pos.x());
        EXPECT_LE(right.Pos.x() + fm.horizontalAdvance(right.Text), job.FinishPoint().x() + 1);
        EXPECT_EQ(left.Text.endsWith(QChar(0x2026)), c.LeftCut) << left.Text.toStdString();
        // The left text loses its end, so its ellipsis comes last. The right text is cut in its
        // middle, so the ellipsis can only be looked for anywhere in it.
        EXPECT_EQ(right.Text.contains(QChar(0x2026)), c.RightCut) << right.Text.toStdString();
        const double rule = page.Lines.front().Line.y1();
        if (ruleY < 0)
            ruleY = static_cast<int>(rule);
        EXPECT_EQ(static_cast<int>(rule), ruleY);
        // Control characters and the line markers of a text do not act.
        EXPECT_EQ(pages.size(), 1u);
        EXPECT_EQ(page.Count(QStringLiteral("风力发电机摘要")), 1);
    }
}

TEST(ReportLayout, LongHeaderAndFooterTextsAreCutToTheirLine)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeProduct(9, 1, QStringLiteral("风机"));
    TReportOptions options = Options();
    const QString huge = QString(QStringLiteral("页眉 Kop ")).repeated(3000); // 21,000 characters
    options.Texts = {huge, huge, huge, huge};
    TProbeJob job;
    WriteReport(job, *item, options);
    const std::vector<TPageLog> pages = job.Pages();
    TProbeJob plain;
    WriteReport(plain, *item, Options());
    EXPECT_EQ(pages.size(), plain.Pages().size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const TPageLog::Text &text : pages[p].Texts)
            EXPECT_LT(text.Text.size(), 400);
        // The right text is cut in its middle: the page number that ends the footer stays.
        EXPECT_EQ(FindString(pages[p], QStringLiteral(" 第 %1 页").arg(p + 1)).size(), 1u);
    }
}

TEST(ReportLayout, MeasurementWithoutValidMeasurementsPrintsNoResults)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeMeasurement(9, QStringLiteral("风机"));
    for (TMeasurement &m : item->MeasurementList)
        m.V10 = 0; // no valid point: the item's results are left from before
    // The chart is both asked for and supplied, so its absence below is the report's own decision.
    TChartProbe probe;
    TReportOptions options = Options(true);
    options.Chart = probe.Painter();
    TProbeJob job;
    WriteReport(job, *item, options);
    // All pages are joined, so the checks don't depend on where the page breaks fall.
    QString all;
    for (const TPageLog &page : job.Pages())
        all += page.AllText();
    EXPECT_TRUE(all.contains(QStringLiteral("测量的数目")));
    EXPECT_TRUE(all.contains(QStringLiteral("没有有效的测量，无法得出结果。")));
    EXPECT_FALSE(all.contains(QStringLiteral("V 水平轴"))) << all.toStdString();
    // 95.12 is the fixture's result for 1 m/s, 95 + 1/8 rounded. Finding it would mean that the
    // leftover results were printed.
    EXPECT_FALSE(all.contains(QStringLiteral("95.12")));
    EXPECT_FALSE(all.contains(QStringLiteral("图表")));
    // The chart function must not even be called, as a call would leave a target here.
    EXPECT_TRUE(probe.Targets.empty());
}

TEST(ReportLayout, MeasurementTablesFallBackToTheDefaultSansSerifFont)
{
    QLocale::setDefault(QLocale::c());
    auto item = MakeMeasurement(9, QStringLiteral("风机"));
    TProbeJob job;
    WriteReport(job, *item, Options());
    // QFontInfo gives the family the system really uses for the generic name, so the comparison
    // holds on machines with different fonts.
    const QString sans = QFontInfo(QFont(QStringLiteral("sans-serif"))).family();
    int found = 0;
    for (const TPageLog &page : job.Pages()) {
        // 283.5 is the temperature, a value from the measurement tables. It is counted so that the
        // font checks cannot pass just because the text was never found.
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
