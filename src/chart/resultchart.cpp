#include "resultchart.h"

#include "bandtables.h"
#include "chartpainter.h"
#include "datarange.h"
#include "decibel.h"
#include "measurementlw.h"
#include "polynomialfit.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace {

// A constant is enough here because this text is not translated; the titles below are functions so
// that the translation is looked up at each call.
const QString LwTitle = QStringLiteral("Lw  [dB(A)]");

/// The axis titles, in the language of the program when the chart is drawn.
QString PowerTitle()
{
    return QCoreApplication::translate("ResultChart", "功率 kW");
}

QString WindSpeedTitle()
{
    return QCoreApplication::translate("ResultChart", "风速 [m/s]");
}

/// The product charts show every value at the hub-height wind speed.
QString HubHeightSpeedTitle()
{
    return QCoreApplication::translate("ResultChart", "轮毂高度风速 [m/s]");
}

/// The polynomial lines never run outside the speeds a General page accepts.
constexpr int HighestSpeed = 50;

/// The smallest and largest value over the series that have points.
struct TExtremes
{
    // Starting from opposite infinities lets the first series with points replace both limits
    // without a special case. While Any is false they are still infinite and must not reach an
    // axis.
    double Minimum = std::numeric_limits<double>::infinity();
    double Maximum = -std::numeric_limits<double>::infinity();
    bool Any = false;

    void Add(const TQuorSeries &Series)
    {
        if (Series.IsEmpty())
            return;
        Any = true;
        Minimum = std::min(Minimum, Series.MinYValue());
        Maximum = std::max(Maximum, Series.MaxYValue());
    }
};

/// The value axis of a view: 5 % of room above the largest value and below the smallest, also
/// for a value below 0 (a turbine's own consumption).
void SetValueRange(TChartAxisRange &Axis, double Minimum, double Maximum)
{
    Axis.Minimum = Minimum - 0.05 * std::abs(Minimum);
    Axis.Maximum = std::max(0.0, Maximum + 0.05 * std::abs(Maximum));
}

TChartData ProductChartBase()
{
    TChartData chart;
    chart.Axis(caBottom).Title = HubHeightSpeedTitle();
    return chart;
}

/// A value of a chart at a wind speed, and whether the item's data covers that speed.
struct TPlotted
{
    double Value = 0;
    TPointOrigin Origin = poData;
};

/// The origin of a value at hub-height speed V of data that covers Range.
TPointOrigin OriginIn(const TDataRange &Range, double V)
{
    return Range.Contains(V) ? poData : poOutside;
}

/// The levels of mode Mode at the hub-height speeds that have one (none is 0 or below).
std::optional<TPlotted> ModeLevel(const TTurbineProductInformation &Item, int Mode, int V)
{
    const double lw = Item.ModeInformationList()[static_cast<std::size_t>(Mode)].LwHubHeight[V];
    if (!(lw > 0))
        return std::nullopt;
    return TPlotted{lw, OriginIn(ProductLevelRange(Item, Mode), V)};
}

/// The electrical power of mode Mode at hub-height speed V (Power, moved there from the speeds
/// it is entered at as the levels are); none where the mode has no power or the turbine does not
/// run. A power of 0 kW is a value. Beyond the entered speeds the power is held.
std::optional<TPlotted> ModePower(const TTurbineProductInformation &Item, int Mode,
                                  const TWindSpeeds &Power, int V)
{
    if (Power[V] == EmptyValue)
        return std::nullopt;
    return TPlotted{Power[V], OriginIn(ProductPowerRange(Item, Mode), V)};
}

/// One line per mode. Value gives the point of mode m at a wind speed, or none.
TChartData AllModesChart(const TTurbineProductInformation &Item, const QString &AxisTitle,
                         const std::function<std::optional<TPlotted>(int, int)> &Value)
{
    TChartData chart = ProductChartBase();
    const TModeInformationList &modes = Item.ModeInformationList();
    TExtremes extremes;
    for (int m = 0; m < modes.Count(); ++m) {
        TQuorSeries series(TQuorSeries::skLine,
                           QCoreApplication::translate("ResultChart", "模式 %1").arg(m + 1),
                           ModeColor(m));
        series.SetLineStyle(ModeLineStyle(m));
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
            if (const std::optional<TPlotted> point = Value(m, v))
                series.AddXY(v, point->Value, point->Origin);
        extremes.Add(series);
        chart.Series.push_back(std::move(series));
    }
    chart.Axis(caLeft).Title = AxisTitle;
    if (extremes.Any)
        SetValueRange(chart.Axis(caLeft), extremes.Minimum, extremes.Maximum);
    else
        chart.Axis(caLeft).Minimum = chart.Axis(caLeft).Maximum = 0;
    return chart;
}

