#include "chartpainter.h"
#include "measurementlw.h"
#include "recalculate.h"
#include "resultchart.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

/// Fonts and painting need the application object of Qt Gui, and no more.
class TGuiEnvironment : public ::testing::Environment
{
public:
    // The platform has to be chosen before the application object is constructed, since Qt reads
    // the variable at that moment. With "offscreen" the tests run without a display.
    void SetUp() override
    {
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these must outlast this function.
        static int argc = 1;
        static char name[] = "chart_test";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FApp = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Destroys the application while the program is still running normally, not during the
    // destruction of static objects.
    void TearDown() override { FApp.reset(); }

private:
    std::unique_ptr<QGuiApplication> FApp;
};

// The variable exists only so that the registration runs during static initialisation, before the
// tests start. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] const auto *const Environment =
    ::testing::AddGlobalTestEnvironment(new TGuiEnvironment);

/// The sample catalogue, every item recalculated: two product items, then two measurements.
TTurbineDatabase &Sample()
{
    // Built once, on the first call, and held by a pointer that is not deleted, so no destructor
    // runs at exit after the application object has gone.
    static TTurbineDatabase *database = [] {
        auto *d = new TTurbineDatabase;
        // ADD_FAILURE is used because the ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        if (!d->LoadFromFile(QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv")))
            ADD_FAILURE() << "the sample catalogue does not load";
        for (int i = 0; i < d->Count(); ++i)
            RecalculateItem(*d->GetItems(i));
        return d;
    }();
    return *database;
}

// The cast to a reference throws std::bad_cast if the sample's first item is of another kind, so a
// changed sample fails at once.
const TTurbineProductInformation &Product()
{
    return dynamic_cast<const TTurbineProductInformation &>(*Sample().GetItems(0));
}

// Index 2 is the first measurement, as the two product items come before it.
const TTurbineMeasurementInformation &Measurement()
{
    return dynamic_cast<const TTurbineMeasurementInformation &>(*Sample().GetItems(2));
}

} // namespace

// The modes are numbered 1 ... n everywhere: in the legend, the view texts and the report.
TEST(ResultChart, ProductViewsNumberTheModesFromOneAndLeaveEmptyValuesOut)
{
    const TTurbineProductInformation &item = Product();
    const int modes = item.ModeInformationList().Count();
    ASSERT_EQ(modes, 3);
    for (int view : {int(pvLw), int(pvPower)}) {
        const TChartData chart = ProductResultChart(item, view);
        ASSERT_EQ(static_cast<int>(chart.Series.size()), modes);
        for (int m = 0; m < modes; ++m)
            EXPECT_EQ(chart.Series[static_cast<std::size_t>(m)].Title(),
                      QStringLiteral("模式 %1").arg(m + 1));
    }
    EXPECT_EQ(ProductViewTexts(item), QStringList({"Lw", "功率", "模式  1", "模式  2", "模式  3"}));
    for (int view = 0; view < pvFirstMode + modes; ++view)
        EXPECT_EQ(ReportViewText(item, view), ProductViewTexts(item)[view]);

    // An empty level or power gets no point; the value axis has 5 % of room on either side.
    const TModeInfo &mode = item.ModeInformationList()[0];
    const TChartData lw = ProductResultChart(item, pvLw);
    const TChartData power = ProductResultChart(item, pvPower);
    int levels = 0;
    double lowest = 1e9, highest = -1e9;
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        levels += mode.LwHubHeight[v] > 0;
    for (const TQuorSeries &s : lw.Series) {
        lowest = std::min(lowest, s.MinYValue());
        highest = std::max(highest, s.MaxYValue());
    }
    EXPECT_EQ(lw.Series[0].Count(), levels);
    // The power at every hub-height speed from cut-in (3 m/s) to cut-out (25 m/s).
    EXPECT_EQ(power.Series[0].Count(), 23);
    EXPECT_EQ(power.Axis(caLeft).Title, QStringLiteral("功率 kW"));
    EXPECT_DOUBLE_EQ(lw.Axis(caLeft).Minimum, 0.95 * lowest);
    EXPECT_DOUBLE_EQ(lw.Axis(caLeft).Maximum, 1.05 * highest);

    // A mode's own view: its noise on the left axis, its power on the right.
    const TChartData single = ProductResultChart(item, pvFirstMode);
    ASSERT_EQ(single.Series.size(), std::size_t(2));
    EXPECT_EQ(single.Series[0].Title(), QStringLiteral("噪声"));
    EXPECT_EQ(single.Series[1].VerticalAxis(), caRight);
    EXPECT_TRUE(single.UsesRightAxis());
    // A view beyond the modes is the Lw view.
    EXPECT_EQ(ProductResultChart(item, pvFirstMode + modes).Series.size(), lw.Series.size());
}

