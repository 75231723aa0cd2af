/*
 * Builds the chart of binned sound power levels over wind speed, and the texts that go with it:
 * axis titles, component names and the marks of a bin with their legend. BinChartData gathers the
 * bins and the regression into one TChartData, widening shared level limits as it adds points and
 * fixing the speed axis between the two, because the regression is clipped to it.
 * PaintBinChartForReport passes the result on to the report painter. Nothing is kept between
 * calls.
 */
#include "binchart.h"

#include "chartpainter.h"
#include "datarange.h"
#include "decibel.h"
#include "turbineinfo.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Key is compared with the component's key as it stands; Name is the source text for translation.
struct TComponentText
{
    const char *Key;
    const char *Name;
};

// The names of the components DefaultTypeBComponents gives, in its order.
constexpr TComponentText ComponentTexts[] = {
    {"Calibration", QT_TRANSLATE_NOOP("BinChart", "校准")},
    {"Instrument", QT_TRANSLATE_NOOP("BinChart", "仪器")},
    {"Windscreen", QT_TRANSLATE_NOOP("BinChart", "风罩")},
    {"Distance", QT_TRANSLATE_NOOP("BinChart", "距离")},
    {"Impedance", QT_TRANSLATE_NOOP("BinChart", "声阻抗")},
    {"Turbulence", QT_TRANSLATE_NOOP("BinChart", "湍流")},
    {"WindSpeed", QT_TRANSLATE_NOOP("BinChart", "风速")},
    {"Direction", QT_TRANSLATE_NOOP("BinChart", "风向")},
    {"Background", QT_TRANSLATE_NOOP("BinChart", "背景")},
};

/// The bin's level drawn in the chart with its bar: its A-weighted L_W.
bool HasLevel(const TBin &Bin)
{
    const double L = Bin.Total.SoundPower;
    return std::isfinite(L) && TDecibel::StatusOf(L) == TDecibelStatus::dsValid;
}

} // namespace

QString BinAxisTitle(TBinAxis Axis)
{
    return Axis == TBinAxis::Standardised ? QStringLiteral("V_S [m/s]")
                                          : QStringLiteral("V_H [m/s]");
}

QString BinAxisText(TBinAxis Axis)
{
    return Axis == TBinAxis::Standardised
               ? QCoreApplication::translate("BinChart", "V_S：标准化到 10 米的风速 (z0 = 0.05 米)")
               : QCoreApplication::translate("BinChart", "V_H：轮毂高度风速");
}

QString TypeBComponentName(const QString &Key)
{
    for (const TComponentText &c : ComponentTexts)
        if (Key == QLatin1String(c.Key))
            return QCoreApplication::translate("BinChart", c.Name);
    // A component outside the table is shown by its key.
    return Key;
}

double TypeBComponentDefault(const QString &Key)
{
    for (const TUncertaintyComponent &c : DefaultTypeBComponents())
        if (c.Key == Key)
            return c.Value;
    return 0;
}

QString BinBandMark(const TBinLevel &Level)
{
    switch (Level.Mark) {
    case TBackgroundMark::None:
        return {};
    case TBackgroundMark::Close:
        return QStringLiteral("*");
    case TBackgroundMark::UpperLimit:
        return QStringLiteral("**");
    case TBackgroundMark::NoBackground:
        return QCoreApplication::translate("BinChart", "（无背景）");
    }
    return {};
}

QString BinMarks(const TBin &Bin)
{
    QStringList marks;
    if (const QString background = BinBandMark(Bin.Total); !background.isEmpty())
        marks << background;
    // A value that stays at the bin's mean wind speed is not the value at the centre.
    if (!Bin.Total.Interpolated && std::abs(Bin.MeanSpeed - Bin.Centre) > 1e-9)
        marks << QCoreApplication::translate("BinChart", "未移至中心");
    if (Bin.FewPoints())
        marks << QStringLiteral("N<%1").arg(RecommendedPointsPerBin);
    if (Bin.NoScatter())
        marks << QStringLiteral("N<2");
    // Only where there is a u_c that lacks it.
    if (Bin.BackgroundLeftOut && Bin.Combined)
        marks << QCoreApplication::translate("BinChart", "u_A,n 未计");
    return marks.join(QLatin1Char(' '));
}

