/*
 * Flattens the compared items into a list of lines, one per mode, and builds two charts from it:
 * levels over the wind speed, and band levels at one wind speed. A line's position in that list
 * alone picks its colour and style, so both charts must get the same list in the same order.
 * ItemIndex leads from a line back to its item, so the spectrum chart also needs the item list
 * that CompareModes was given. Each chart fits its level axis last, once its series are complete.
 */
#include "comparisonchart.h"

#include "bandtables.h"
#include "datarange.h"
#include "itemspectra.h"
#include "resultchart.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

/// Up to this many lines mark their points as the result pages do; more lines are drawn without
/// markers, which would cover one another (the stretches beyond the data stay thin and dashed).
constexpr std::size_t MostLinesWithMarkers = 12;

/// The one-third-octave number of a centre frequency: 0 at 1 kHz, 3 per octave.
int ThirdOctaveNumber(double Centre)
{
    // Rounding absorbs the nominal centres: 1250 Hz gives 0.97 and becomes 1, 31.5 Hz gives -14.96
    // and becomes -15. Centre must be above 0 for the logarithm.
    return int(std::lround(3 * std::log2(Centre / 1000)));
}

/// The value axis over the levels of the series, with 5 dB of room and on whole 5 dB.
void FitLevels(TChartData &Chart)
{
    // The limits start reversed, so low stays above high only when no series has a point.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const TQuorSeries &s : Chart.Series)
        if (!s.IsEmpty()) {
            low = std::min(low, s.MinYValue());
            high = std::max(high, s.MaxYValue());
        }
    TChartAxisRange &axis = Chart.Axis(caLeft);
    if (low > high) {
        axis.Minimum = 0;
        axis.Maximum = 0;
        return;
    }
    // The 0.2 stands for 1 dB on the 5 dB grid, which keeps a level from lying on the edge: a
    // lowest level of 97 gives 95, but 95 gives 90; a highest of 103 gives 105, but 105 gives 110.
    axis.Minimum = 5 * std::floor(low / 5 - 0.2);
    axis.Maximum = 5 * std::ceil(high / 5 + 0.2);
}

} // namespace

QString TComparedMode::Title() const
{
    // Mode counts from 0, the title from 1.
    return Measurement ? ItemName
                       : QCoreApplication::translate("ComparisonChart", "%1, 模式 %2")
                             .arg(ItemName)
                             .arg(Mode + 1);
}

std::vector<TComparedMode> CompareModes(const std::vector<const TTurbineInfo *> &Items)
{
    std::vector<TComparedMode> modes;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // The pointers must not be null. An item of neither type below adds no line but still
        // takes up an index.
        const TTurbineInfo &item = *Items[i];
        if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&item)) {
            const TModeInformationList &list = product->ModeInformationList();
            for (int m = 0; m < list.Count(); ++m) {
                TComparedMode mode;
                mode.ItemName = item.Name();
                mode.ItemIndex = int(i);
                mode.Mode = m;
                const TDataRange range = ProductLevelRange(*product, m);
                for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
                    const double lw = list[std::size_t(m)].LwHubHeight[v];
                    // NaN fails the first test and infinity the second; both become EmptyValue, so
                    // HasLevel needs to test only the sign.
                    mode.Lw[std::size_t(v)] = lw > 0 && std::isfinite(lw) ? lw : EmptyValue;
                    mode.Outside[std::size_t(v)] = !range.Contains(v);
                }
                modes.push_back(std::move(mode));
            }
        } else if (const auto *measurement =
                       dynamic_cast<const TTurbineMeasurementInformation *>(&item)) {
            TComparedMode mode;
            mode.ItemName = item.Name();
            mode.ItemIndex = int(i);
            mode.Measurement = true;
            const TDataRange range = MeasurementDataRange(*measurement);
            for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
                const double lw = measurement->Lw[v];
                mode.Lw[std::size_t(v)] = lw > 0 && std::isfinite(lw) ? lw : EmptyValue;
                mode.Outside[std::size_t(v)] = !range.Contains(v);
            }
            modes.push_back(std::move(mode));
        }
    }
    return modes;
}

QColor ComparisonColor(int Line)
{
    return ModeColor(Line % 6);
}

TLineStyle ComparisonLineStyle(int Line)
{
    // Line = 6a + b takes colour b and style (a + b) mod 6: a different pair for each of 36.
    return ModeLineStyle((Line % 6 + Line / 6) % 6);
}