TChartData ModeChart(const TTurbineProductInformation &Item, int ModeIndex)
{
    TChartData chart = ProductChartBase();
    // A line is drawn only when its values are not all the same (nor all empty). The two lines'
    // colours differ for every colour vision.
    TQuorSeries lw(TQuorSeries::skLine, QCoreApplication::translate("ResultChart", "噪声"),
                   ModeLwColor, caLeft);
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        if (const std::optional<TPlotted> point = ModeLevel(Item, ModeIndex, v))
            lw.AddXY(v, point->Value, point->Origin);
    if (lw.MinYValue() != lw.MaxYValue()) {
        chart.Axis(caLeft).Title = LwTitle;
        SetValueRange(chart.Axis(caLeft), lw.MinYValue(), lw.MaxYValue());
        chart.Series.push_back(std::move(lw));
    }
    // As in the power view, the power at hub height; an empty power gets no point.
    TQuorSeries power(TQuorSeries::skLine, QCoreApplication::translate("ResultChart", "功率"),
                      ModePowerColor, caRight);
    const TWindSpeeds atHub = ProductPowerAtHubHeight(Item, ModeIndex);
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        if (const std::optional<TPlotted> point = ModePower(Item, ModeIndex, atHub, v))
            power.AddXY(v, point->Value, point->Origin);
    if (power.MinYValue() != power.MaxYValue()) {
        chart.Axis(caRight).Title = PowerTitle();
        SetValueRange(chart.Axis(caRight), power.MinYValue(), power.MaxYValue());
        chart.Series.push_back(std::move(power));
    }
    return chart;
}

/// Element Index of a list of coefficient sets, or none when the list is too short.
template <typename TCoefficients>
std::span<const double> Coefficients(const std::vector<TCoefficients> &Vectors, std::size_t Index)
{
    if (Index >= Vectors.size())
        return {};
    // The span only refers to the numbers stored in Vectors, so it must not outlive that list or a
    // change to it.
    return {Vectors[Index].data(), Vectors[Index].size()};
}

/// Adds a point at Level, unless Level is no level: empty, a sentinel, or no number at all (from
/// a damaged or hand-made file, or a fit without data). Drawn, such a point would stand far below
/// the axis or at 0.
void AddLevel(TQuorSeries &Series, double X, double Level)
{
    if (Level > TDecibel::Empty)
        Series.AddXY(X, Level);
}

/// Band level Band of Levels, or the total of all bands when Band is past the last one.
double LevelOf(std::span<const double> Levels, int Band, int Bands)
{
    // With 8 bands, Band 8 gives the total and Band 7 the last band; if Levels holds only 6
    // entries, Band 7 yields EmptyValue instead of reading past the end.
    if (Band >= Bands)
        return TDecibel::Add(Levels);
    const auto i = static_cast<std::size_t>(Band);
    return i < Levels.size() ? Levels[i] : EmptyValue;
}

} // namespace

QColor ModeColor(int Mode)
{
    static const QColor colours[] = {{213, 94, 0}, {0, 114, 178},   {0, 158, 115},
                                     {0, 0, 0},    {204, 121, 167}, {230, 159, 0}};
    constexpr int count = static_cast<int>(std::size(colours));
    return colours[((Mode % count) + count) % count];
}

TLineStyle ModeLineStyle(int Mode)
{
    static const TLineStyle styles[] = {lsSolid,   lsDash,       lsDot,
                                        lsDashDot, lsDashDotDot, lsLongDashShortDash};
    constexpr int count = static_cast<int>(std::size(styles));
    return styles[((Mode % count) + count) % count];
}

QStringList ProductViewTexts(const TTurbineProductInformation &Item)
{
    QStringList items{QStringLiteral("Lw"), QCoreApplication::translate("ResultChart", "功率")};
    for (int m = 0; m < Item.ModeInformationList().Count(); ++m)
        items << QCoreApplication::translate("ResultChart", "模式  %1").arg(m + 1);
    return items;
}