TEST(ResultChart, MeasurementOpensOnTheTotalAndNamesItsViewsForTheReport)
{
    const TTurbineMeasurementInformation &item = Measurement();
    const QStringList views = MeasurementViewTexts(item);
    ASSERT_EQ(views.size(), item.SpectrumSize() + 1);
    EXPECT_EQ(views.last(), QStringLiteral("总 [dB(A)]"));
    EXPECT_EQ(DefaultResultView(item), item.SpectrumSize());
    EXPECT_EQ(ReportViewText(item, DefaultResultView(item)), QStringLiteral("总 [dB(A)]"));
    EXPECT_EQ(ReportViewText(Product(), DefaultResultView(Product())), QStringLiteral("Lw"));
    // The report numbers the modes from 1, as its tables do.
    EXPECT_EQ(ReportViewText(Product(), pvFirstMode), QStringLiteral("模式  1"));

    const TChartData total = MeasurementResultChart(item, item.SpectrumSize());
    EXPECT_EQ(total.Series.back().Title(), QStringLiteral("多项式的轮毂高度 Lp [dB(A)]"));
    EXPECT_EQ(total.Series.back().Kind(), TQuorSeries::skLine);
    // A band's chart adds the band's share of the spectrum to the sound power.
    const TChartData band = MeasurementResultChart(item, 3);
    const auto lw = [](const TChartData &c) {
        for (const TQuorSeries &s : c.Series)
            if (s.Color() == LwColor)
                return s;
        return TQuorSeries(TQuorSeries::skPoints, QString(), Qt::black);
    };
    ASSERT_GT(lw(total).Count(), 0);
    EXPECT_NEAR(lw(band).Point(0).y() - lw(total).Point(0).y(), item.Spectrum[3], 1e-9);

    // A band without a single measured level has no share in the spectrum, and no sound power:
    // it gets no point, rather than one at the total less 200 dB.
    auto copy = item.Clone();
    auto &withoutBand = dynamic_cast<TTurbineMeasurementInformation &>(*copy);
    for (TMeasurement &m : withoutBand.MeasurementList)
        m.LwSpectrum[0] = EmptyValue;
    RecalculateItem(withoutBand);
    ASSERT_EQ(BandsWithoutLevels(withoutBand), std::vector<int>{0});
    EXPECT_TRUE(lw(MeasurementResultChart(withoutBand, 0)).IsEmpty());
    EXPECT_GT(lw(MeasurementResultChart(withoutBand, 1)).Count(), 0);
}

namespace {

/// The wind speeds of the points of Series that lie outside the data.
std::vector<double> SpeedsOutside(const TQuorSeries &Series)
{
    std::vector<double> speeds;
    for (int i = 0; i < Series.Count(); ++i)
        if (Series.PointOrigin(i) == poOutside)
            speeds.push_back(Series.Point(i).x());
    return speeds;
}

std::vector<double> Speeds(int From, int To)
{
    std::vector<double> speeds;
    for (int v = From; v <= To; ++v)
        speeds.push_back(v);
    return speeds;
}

const TQuorSeries &Titled(const TChartData &Chart, const QString &Title)
{
    for (const TQuorSeries &s : Chart.Series)
        if (s.Title() == Title)
            return s;
    ADD_FAILURE() << "no series " << Title.toStdString();
    return Chart.Series.front();
}

} // namespace

