/*
 * Sums band spectra to weighted totals, reduces one-third octaves to octaves, and builds an item's
 * band levels at one wind speed. IsLevel decides in all of these whether a band counts, and a band
 * that fails it voids the whole result it belongs to instead of being skipped.
 */
#include "weightedtotals.h"

#include "bandtables.h"
#include "decibel.h"
#include "measurementlw.h"
#include "turbineinfo.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsLevel(double L)
{
    return std::isfinite(L) && TDecibel::StatusOf(L) == TDecibelStatus::dsValid;
}

} // namespace

TWeightedTotals WeightedTotals(std::span<const double> AWeightedBands)
{
    TWeightedTotals totals;
    const int n = int(AWeightedBands.size());
    if (n != OctaveBandCount && n != ThirdOctaveBandCount)
        return totals;
    if (!std::all_of(AWeightedBands.begin(), AWeightedBands.end(), IsLevel))
        return totals;
    const auto a = AWeighting(n);
    const auto c = CWeighting(n);
    std::vector<double> z(AWeightedBands.size());
    std::vector<double> cw(AWeightedBands.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        // Weightings are additions in dB: a band of 60 with an A-weighting of -10 is 70
        // unweighted, and a C-weighting of -1 then makes it 69.
        z[i] = AWeightedBands[i] - a[i];
        cw[i] = z[i] + c[i];
    }
    totals.A = TDecibel::Add(AWeightedBands);
    totals.Z = TDecibel::Add(z);
    totals.C = TDecibel::Add(cw);
    if (n == ThirdOctaveBandCount)
        totals.LowFrequencyA = TDecibel::Add(AWeightedBands.subspan(
            LowFrequencyFirstBand, LowFrequencyLastBand - LowFrequencyFirstBand + 1));
    return totals;
}

std::vector<double> OctaveSums(std::span<const double> ThirdOctaveBands)
{
    std::vector<double> octaves;
    // A last group of fewer than three bands is left out: 27 bands give 9 octaves, and so would
    // 28.
    for (std::size_t k = 0; k + 3 <= ThirdOctaveBands.size(); k += 3) {
        const auto three = ThirdOctaveBands.subspan(k, 3);
        octaves.push_back(std::all_of(three.begin(), three.end(), IsLevel) ? TDecibel::Add(three)
                                                                           : TDecibel::Empty);
    }
    return octaves;
}

std::vector<double> ItemBandsAtSpeed(const TTurbineInfo &Item, int Mode, int Speed)
{
    if (Speed < 1 || Speed > 25)
        return {};
    std::vector<double> bands;
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item)) {
        const TModeInformationList &modes = product->ModeInformationList();
        if (Mode < 0 || Mode >= modes.Count())
            return {};
        const double total = modes[std::size_t(Mode)].LwHubHeight[Speed];
        // A mode without data has 0 in its operating range: no level.
        if (!(total > 0) || !IsLevel(total) ||
            !std::all_of(product->Spectrum.begin(), product->Spectrum.end(), IsLevel))
            return {};
        for (const double s : product->Spectrum)
            bands.push_back(total + s);
    } else if (const auto *measurement =
                   dynamic_cast<const TTurbineMeasurementInformation *>(&Item)) {
        // The rows count from 0, so speed 1 is row 0; LwHubHeight above is indexed by the speed
        // itself.
        bands = MeasurementBandTable(*measurement, true)[std::size_t(Speed - 1)];
        // The test comes before ΔL is added, because the addition would shift a value such as
        // TDecibel::Empty away from what marks it.
        if (!std::all_of(bands.begin(), bands.end(), IsLevel))
            return {};
        for (double &L : bands)
            L += measurement->DirectionCorrection();
    }
    return bands;
}
