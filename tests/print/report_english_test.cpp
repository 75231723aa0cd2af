// The turbine report with the English translation installed: written as PDF and read back with
// poppler's pdftotext, every program text of the page is English and none is cut, and the texts
// the print dialog proposes are English too.
#include "programlanguage.h"
#include "report.h"
#include "resultchart.h"

#include "reportfixtures.h"

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test takes an item from the fixtures, gives it ASCII texts, has ReportText turn it into a
// PDF and back into text, and checks that text with ExpectEnglishPage. The language is installed
// once for the suite, and the fixture has no tear-down that reinstates another.
class ReportInEnglish : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InstallLanguage(TLanguage::English)); }

    // A skip here leaves out the test's body, so without pdftotext even the footer test, which
    // writes no PDF, does not run.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_TRUE(Dir.isValid());
    }

    /// The text of every page of Item's report, laid out as on the page, with the chart of View.
    QString ReportText(const TTurbineInfo &Item, int View)
    {
        TReportOptions options;
        options.Texts = {QStringLiteral("Header left"), QStringLiteral("Header right"),
                         QStringLiteral("Footer left"), QStringLiteral("Footer right")};
        options.IncludeGraphs = true;
        // Item is captured by reference, which holds because options dies with this call while
        // Item belongs to the caller.
        options.Chart = [&Item, View](QPainter &painter, const QRectF &target, const QFont &font) {
            PaintReportChart(Item, View, painter, target, font);
        };
        // This text follows "Chart:" in the chart's title, as in "Chart: Power" for pvPower.
        options.BmpString = ReportViewText(Item, View);
        const QString pdf = Dir.filePath(QStringLiteral("report.pdf"));
        // With the old file gone, a second call in one test cannot read back the pages of the
        // first.
        QFile::remove(pdf);
        WriteReportPdf(pdf, Item, options);
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
        // The marker holds none of the expected titles, so a pdftotext that fails to start, runs
        // over 30 seconds or reports an error fails the title checks.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir Dir;
};

/// An item whose own texts are all ASCII, so that any Chinese on the page is the program's.
template <typename TItem> TItem &WithAsciiData(TItem &Item)
{
    Item.SetName(QStringLiteral("North Ridge 7"));
    Item.SetManufacturer(QStringLiteral("Vestas"));
    Item.Notes() = QStringList{QStringLiteral("Measured in spring")};
    return Item;
}

void ExpectEnglishPage(const QString &Text, const QStringList &Titles)
{
    // The ranges cover CJK punctuation, ideographs and full-width forms, so a lone full-width
    // colon is found too. The Δ of the ΔL labels, U+0394, lies outside them.
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    const QRegularExpressionMatch found = chinese.match(Text);
    EXPECT_FALSE(found.hasMatch())
        << "Chinese on the page: " << found.captured().toStdString() << "\n"
        << Text.toStdString();
    // A label wider than its column would end in an ellipsis.
    EXPECT_FALSE(Text.contains(QChar(0x2026))) << Text.toStdString();
    // A title may stand anywhere within a line, but one broken over two lines is not found.
    for (const QString &title : Titles)
        EXPECT_TRUE(Text.contains(title)) << title.toStdString();
}

// Labels that product and measurement reports share. The last is the right footer text set in
// ReportText with the page number the report adds.
const QStringList GeneralTitles{
    QStringLiteral("Wind turbine summary"),
    QStringLiteral("Name:"),
    QStringLiteral("Type:"),
    QStringLiteral("Manufacturer"),
    QStringLiteral("Hub height [m]"),
    QStringLiteral("Rotor diameter [m]"),
    QStringLiteral("Date entered"),
    QStringLiteral("Cut-in wind speed [m/s]"),
    QStringLiteral("Cut-out wind speed [m/s]"),
    QStringLiteral("Roughness length [m]"),
    QStringLiteral("Additional information"),
    QStringLiteral("Number of modes:"),
    QStringLiteral("Frequency Hz"),
    QStringLiteral("Footer right, page 1"),
};

} // namespace

TEST_F(ReportInEnglish, ProductReportWithThirdOctavesAndChart)
{
    // With 27 bands the spectrum takes three rows, Lower, Middle and Upper, where 9 bands give the
    // single row "Value". The second mode accounts for "Mode 2".
    auto item = MakeProduct(27, 2, QString());
    QStringList titles = GeneralTitles;
    titles << QStringLiteral("Lower [dB(A)]") << QStringLiteral("Middle [dB(A)]")
           << QStringLiteral("Upper [dB(A)]") << QStringLiteral("Mode 2")
           << QStringLiteral("Wind speed [m/s]") << QStringLiteral("Lw (V10m) [dB(A)]")
           << QStringLiteral("Power (V10m) [kW]") << QStringLiteral("Lw(80.5 [m])[dB(A)]")
           << QStringLiteral("Chart: Power") << QStringLiteral("Power [kW]");
    ExpectEnglishPage(ReportText(WithAsciiData(*item), pvPower), titles);
}

TEST_F(ReportInEnglish, MeasurementReportWithResultsAndChart)
{
    auto item = MakeMeasurement(9, QString());
    QStringList titles = GeneralTitles;
    titles << QStringLiteral("Value") << QStringLiteral("Number of measurements")
           << QStringLiteral("Number of background measurements")
           << QStringLiteral("Meteorological correction") << QStringLiteral("Temperature [K]")
           << QStringLiteral("Air pressure [kPa]") << QStringLiteral("Results")
           << QStringLiteral("Directivity correction ΔL [dB]")
           << QStringLiteral("Lw without ΔL [dB(A)]") << QStringLiteral("with ΔL")
           << QStringLiteral("V hub [m/s]") << QStringLiteral("Chart: Total [dB(A)]")
           << QStringLiteral("Corrected Lp (V10m) [dB(A)]") << QStringLiteral("Lp at hub height")
           << QStringLiteral("Polynomial Lp");
    ExpectEnglishPage(ReportText(WithAsciiData(*item), DefaultResultView(*item)), titles);
}

TEST_F(ReportInEnglish, MeasurementReportWithoutValidMeasurements)
{
    auto item = MakeMeasurement(9, QString());
    // No point counts as valid at 0 m/s. The item is not recalculated, so it still carries its
    // earlier results, which the report must not print.
    for (TMeasurement &m : item->MeasurementList)
        m.V10 = 0;
    const QString text = ReportText(WithAsciiData(*item), DefaultResultView(*item));
    ExpectEnglishPage(
        text, {QStringLiteral("Results"), QStringLiteral("There are no valid measurements")});
    // ReportText does ask for a chart and supplies its painter, so leaving it out is the report's
    // own decision.
    EXPECT_FALSE(text.contains(QStringLiteral("Chart:")));
}

TEST_F(ReportInEnglish, ProposedFooterIsTheDateAlone)
{
    const QDateTime moment(QDate(2024, 5, 1), QTime(9, 5));
    // Under an English default locale this is "1 May 2024, 09:05". The expected text is built with
    // the default locale too, so the month's name follows it.
    EXPECT_EQ(ReportDateTime(moment),
              QLocale().toString(moment, QStringLiteral("d MMMM yyyy, hh:mm")));
}