// A level at a hub-height speed the item's data does not cover is held or extrapolated: its
// points are marked as outside the data in every curve that shows levels.
// The sample's CV-2000 (item 0) gives its levels against V10 from 3 m/s, at hub height (100 m,
// z0 = 0.05 m) 3 * ln(2000) / ln(200) = 4.30 m/s: the levels at 3 and 4 m/s are held. Its
// measurement (item 2) covers the hub-height speeds 6.02 ... 14.18 m/s.
TEST(ResultChart, MarksTheLevelsOutsideTheDataInEveryCurve)
{
    std::vector<double> heldProduct{3, 4};
    std::vector<double> heldMeasured = Speeds(3, 6);
    for (double v : Speeds(15, 25))
        heldMeasured.push_back(v);
    const TChartData product = ProductResultChart(Product(), pvLw);
    const TChartData mode = ProductResultChart(Product(), pvFirstMode);
    const TChartData measured = MeasurementResultChart(Measurement(), 99);
    for (const TQuorSeries &series : product.Series)
        EXPECT_EQ(SpeedsOutside(series), heldProduct) << series.Title().toStdString();
    EXPECT_EQ(SpeedsOutside(mode.Series[0]), heldProduct);
    EXPECT_EQ(SpeedsOutside(Titled(measured, QStringLiteral("轮毂高度 Lw [dB(A)]"))), heldMeasured);

    // The fitted line runs through the ends of the measured speeds, and is solid between them.
    const TQuorSeries &fit = Titled(measured, QStringLiteral("多项式的轮毂高度 Lp [dB(A)]"));
    std::vector<double> inside;
    for (int i = 0; i < fit.Count(); ++i)
        if (fit.PointOrigin(i) == poData)
            inside.push_back(fit.Point(i).x());
    ASSERT_EQ(inside.size(), 10u);
    EXPECT_NEAR(inside.front(), 6.02, 0.005);
    EXPECT_EQ(std::vector<double>(inside.begin() + 1, inside.end() - 1), Speeds(7, 14));
    EXPECT_NEAR(inside.back(), 14.18, 0.005);
    EXPECT_EQ(SpeedsOutside(fit), heldMeasured);

    // Measured points are data wherever they lie.
    for (const TQuorSeries &series : measured.Series) {
        if (series.Kind() == TQuorSeries::skPoints && series.Color() != LwColor) {
            EXPECT_FALSE(series.HasPointsOutside()) << series.Title().toStdString();
        }
    }
}

namespace {

/// The power series of a product view: the only line of the power view, the line on the right
/// axis of a single-mode view.
const TQuorSeries &PowerSeries(const TChartData &Chart)
{
    for (const TQuorSeries &s : Chart.Series)
        if (s.VerticalAxis() == caRight)
            return s;
    return Chart.Series.front();
}

} // namespace