TChartData ComparisonLwChart(const std::vector<TComparedMode> &Modes)
{
    TChartData chart;
    chart.Axis(caBottom).Title =
        QCoreApplication::translate("ComparisonChart", "轮毂高度风速 [m/s]");
    chart.Axis(caLeft).Title = QStringLiteral("Lw  [dB(A)]");
    for (std::size_t i = 0; i < Modes.size(); ++i) {
        const TComparedMode &mode = Modes[i];
        TQuorSeries series(TQuorSeries::skLine, mode.Title(), ComparisonColor(int(i)));
        series.SetLineStyle(ComparisonLineStyle(int(i)));
        // The number of modes decides for all lines at once: 12 still carry markers, 13 carry
        // none.
        series.SetShowsMarkers(Modes.size() <= MostLinesWithMarkers);
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
            if (mode.HasLevel(v))
                series.AddXY(v, mode.Lw[std::size_t(v)],
                             mode.Outside[std::size_t(v)] ? poOutside : poData);
        // A mode without any level still gets its series, so that series and modes keep the same
        // positions.
        chart.Series.push_back(std::move(series));
    }
    FitLevels(chart);
    return chart;
}

TComparedSpectrum CompareSpectrum(const TTurbineInfo &Item, const TComparedMode &Mode, int V)
{
    TComparedSpectrum spectrum;
    if (!Mode.HasLevel(V))
        return spectrum;
    const double total = Mode.Lw[std::size_t(V)];
    // Item must be the one Mode was made from, as Mode.Mode is an index into its modes. A product
    // never falls through to the reference spectrum here.
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item))
        spectrum.Levels = ModeBandsAt(*product, Mode.Mode, V, total);
    else if (SpectrumIsComplete(Item.Spectrum))
        spectrum.Levels = SpreadBySpectrum(total, Item.Spectrum);
    if (spectrum.Levels.empty())
        return spectrum;
    const auto centres = BandCentres(Item.SpectrumSize());
    spectrum.Centres.assign(centres.begin(), centres.end());
    // Callers index both lists by band, so the centres are cut or filled up to the number of
    // levels. A filled-in 0 is no centre, and the chart skips that band.
    spectrum.Centres.resize(spectrum.Levels.size(), 0.0);
    spectrum.Outside = Mode.Outside[std::size_t(V)];
    return spectrum;
}

TChartData ComparisonSpectrumChart(const std::vector<const TTurbineInfo *> &Items,
                                   const std::vector<TComparedMode> &Modes, int V)
{
    TChartData chart;
    chart.Axis(caLeft).Title = QStringLiteral("Lw  [dB(A)]");
    chart.Axis(caBottom).Title =
        QCoreApplication::translate("ComparisonChart", "频带中心频率 [Hz]，轮毂高度风速 %1 m/s")
            .arg(V);
    // Sorted by band number, so its ends give the range of the axis.
    std::map<int, double> centres;
    for (std::size_t i = 0; i < Modes.size(); ++i) {
        const TComparedMode &mode = Modes[i];
        TQuorSeries series(TQuorSeries::skLine, mode.Title(), ComparisonColor(int(i)));
        series.SetLineStyle(ComparisonLineStyle(int(i)));
        series.SetShowsMarkers(Modes.size() <= MostLinesWithMarkers);
        if (mode.ItemIndex >= 0 && std::size_t(mode.ItemIndex) < Items.size()) {
            const TComparedSpectrum s =
                CompareSpectrum(*Items[std::size_t(mode.ItemIndex)], mode, V);
            for (std::size_t b = 0; b < s.Levels.size(); ++b) {
                // Written as negated comparisons so that NaN is skipped too.
                if (!(s.Levels[b] > EmptyValue) || !(s.Centres[b] > 0))
                    continue;
                const int number = ThirdOctaveNumber(s.Centres[b]);
                // The first centre found for a number supplies its label; later modes with the
                // same band change nothing.
                centres.emplace(number, s.Centres[b]);
                series.AddXY(number, s.Levels[b], s.Outside ? poOutside : poData);
            }
        }
        chart.Series.push_back(std::move(series));
    }
    FitLevels(chart);
    // With no band drawn there are no ends to read, and the bottom axis keeps its default range
    // without labels.
    if (!centres.empty()) {
        TChartAxisRange &bottom = chart.Axis(caBottom);
        bottom.Minimum = centres.begin()->first;
        bottom.Maximum = centres.rbegin()->first;
        bottom.Increment = 1;
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // One label for each whole number from Minimum on, empty where no band stands, so that a
        // label's position gives its number: octave bands from 63 to 8000 Hz run from -12 to 9,
        // which makes 22 entries, 8 of them filled.
        for (int n = int(bottom.Minimum); n <= int(bottom.Maximum); ++n) {
            const auto found = centres.find(n);
            chart.BottomLabels << (found == centres.end()
                                       ? QString()
                                       : locale.toString(found->second, 'g', 15));
        }
    }
    return chart;
}