TChartData ProductResultChart(const TTurbineProductInformation &Item, int View)
{
    if (View == pvPower) {
        // The power at the hub-height speeds of the axis, wherever it was entered; an empty power
        // (-200) gets no point: it would stretch the axis down to -200 kW.
        std::vector<TWindSpeeds> atHub;
        for (int m = 0; m < Item.ModeInformationList().Count(); ++m)
            atHub.push_back(ProductPowerAtHubHeight(Item, m));
        return AllModesChart(Item, PowerTitle(), [&](int m, int v) {
            return ModePower(Item, m, atHub[static_cast<std::size_t>(m)], v);
        });
    }
    const int mode = View - pvFirstMode;
    if (mode >= 0 && mode < Item.ModeInformationList().Count())
        return ModeChart(Item, mode);
    return AllModesChart(Item, LwTitle, [&Item](int m, int v) { return ModeLevel(Item, m, v); });
}

QStringList MeasurementViewTexts(const TTurbineMeasurementInformation &Item)
{
    QStringList items;
    const int bands = Item.SpectrumSize();
    const auto centres = BandCentres(bands);
    QLocale locale;
    // A centre of 1000 reads "1000 Hz" under every locale, without a separator. The 'g' format
    // adds no trailing zeros, so 63 stays "63" while 31.5 keeps its decimal.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int b = 0; b < bands && b < static_cast<int>(centres.size()); ++b)
        items << locale.toString(centres[static_cast<std::size_t>(b)], 'g', 15) +
                     QStringLiteral(" Hz");
    items << QCoreApplication::translate("ResultChart", "总 [dB(A)]");
    return items;
}