// The power is drawn at the hub-height speed of the axis, moved there from the speeds it is
// entered at as the levels are.
TEST(ResultChart, ProductChartsPlotThePowerAtHubHeight)
{
    // The sample's CV-2000 enters its power against V10. Hub height 12 m/s is
    // V10 = 12 * ln(200) / ln(2000) = 8.3648 m/s, between 530 kW at 8 and 790 kW at 9 m/s:
    // 530 + 0.3648 * 260 = 624.8 kW (2000 kW is the power at V10 = 12 m/s).
    for (int view : {int(pvPower), int(pvFirstMode)}) {
        SCOPED_TRACE(view);
        const TQuorSeries power = PowerSeries(ProductResultChart(Product(), view));
        ASSERT_EQ(power.Count(), 23);
        EXPECT_EQ(power.Point(9).x(), 12);
        EXPECT_NEAR(power.Point(9).y(), 624.84, 0.01);
        EXPECT_FALSE(power.HasPointsOutside());
    }
    // Every product view says so on its axis.
    for (int view = 0; view < pvFirstMode + 3; ++view)
        EXPECT_EQ(ProductResultChart(Product(), view).Axis(caBottom).Title,
                  QStringLiteral("轮毂高度风速 [m/s]"));

    // Entered at hub height, 0 kW at 4 and 5 m/s: a value like any other. Below and above the
    // entered speeds the power is held, and marked so.
    TTurbineProductInformation item(9, 1);
    item.SetInputType(1);
    item.SetCutInSpeed(3);
    item.SetCutOutSpeed(12);
    TModeInfo &mode = item.ModeInformationList()[0];
    const int entered[] = {0, 0, 100, 300, 600, 900, 1200};
    for (int v = 4; v <= 10; ++v)
        mode.Power[v] = entered[v - 4];
    for (int view : {int(pvPower), int(pvFirstMode)}) {
        SCOPED_TRACE(view);
        const TQuorSeries power = PowerSeries(ProductResultChart(item, view));
        ASSERT_EQ(power.Count(), 10);
        EXPECT_EQ(power.Point(0), QPointF(3, 0));
        EXPECT_EQ(power.Point(1), QPointF(4, 0));
        EXPECT_EQ(power.Point(2), QPointF(5, 0));
        EXPECT_EQ(power.Point(9), QPointF(12, 1200));
        EXPECT_EQ(SpeedsOutside(power), std::vector<double>({3, 11, 12}));
    }
    // A power below 0 kW (the turbine's own consumption) lies within the axis too.
    mode.Power[4] = -15;
    EXPECT_LE(ProductResultChart(item, pvPower).Axis(caLeft).Minimum, -15);
    EXPECT_LE(ProductResultChart(item, pvFirstMode).Axis(caRight).Minimum, -15);
}

// Each series says which weighting its levels carry and at which wind speed they stand: the
// measured levels and their fits have the item's weighting, the sound power is A-weighted, and a
// measurement has no power, so no power axis.
TEST(ResultChart, MeasurementChartNamesTheWeightingAndTheWindSpeedOfEachSeries)
{
    struct TCase
    {
        int Item;
        QString Lp;
        QString Axis;
    };
    // Item 2 is measured A-weighted, item 3 linear.
    for (const TCase &c :
         {TCase{2, QStringLiteral("[dB(A)]"), QStringLiteral("Lp & Lw  [dB(A)]")},
          TCase{3, QStringLiteral("[dB]"), QStringLiteral("Lp [dB] & Lw [dB(A)]")}}) {
        SCOPED_TRACE(c.Item);
        const auto &item =
            dynamic_cast<const TTurbineMeasurementInformation &>(*Sample().GetItems(c.Item));
        ASSERT_EQ(item.ResultType(), c.Item == 3 ? mtLinear : mtAWeighted);
        for (int view : {0, item.SpectrumSize()}) {
            const TChartData chart = MeasurementResultChart(item, view);
            QStringList titles;
            for (const TQuorSeries &series : chart.Series)
                titles << series.Title();
            EXPECT_EQ(titles, QStringList({"修正 Lp (V10米) " + c.Lp, "背景 Lp (V10米) " + c.Lp,
                                           "轮毂高度 Lp " + c.Lp, "轮毂高度 Lw [dB(A)]",
                                           "多项式的背景 Lp (V10米) " + c.Lp,
                                           "多项式的轮毂高度 Lp " + c.Lp}));
            EXPECT_EQ(chart.Axis(caLeft).Title, c.Axis);
            EXPECT_TRUE(chart.Axis(caRight).Title.isEmpty());
            EXPECT_FALSE(chart.UsesRightAxis());
        }
    }
}

