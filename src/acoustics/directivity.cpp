#include "directivity.h"

#include "decibel.h"
#include "turbineinfo.h"

#include <cmath>

namespace {

double CorrectedLevel(const TLaEQSample &s)
{
    return s.LAeq >= s.BGLAeq + 3 ? TDecibel::Subtract(s.LAeq, s.BGLAeq) : s.LAeq;
}

/// ΔL from the samples' background-corrected levels (Corrected(k) for sample k), and ΔL_k into
/// PointValues.
template <typename F>
double DeltaLOf(const TDeltaLList &samples, F Corrected, std::vector<double> &PointValues)
{
    PointValues.clear();
    if (samples.empty())
        return 0.0;
    // A distance that is no finite number (from a damaged or hand-made file) is none.
    const auto hasDistance = [](const TLaEQSample &s) {
        return s.Distance > 0 && std::isfinite(s.Distance);
    };
    const double R1 = samples.front().Distance;
    const double L1 = Corrected(samples.front());
    if (!hasDistance(samples.front()))
        return 0.0;
    // A level that is not there (not entered yet, or no level left) says nothing about the
    // direction: such a point contributes 0, as does every point when the reference level is
    // missing, instead of pulling ΔL down by some 200 dB.
    const bool haveReference = L1 > TDecibel::Empty;
    double sum = 0.0;
    PointValues.reserve(samples.size());
    for (const TLaEQSample &s : samples) {
        const double level = Corrected(s);
        double deviation = 0.0;
        if (haveReference && hasDistance(s) && level > TDecibel::Empty)
            deviation = (level - L1) + 20.0 * std::log10(s.Distance / R1);
        PointValues.push_back(deviation);
        sum += deviation;
    }
    return sum / double(samples.size());
}

} // namespace

void CorrectLAeqBG(TTurbineMeasurementInformation &Item)
{
    for (TLaEQSample &s : Item.DeltaLList)
        s.CorrectedLAeq = CorrectedLevel(s);
}

double calcDeltaL(TTurbineMeasurementInformation *Item, std::vector<double> &PointValues)
{
    PointValues.clear();
    if (!Item)
        return 0.0;
    CorrectLAeqBG(*Item);
    return DeltaLOf(
        Item->DeltaLList, [](const TLaEQSample &s) { return s.CorrectedLAeq; }, PointValues);
}

double calcDeltaL(TTurbineMeasurementInformation *Item)
{
    std::vector<double> pointValues;
    return calcDeltaL(Item, pointValues);
}

std::vector<bool> DirectivityPointsNearBackground(const TTurbineMeasurementInformation &Item)
{
    std::vector<bool> near;
    near.reserve(Item.DeltaLList.size());
    for (const TLaEQSample &s : Item.DeltaLList)
        near.push_back(s.LAeq > TDecibel::Empty && s.BGLAeq > TDecibel::Empty &&
                       std::isfinite(s.LAeq) && std::isfinite(s.BGLAeq) && s.LAeq < s.BGLAeq + 3);
    return near;
}

std::vector<double> DeltaLPointValues(const TTurbineMeasurementInformation &Item)
{
    std::vector<double> pointValues;
    DeltaLOf(Item.DeltaLList, CorrectedLevel, pointValues);
    return pointValues;
}
