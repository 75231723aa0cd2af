/*
 * Turns the overall sound power level of an item at a wind speed into band levels, and collects
 * them as blocks of rows per wind speed. For a product item the bands come from a spectrum shape
 * scaled to the mode's level, taken from the mode's own spectra or else from the item's reference
 * spectrum; for a measurement item they come from its band table plus the direction correction.
 * The item must be recalculated before its levels are read, so one entry point does that on a copy
 * and hands over to the other, which reads the item as it stands.
 */
#include "itemspectra.h"

#include "bandtables.h"
#include "decibel.h"
#include "measurementlw.h"
#include "recalculate.h"
#include "turbineinfo.h"

#include <algorithm>
#include <cmath>

// Only the shape of Spectrum counts: subtracting its own energetic sum cancels its absolute level,
// so the resulting bands add up to Total. Two bands of 90 dB sum to about 93, so a Total of 100
// gives about 97 in each. An empty band stays empty rather than taking part in the arithmetic.
std::vector<double> SpreadBySpectrum(double Total, const std::vector<double> &Spectrum)
{
    const double sum = TDecibel::Add(Spectrum);
    std::vector<double> bands(Spectrum.size());
    for (std::size_t i = 0; i < Spectrum.size(); ++i)
        bands[i] = TDecibel::StatusOf(Spectrum[i]) == TDecibelStatus::dsEmpty
                       ? TDecibel::Empty
                       : Total + Spectrum[i] - sum;
    return bands;
}

// Empty bands are allowed, but at least one must be valid and no other status may occur. A vector
// without elements is therefore not complete.
bool SpectrumIsComplete(const std::vector<double> &Spectrum)
{
    const auto status = [](double s) { return TDecibel::StatusOf(s); };
    return std::any_of(Spectrum.begin(), Spectrum.end(),
                       [&](double s) { return status(s) == TDecibelStatus::dsValid; }) &&
           std::all_of(Spectrum.begin(), Spectrum.end(), [&](double s) {
               return status(s) == TDecibelStatus::dsValid || status(s) == TDecibelStatus::dsEmpty;
           });
}

// Returns no bands at all when neither the mode's extension nor the item's reference spectrum
// gives a usable shape; callers must expect an empty vector. A Mode outside the extension's list
// simply falls back to the reference spectrum.
std::vector<double> ModeBandsAt(const TTurbineProductInformation &Item, int Mode, double WindSpeed,
                                double Total)
{
    const std::vector<TModeExtension> &modes = Item.Extension().Modes;
    std::vector<TSpeedSpectrum> given;
    if (Mode >= 0 && std::size_t(Mode) < modes.size())
        given = modes[std::size_t(Mode)].Spectra;
    // The equal length matters below, where two spectra are read with one index.
    std::erase_if(given, [&](const TSpeedSpectrum &s) {
        return s.Levels.size() != std::size_t(Item.SpectrumSize()) || !SpectrumIsComplete(s.Levels);
    });
    if (given.empty())
        return SpectrumIsComplete(Item.Spectrum) ? SpreadBySpectrum(Total, Item.Spectrum)
                                                 : std::vector<double>();
    // Given speeds may come in any order; the clamping and the search below need them ascending.
    std::stable_sort(given.begin(), given.end(),
                     [](const auto &a, const auto &b) { return a.WindSpeed < b.WindSpeed; });
    // Outside the given speeds the nearest spectrum's shape is held, not extrapolated.
    if (WindSpeed <= given.front().WindSpeed)
        return SpreadBySpectrum(Total, given.front().Levels);
    if (WindSpeed >= given.back().WindSpeed)
        return SpreadBySpectrum(Total, given.back().Levels);
    // The two checks above leave WindSpeed strictly between the first and last given speeds, so
    // the search stops inside the list. It ends with a below WindSpeed and b at or above it, which
    // keeps the divisor of the weight positive even if a speed is given twice.
    std::size_t upper = 1;
    while (given[upper].WindSpeed < WindSpeed)
        ++upper;
    const TSpeedSpectrum &a = given[upper - 1];
    const TSpeedSpectrum &b = given[upper];
    // With spectra at 6 and 8 m/s, a WindSpeed of 7 gives (7 - 6) / (8 - 6) = 0.5.
    const double weight = (WindSpeed - a.WindSpeed) / (b.WindSpeed - a.WindSpeed);
    // Each spectrum relative to its own sum, so that a louder speed does not tilt the shape.
    const double sumA = TDecibel::Add(a.Levels);
    const double sumB = TDecibel::Add(b.Levels);
    // A band missing in either neighbour stays empty. If they share no valid band, the shape is
    // not complete and no bands are returned. Interpolated decibels need not sum to zero, which
    // SpreadBySpectrum evens out.
    std::vector<double> shape(a.Levels.size(), TDecibel::Empty);
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (TDecibel::StatusOf(a.Levels[i]) == TDecibelStatus::dsValid &&
            TDecibel::StatusOf(b.Levels[i]) == TDecibelStatus::dsValid)
            shape[i] =
                (a.Levels[i] - sumA) + weight * ((b.Levels[i] - sumB) - (a.Levels[i] - sumA));
    return SpectrumIsComplete(shape) ? SpreadBySpectrum(Total, shape) : std::vector<double>();
}