QString BinMarksLegend()
{
    return QCoreApplication::translate(
               "BinChart",
               "标记：* 与背景相差 3–6 dB，已修正；** 相差 3 dB 或更少，减去 3 dB，为上限值；"
               "（无背景）：该风速没有背景数据，未修正，为上限值；"
               "未移至中心：该侧没有相邻的仓，值保留在仓的平均风速处；N<%1：点数少于推荐的 %1 个；"
               "N<2：少于 2 个点，没有 u_A，也没有 u_c；"
               "u_A,n 未计：背景仓少于 2 个点，背景的散布未计入 u_c。")
        .arg(RecommendedPointsPerBin);
}

TChartData BinChartData(const TTurbineMeasurementInformation &Item, const TBinAnalysis &Analysis)
{
    TChartData chart;
    TQuorSeries bins(TQuorSeries::skPoints,
                     QCoreApplication::translate("BinChart", "分仓 L_W ± u_c"), BinValueColor);
    // The limits start inverted, so the first value sets both, and the tests below recognise a
    // chart without values by the lower limit still being above the upper one.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    double first = low;
    double last = -low;
    for (const TBin &bin : Analysis.Bins) {
        // Every bin widens the speed axis, even one without a level to draw.
        first = std::min(first, bin.Centre);
        last = std::max(last, bin.Centre);
        if (!HasLevel(bin))
            continue;
        const double lw = bin.Total.SoundPower;
        // A bin without a combined uncertainty still counts for the level axis with its bare
        // level; it gets no error bar.
        const double u = bin.Combined.value_or(0);
        bins.AddXY(bin.Centre, lw);
        if (bin.Combined)
            bins.SetPointError(bins.Count() - 1, *bin.Combined);
        low = std::min(low, lw - u);
        high = std::max(high, lw + u);
    }
    if (!(first <= last)) {
        first = 1;
        last = 25;
    }
    // Bins from 4 to 10 give an axis from 3 to 11, and the lower end never goes below zero. It
    // must be set before the regression loop, which drops points outside it.
    chart.Axis(caBottom) = {std::max(0.0, std::floor(first) - 1), std::ceil(last) + 1, 1,
                            BinAxisTitle(Analysis.Axis)};

    TQuorSeries regression(TQuorSeries::skLine,
                           QCoreApplication::translate("BinChart", "回归 Lw 不含 ΔL"),
                           BinRegressionColor);
    regression.SetShowsMarkers(false);
    const TDataRange range = MeasurementDataRange(Item);
    const double deltaL = Item.DirectionCorrection();
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
        const double lw = Item.Lw[v];
        // The negated test skips NaN as well as zero and negative levels, the empty value -200
        // among them.
        if (!(lw > 0))
            continue;
        // The whole speeds v are used unchanged on the V_H axis; on the V_S axis they are
        // converted with the item's hub height.
        const double x = Analysis.Axis == TBinAxis::Standardised
                             ? StandardisedSpeed(v, Item.HubHeight())
                             : static_cast<double>(v);
        if (!std::isfinite(x) || x < chart.Axis(caBottom).Minimum ||
            x > chart.Axis(caBottom).Maximum)
            continue;
        // The series shows the level without ΔL, so it is subtracted here. Whether the point lies
        // within the measured data is decided on v, not on the converted x.
        regression.AddXY(x, lw - deltaL, range.Contains(v) ? poData : poOutside);
        low = std::min(low, lw - deltaL);
        high = std::max(high, lw - deltaL);
    }
    // Neither a bin nor the regression gave a level, so the axis gets a fixed range.
    if (!(low <= high)) {
        low = 0;
        high = 150;
    }
    // Rounds outwards to multiples of 5 with at least 1 dB to spare: 98 to 106 becomes 95 to 110,
    // and a low of exactly 95 gives 90.
    chart.Axis(caLeft) = {5 * std::floor(low / 5 - 0.2), 5 * std::ceil(high / 5 + 0.2), 0,
                          QStringLiteral("L_W [dB(A)]")};
    // The bins are added even when none has a level; the regression only if it has a point.
    chart.Series.push_back(std::move(bins));
    if (!regression.IsEmpty())
        chart.Series.push_back(std::move(regression));
    return chart;
}

void PaintBinChartForReport(QPainter &Painter, const QRectF &Target, const QFont &Font,
                            const TTurbineMeasurementInformation &Item,
                            const TBinAnalysis &Analysis)
{
    PaintChartForReport(Painter, Target, Font, BinChartData(Item, Analysis));
}