// The background's fit is drawn over the speeds of the background levels only: the sample's
// measurement has them at V10 = 3.9, 5.3, 6.7, 8.2 and 9.7 m/s.
TEST(ResultChart, BackgroundFitRunsOnlyOverTheBackgroundSpeeds)
{
    for (int view : {2, Measurement().SpectrumSize()}) {
        SCOPED_TRACE(view);
        const TChartData chart = MeasurementResultChart(Measurement(), view);
        const TQuorSeries fit = Titled(chart, QStringLiteral("多项式的背景 Lp (V10米) [dB(A)]"));
        std::vector<double> speeds;
        for (const QPointF &p : fit.Points())
            speeds.push_back(p.x());
        EXPECT_EQ(speeds, std::vector<double>({3.9, 4, 5, 6, 7, 8, 9, 9.7}));
        EXPECT_FALSE(fit.HasPointsOutside());
    }
    // A damaged file's wind speed far beyond any real one draws no line of millions of points.
    auto damaged = Measurement().Clone();
    auto &item = dynamic_cast<TTurbineMeasurementInformation &>(*damaged);
    item.BackgroundList[0].V10 = 1e7;
    RecalculateItem(item);
    const TChartData chart = MeasurementResultChart(item, item.SpectrumSize());
    EXPECT_LE(Titled(chart, QStringLiteral("多项式的背景 Lp (V10米) [dB(A)]")).Count(), 52);
}

namespace {

/// The CIELAB coordinates (D65) of an sRGB colour as a reader sees it, through Vision: a 3 x 3
/// matrix on linear RGB (the identity for normal vision).
using TVision = std::array<std::array<double, 3>, 3>;
std::array<double, 3> SeenLab(const QColor &Colour, const TVision &Vision)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double in[3] = {linear(Colour.redF()), linear(Colour.greenF()), linear(Colour.blueF())};
    double rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(Vision[i][0] * in[0] + Vision[i][1] * in[1] + Vision[i][2] * in[2], 0.0,
                            1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const QColor &A, const QColor &B, const TVision &Vision)
{
    const auto a = SeenLab(A, Vision);
    const auto b = SeenLab(B, Vision);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// Normal vision, and protanopia, deuteranopia and tritanopia as Machado, Oliveira and Fernandes
/// (2009) simulate them at full severity.
const TVision Visions[] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
};

} // namespace

// Six modes get six colours that every reader tells apart (a colour difference of at least 15
// between any two, and 30 from the white background, also for the three kinds of colour
// blindness), and six line styles, each unlike the thin dashes of the points outside the data.
TEST(ResultChart, SixModesStayApartByColourAndLineStyle)
{
    const TChartData chart = ProductResultChart(TTurbineProductInformation(9, 6), pvLw);
    ASSERT_EQ(chart.Series.size(), 6u);
    std::vector<QList<qreal>> patterns;
    for (std::size_t m = 0; m < 6; ++m) {
        const TQuorSeries &mode = chart.Series[m];
        EXPECT_EQ(mode.Color(), ModeColor(static_cast<int>(m)));
        for (const TVision &vision : Visions) {
            EXPECT_GT(Difference(mode.Color(), Qt::white, vision), 30) << m;
            for (std::size_t other = 0; other < m; ++other)
                EXPECT_GT(Difference(mode.Color(), chart.Series[other].Color(), vision), 15)
                    << m << " " << other;
        }
        const QPen inside = SeriesLinePen(mode, false);
        const QPen outside = SeriesLinePen(mode, true);
        EXPECT_NE(inside.widthF(), outside.widthF()) << m;
        EXPECT_EQ(std::count(patterns.begin(), patterns.end(), inside.dashPattern()), 0) << m;
        patterns.push_back(inside.dashPattern());
    }
    // A single mode's noise and power lines.
    for (const TVision &vision : Visions)
        EXPECT_GT(Difference(ModeLwColor, ModePowerColor, vision), 15);
}