// Linear says that Bands are unweighted: the A-weighting is then added to the valid bands first,
// so that WeightedTotals gets A-weighted levels in both cases.
TWeightedTotals BandTotals(std::span<const double> Bands, bool Linear)
{
    if (!Linear)
        return WeightedTotals(Bands);
    const auto a = AWeighting(int(Bands.size()));
    std::vector<double> weighted(Bands.begin(), Bands.end());
    // A band count without weightings gives no totals, as WeightedTotals says.
    if (a.size() != weighted.size())
        return {};
    for (std::size_t i = 0; i < weighted.size(); ++i)
        if (TDecibel::StatusOf(weighted[i]) == TDecibelStatus::dsValid)
            weighted[i] += a[i];
    return WeightedTotals(weighted);
}

// Recalculates a copy, so the caller's item is left unchanged.
std::vector<TSpectraBlock> HubHeightSpectra(const TTurbineInfo &Item, bool Linear,
                                            bool KeepMissingBands)
{
    const std::unique_ptr<TTurbineInfo> copy = Item.Copy();
    RecalculateItem(*copy);
    return RecalculatedHubHeightSpectra(*copy, Linear, KeepMissingBands);
}

// Expects an item whose levels are already up to date. WindSpeeds, Bands, Totals and Weighted of a
// block run in parallel, so a skipped speed must be skipped in all of them.
std::vector<TSpectraBlock> RecalculatedHubHeightSpectra(const TTurbineInfo &Item, bool Linear,
                                                        bool KeepMissingBands)
{
    std::vector<TSpectraBlock> blocks;
    // Limits the operating range to the speeds the level tables cover; if nothing is left, the
    // blocks come back without rows.
    const int first = std::max(Item.CutInSpeed(), TWindSpeeds::First);
    const int last = std::min(Item.CutOutSpeed(), TWindSpeeds::Last);

    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item)) {
        for (int m = 0; m < product->ModeInformationList().Count(); ++m) {
            const TModeInfo &mode = product->ModeInformationList()[std::size_t(m)];
            TSpectraBlock &block = blocks.emplace_back();
            block.Mode = m + 1;
            for (int v = first; v <= last; ++v) {
                // A level that is no number (kept from a damaged file where the item could not
                // be recalculated) is none.
                const double total = mode.LwHubHeight[v];
                // Written as !(total > 0) so that NaN is skipped too; isfinite then removes
                // infinity.
                if (!(total > 0) || !std::isfinite(total))
                    continue;
                block.WindSpeeds.push_back(v);
                // May be an empty row when the mode has no usable shape; the speed and its total
                // are kept all the same.
                block.Bands.push_back(ModeBandsAt(*product, m, v, total));
                block.Totals.push_back(total);
            }
        }
    } else if (const auto *measurement =
                   dynamic_cast<const TTurbineMeasurementInformation *>(&Item)) {
        const auto table = MeasurementBandTable(*measurement, !Linear);
        const double deltaL = measurement->DirectionCorrection();
        TSpectraBlock &block = blocks.emplace_back();
        for (int v = first; v <= last; ++v) {
            // A copy, as the correction is added in place. Row 0 of the table belongs to 1 m/s.
            std::vector<double> row = table[std::size_t(v - 1)];
            // A band without a usable measured point is empty in every row; kept, such a row
            // stays. A speed without any level, or with a level that is no number, is left out.
            const auto status = [](double L) { return TDecibel::StatusOf(L); };
            const auto kept = [&](double L) {
                return status(L) == TDecibelStatus::dsValid ||
                       (KeepMissingBands && status(L) == TDecibelStatus::dsEmpty);
            };
            // Without KeepMissingBands a single empty band drops the whole speed.
            if (std::none_of(row.begin(), row.end(),
                             [&](double L) { return status(L) == TDecibelStatus::dsValid; }) ||
                !std::all_of(row.begin(), row.end(), kept))
                continue;
            // Empty bands are left alone, since adding to the marker would turn it into something
            // that is no longer recognised as empty.
            for (double &L : row)
                if (status(L) == TDecibelStatus::dsValid)
                    L += deltaL;
            block.WindSpeeds.push_back(v);
            // Summed after the correction, so the total includes it, and before the row is moved
            // away on the next line.
            block.Totals.push_back(TDecibel::Add(row));
            block.Bands.push_back(std::move(row));
        }
    }
    // A product item's bands are A-weighted whatever Linear asks.
    const bool linear = Linear && dynamic_cast<const TTurbineMeasurementInformation *>(&Item) &&
                        Item.ResultType() == mtLinear;
    for (TSpectraBlock &block : blocks)
        for (const std::vector<double> &bands : block.Bands)
            block.Weighted.push_back(BandTotals(bands, linear));
    return blocks;
}