TChartData MeasurementResultChart(const TTurbineMeasurementInformation &Item, int Band)
{
    // The measured levels (corrected, background, at hub height) and their fits carry the
    // item's weighting; the sound power is A-weighted also for linear measurements.
    const bool linear = Item.ResultType() == mtLinear;
    const QString lpUnit = linear ? QStringLiteral("[dB]") : QStringLiteral("[dB(A)]");
    const QString lwUnit = QStringLiteral("[dB(A)]");
    // Fixed axes, the same for every item and band: the wind speeds 1 .. 25 m/s, the levels
    // 0 .. 150 dB.
    TChartData chart;
    chart.Axis(caBottom) = {TWindSpeeds::First, TWindSpeeds::Last, 1, WindSpeedTitle()};
    chart.Axis(caLeft) = {0, 150, 25,
                          linear
                              ? QStringLiteral("Lp ") + lpUnit + QStringLiteral(" & Lw ") + lwUnit
                              : QStringLiteral("Lp & Lw  ") + lwUnit};

    const int bands = Item.SpectrumSize();
    if (Band < 0)
        Band = bands;
    const bool total = Band >= bands;
    const auto index = static_cast<std::size_t>(total ? bands : Band);
    const double f = LogLawFactor(Item.HubHeight(), Item.Roughness());
    const bool haveFactor = std::isfinite(f) && f > 0;
    const bool haveBackground = Item.NrOfValidBackgroundMeasurements() > 0;
    auto points = [](const QString &Title, const QString &Unit, const QColor &Color) {
        return TQuorSeries(TQuorSeries::skPoints, Title + QStringLiteral(" ") + Unit, Color);
    };
    auto line = [](const QString &Title, const QString &Unit, const QColor &Color) {
        return TQuorSeries(TQuorSeries::skLine, Title + QStringLiteral(" ") + Unit, Color);
    };

    // The corrected and the background levels stand at the 10 m wind speed they were measured
    // at, the others at hub height.
    TQuorSeries corrected = points(QCoreApplication::translate("ResultChart", "修正 Lp (V10米)"),
                                   lpUnit, CorrectedColor);
    for (const TMeasurement &m : Item.MeasurementList)
        AddLevel(corrected, m.V10, LevelOf(m.CorrectedLw, Band, bands));
    chart.Series.push_back(std::move(corrected));

    TQuorSeries background = points(QCoreApplication::translate("ResultChart", "背景 Lp (V10米)"),
                                    lpUnit, BackgroundColor);
    if (haveBackground) {
        for (const TBackgroundMeasurement &m : Item.BackgroundList)
            AddLevel(background, m.V10, LevelOf(m.LwSpectrum, Band, bands));
        chart.Series.push_back(background);
    }

    // The corrected levels at the hub-height wind speed, without the density correction.
    TQuorSeries hubHeight =
        points(QCoreApplication::translate("ResultChart", "轮毂高度 Lp"), lpUnit, HubHeightColor);
    if (haveFactor)
        for (const TMeasurement &m : Item.MeasurementList)
            AddLevel(hubHeight, m.V10 * f, LevelOf(m.CorrectedLw, Band, bands));
    chart.Series.push_back(std::move(hubHeight));

    // Outside the hub-height speeds of the measured points the sound power is held.
    const TDataRange measured = MeasurementDataRange(Item);
    TQuorSeries lw =
        points(QCoreApplication::translate("ResultChart", "轮毂高度 Lw"), lwUnit, LwColor);
    // A band's sound power is the total's plus the band's share in the reference spectrum; a
    // band without levels has no share, and so no sound power.
    const double share = total                          ? 0.0
                         : index < Item.Spectrum.size() ? Item.Spectrum[index]
                                                        : TDecibel::Empty;
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last && share > TDecibel::Empty; ++v)
        if (Item.Lw[v] > 0)
            lw.AddXY(v, Item.Lw[v] + share, OriginIn(measured, v));
    chart.Series.push_back(std::move(lw));

    // The background's fit only over the speeds of the background levels it was fitted to, at
    // their ends and the whole speeds between.
    if (haveBackground) {
        TQuorSeries polynomial =
            line(QCoreApplication::translate("ResultChart", "多项式的背景 Lp (V10米)"), lpUnit,
                 BackgroundColor);
        const auto c = Coefficients(Item.BGResVector, index);
        if (!background.IsEmpty()) {
            double low = background.Point(0).x();
            double high = low;
            for (const QPointF &p : background.Points()) {
                low = std::min(low, p.x());
                high = std::max(high, p.x());
            }
            AddLevel(polynomial, low, EvaluatePolynomial(c, low));
            // The whole speeds between, never beyond those a General page accepts (a damaged
            // file may hold any speed).
            for (double v = std::max(std::floor(low) + 1, 0.0); v < high && v <= HighestSpeed; ++v)
                AddLevel(polynomial, v, EvaluatePolynomial(c, v));
            if (high > low)
                AddLevel(polynomial, high, EvaluatePolynomial(c, high));
        }
        chart.Series.push_back(std::move(polynomial));
    }

    const int cutIn = std::max(Item.CutInSpeed(), 0);
    const int cutOut = std::min(Item.CutOutSpeed(), HighestSpeed);
    // The fitted line is held beyond the highest measured hub-height speed (not below the
    // lowest: that hold belongs to the calculation only). It is drawn at the whole speeds and at
    // the ends of the measured ones, so that it runs solid exactly over the speeds measured and
    // dashed where it is extrapolated or held.
    double vmax = 0;
    if (haveFactor)
        for (const TMeasurement &m : Item.MeasurementList)
            if (m.V10 > 0)
                vmax = std::max(vmax, m.V10 * f);
    const double VMax = std::ceil(vmax);
    TQuorSeries polynomial = line(QCoreApplication::translate("ResultChart", "多项式的轮毂高度 Lp"),
                                  lpUnit, HubHeightColor);
    const auto c = Coefficients(Item.ResVector, index);
    std::vector<double> speeds;
    for (int v = cutIn; v <= cutOut; ++v)
        speeds.push_back(v);
    if (!measured.Empty())
        for (double end : {measured.Low, measured.High})
            if (end > cutIn && end < cutOut)
                speeds.push_back(end);
    std::sort(speeds.begin(), speeds.end());
    speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
    for (double v : speeds) {
        const double s = VMax > 0 && v > VMax ? VMax : v;
        const double level = EvaluatePolynomial(c, s);
        if (level > TDecibel::Empty)
            polynomial.AddXY(v, level, OriginIn(measured, v));
    }
    chart.Series.push_back(std::move(polynomial));
    return chart;
}

int DefaultResultView(const TTurbineInfo &Item)
{
    if (dynamic_cast<const TTurbineProductInformation *>(&Item))
        return pvLw;
    const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item);
    // The bands take the indices from 0 to SpectrumSize() - 1, so the size itself is the index of
    // the total.
    return measurement ? measurement->SpectrumSize() : 0;
}

QString ReportViewText(const TTurbineInfo &Item, int View)
{
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item)) {
        const QStringList texts = ProductViewTexts(*product);
        return View >= 0 && View < texts.size() ? texts[View] : texts.constFirst();
    }
    if (const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item)) {
        const QStringList texts = MeasurementViewTexts(*measurement);
        return View >= 0 && View < texts.size() ? texts[View] : texts.constLast();
    }
    return {};
}

void PaintReportChart(const TTurbineInfo &Item, int View, QPainter &Painter, const QRectF &Target,
                      const QFont &Font)
{
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item))
        PaintChartForReport(Painter, Target, Font, ProductResultChart(*product, View));
    else if (const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&Item))
        PaintChartForReport(Painter, Target, Font, MeasurementResultChart(*measurement, View));
}