// A measurement whose levels are all no numbers (a damaged or hand-made file) has nothing to
// draw: no point and no polynomial in any view, rather than a polynomial at 0 dB.
TEST(ResultChart, MeasurementWithoutANumberDrawsNoPointAndNoPolynomial)
{
    auto item = Measurement().Clone();
    auto &measurement = dynamic_cast<TTurbineMeasurementInformation &>(*item);
    for (TMeasurement &m : measurement.MeasurementList)
        m.LwSpectrum.assign(m.LwSpectrum.size(), std::nan(""));
    for (TBackgroundMeasurement &m : measurement.BackgroundList)
        m.LwSpectrum.assign(m.LwSpectrum.size(), HUGE_VAL);
    RecalculateItem(measurement);
    for (int view = 0; view <= measurement.SpectrumSize(); ++view) {
        SCOPED_TRACE(view);
        const TChartData chart = MeasurementResultChart(measurement, view);
        for (const TQuorSeries &series : chart.Series)
            EXPECT_TRUE(series.IsEmpty()) << series.Title().toStdString() << series.Point(0).y();
    }
}

// The points are the data and nothing else, on axes set for every item alike: the sample's
// measurement has 10 measured and 5 background points (examples/sample.json).
TEST(ResultChart, MeasurementChartDrawsOnlyItsDataOnFixedAxes)
{
    for (int view : {0, Measurement().SpectrumSize()}) {
        SCOPED_TRACE(view);
        const TChartData chart = MeasurementResultChart(Measurement(), view);
        ASSERT_EQ(chart.Series.size(), 6u);
        EXPECT_EQ(chart.Series[0].Count(), 10);
        EXPECT_EQ(chart.Series[1].Count(), 5);
        EXPECT_EQ(chart.Series[2].Count(), 10);
        for (int s = 0; s < 3; ++s)
            for (const QPointF &p : chart.Series[static_cast<std::size_t>(s)].Points())
                EXPECT_LT(p.x(), 15) << s;
        const TChartAxisRange &speeds = chart.Axis(caBottom);
        EXPECT_EQ(speeds.Minimum, 1);
        EXPECT_EQ(speeds.Maximum, 25);
        EXPECT_EQ(speeds.Increment, 1);
        const TChartAxisRange &levels = chart.Axis(caLeft);
        EXPECT_EQ(levels.Minimum, 0);
        EXPECT_EQ(levels.Maximum, 150);
        EXPECT_EQ(levels.Increment, 25);
    }
}

// Every part of the chart stays inside its rectangle and no labels run into each other, for
// the screen's sizes and the report's.
TEST(ChartLayout, EverythingFitsAndNoLabelsOverlap)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    for (const TChartData &chart :
         {ProductResultChart(Product(), pvLw), ProductResultChart(Product(), pvFirstMode),
          MeasurementResultChart(Measurement(), 99)}) {
        for (QSizeF size :
             {QSizeF(600, 300), QSizeF(300, 150), QSizeF(907, 507), QSizeF(1200, 110)}) {
            SCOPED_TRACE(
                QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
            const QRectF target(QPointF(10, 20), size);
            const TChartGeometry g = LayOutChart(chart, target, font);
            const QFontMetricsF metrics(font);
            EXPECT_TRUE(target.contains(g.Plot));
            EXPECT_GT(g.Plot.left(), target.left() + 2 * metrics.height());
            EXPECT_LT(g.Plot.bottom(), target.bottom() - 2 * metrics.height());
            EXPECT_TRUE(target.contains(g.Legend));
            EXPECT_GE(g.LegendEntryHeight, metrics.height());
            EXPECT_GE(g.Legend.left(), g.Plot.right());
            const std::vector<double> speeds = g.Ticks(caBottom);
            ASSERT_GE(speeds.size(), 2u);
            EXPECT_EQ(speeds.front(), 1.0);
            const double apart =
                g.Map({speeds[1], 0}, caLeft).x() - g.Map({speeds[0], 0}, caLeft).x();
            EXPECT_GT(apart, metrics.horizontalAdvance(QStringLiteral("25")) + 4);
            for (TChartAxis axis : {caLeft, caRight}) {
                const std::vector<double> values = g.Ticks(axis);
                if (values.size() < 2)
                    continue;
                const double gap =
                    g.Map({0, values[0]}, axis).y() - g.Map({0, values[1]}, axis).y();
                EXPECT_GT(gap, metrics.height()) << "axis " << axis;
            }
        }
    }
}

TEST(ChartPainter, DrawsTheSeriesWhereTheLayoutPutsThem)
{
    const TChartData chart = MeasurementResultChart(Measurement(), 99);
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    {
        QPainter painter(&image);
        PaintChart(painter, QRectF(image.rect()), font, chart);
    }
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::white));
    const TChartGeometry g = LayOutChart(chart, QRectF(image.rect()), font);
    for (const TQuorSeries &series : chart.Series) {
        if (series.Kind() != TQuorSeries::skPoints || series.Color() != LwColor)
            continue;
        for (int i = 0; i < series.Count(); ++i) {
            const QPoint at = g.Map(series.Point(i), caLeft).toPoint();
            EXPECT_EQ(QColor(image.pixel(at)),
                      series.PointOrigin(i) == poData ? LwColor : QColor(Qt::white))
                << series.Point(i).x();
        }
    }
    // The left axis line runs sharp down the plot's left edge.
    const int x = qRound(g.Plot.left());
    const int y = qRound(g.Plot.center().y());
    EXPECT_TRUE(QColor(image.pixel(x, y)) == QColor(Qt::black) ||
                QColor(image.pixel(x - 1, y)) == QColor(Qt::black));
}

namespace {

/// Whether a pixel is painted in (mostly) blue, against the white of the background.
bool Blue(QRgb Pixel)
{
    return qBlue(Pixel) - qRed(Pixel) > 60;
}

QImage Painted(const TChartData &Chart, QFont Font = QFont(QStringLiteral("Liberation Sans")))
{
    Font.setPixelSize(11);
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, QRectF(image.rect()), Font, Chart);
    return image;
}

} // namespace

// A held or extrapolated value must not look measured: its circle is hollow, and the line runs
// thin and dashed on every segment that reaches it, solid only between two data points.
TEST(ChartPainter, DrawsPointsOutsideTheDataHollowAndTheirSegmentsThinAndDashed)
{
    TChartData chart;
    chart.Axis(caLeft) = {0, 100, 0, QString()};
    TQuorSeries line(TQuorSeries::skLine, QStringLiteral("模式 1"), Qt::blue);
    const TPointOrigin origins[] = {poOutside, poData, poData, poData, poOutside};
    for (int i = 0; i < 5; ++i)
        line.AddXY(5 + 4 * i, 50, origins[i]);
    TQuorSeries points(TQuorSeries::skPoints, QStringLiteral("Lw"), Qt::blue);
    points.AddXY(7, 20, poData);
    points.AddXY(11, 20, poOutside);
    chart.Series = {line, points};
    const QImage image = Painted(chart);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const TChartGeometry g = LayOutChart(chart, QRectF(image.rect()), font);
    const auto at = [&](double x, double y) {
        const QPointF p = g.Map({x, y}, caLeft);
        return image.pixel(qRound(p.x()), qRound(p.y()));
    };
    // Data points are filled, the others white inside a blue ring.
    for (double x : {9, 13, 17})
        EXPECT_TRUE(Blue(at(x, 50))) << x;
    for (double x : {5, 21})
        EXPECT_EQ(QColor(at(x, 50)), QColor(Qt::white)) << x;
    EXPECT_TRUE(Blue(at(7, 20)));
    EXPECT_EQ(QColor(at(11, 20)), QColor(Qt::white));
    const QPointF ring = g.Map({11, 20}, caLeft) + QPointF(2.5, 0);
    EXPECT_TRUE(Blue(image.pixel(qRound(ring.x()), qRound(ring.y()))));

    // Along the line between the circles: unbroken between two data points, with gaps where a
    // segment reaches a point outside the data.
    const auto gaps = [&](double from, double to) {
        const int y = qRound(g.Map({from, 50}, caLeft).y());
        int white = 0;
        for (int x = qRound(g.Map({from, 50}, caLeft).x()) + 6;
             x <= qRound(g.Map({to, 50}, caLeft).x()) - 6; ++x)
            white += !Blue(image.pixel(x, y));
        return white;
    };
    EXPECT_GT(gaps(5, 9), 0);
    EXPECT_EQ(gaps(9, 13), 0);
    EXPECT_EQ(gaps(13, 17), 0);
    EXPECT_GT(gaps(17, 21), 0);

    // The pens behind it: 2 wide and solid inside, 1 wide and dashed outside.
    const QPen inside = SeriesLinePen(line, false);
    const QPen outside = SeriesLinePen(line, true);
    EXPECT_EQ(inside.widthF(), 2);
    EXPECT_EQ(inside.style(), Qt::SolidLine);
    EXPECT_EQ(outside.widthF(), 1);
    EXPECT_EQ(outside.style(), Qt::CustomDashLine);
    EXPECT_EQ(outside.color(), QColor(Qt::blue));
}

// A point's uncertainty is a bar of exactly ±error through it; a point without one has none, and
// an error that is no uncertainty is taken as none.
TEST(ChartPainter, DrawsEachPointsUncertaintyAsABar)
{
    TChartData chart;
    chart.Axis(caLeft) = {0, 100, 0, QString()};
    TQuorSeries points(TQuorSeries::skPoints, QStringLiteral("L_W"), Qt::blue);
    points.AddXY(8, 50);
    points.SetPointError(0, 20);
    points.AddXY(16, 50);
    points.AddXY(12, 50);
    points.SetPointError(2, -1);
    EXPECT_TRUE(std::isnan(points.PointError(1)));
    EXPECT_TRUE(std::isnan(points.PointError(2)));
    chart.Series = {points};
    const QImage image = Painted(chart);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const TChartGeometry g = LayOutChart(chart, QRectF(image.rect()), font);
    const auto at = [&](double x, double y) {
        const QPointF p = g.Map({x, y}, caLeft);
        return image.pixel(qRound(p.x()), qRound(p.y()));
    };
    // Inside 30 .. 70 the bar, beyond it nothing.
    for (double y : {32.0, 40.0, 60.0, 68.0})
        EXPECT_TRUE(Blue(at(8, y))) << y;
    for (double y : {25.0, 75.0}) {
        EXPECT_EQ(QColor(at(8, y)), QColor(Qt::white)) << y;
    }
    for (double x : {12.0, 16.0})
        for (double y : {40.0, 60.0})
            EXPECT_EQ(QColor(at(x, y)), QColor(Qt::white)) << x << " " << y;
}

TEST(ChartPainter, LegendExplainsThePointsOutsideTheDataOnlyWhenThereAreSome)
{
    TChartData chart;
    TQuorSeries measured(TQuorSeries::skPoints, QStringLiteral("修正 Lp"), Qt::red);
    measured.AddXY(5, 50);
    chart.Series = {measured};
    EXPECT_EQ(LegendTexts(chart), QStringList{QStringLiteral("修正 Lp")});
    TQuorSeries held(TQuorSeries::skLine, QStringLiteral("Lw"), Qt::blue);
    held.AddXY(5, 100, poData);
    held.AddXY(6, 100, poOutside);
    chart.Series.push_back(held);
    EXPECT_EQ(LegendTexts(chart), QStringList({QStringLiteral("修正 Lp"), QStringLiteral("Lw"),
                                               QStringLiteral("数据范围之外（保持或外推）")}));
    // The note gets its own row, inside the chart.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QRectF target(0, 0, 600, 300);
    const TChartGeometry g = LayOutChart(chart, target, font);
    EXPECT_GE(g.Legend.height(), 3 * g.LegendEntryHeight);
    EXPECT_TRUE(target.contains(g.Legend));
}
