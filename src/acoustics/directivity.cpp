#include "directivity.h"

#include "decibel.h"
#include "turbineinfo.h"

#include <cmath>

void CorrectLAeqBG(TTurbineMeasurementInformation &Item)
{
    for (TLaEQSample &s : Item.DeltaLList)
        s.CorrectedLAeq = s.LAeq >= s.BGLAeq + 3 ? TDecibel::Subtract(s.LAeq, s.BGLAeq) : s.LAeq;
}

double calcDeltaL(TTurbineMeasurementInformation *Item, std::vector<double> &PointValues)
{
    PointValues.clear();
    if (!Item)
        return 0.0;
    CorrectLAeqBG(*Item);
    const TDeltaLList &samples = Item->DeltaLList;
    if (samples.empty())
        return 0.0;
    const double R1 = samples.front().Distance;
    const double L1 = samples.front().CorrectedLAeq;
    if (!(R1 > 0))
        return 0.0;
    // A level that is not there (not entered yet, or no level left) says nothing about the
    // direction: such a point contributes 0, as does every point when the reference level is
    // missing, instead of pulling ΔL down by some 200 dB.
    const bool haveReference = L1 > TDecibel::Empty;
    double sum = 0.0;
    PointValues.reserve(samples.size());
    for (const TLaEQSample &s : samples) {
        double deviation = 0.0;
        if (haveReference && s.Distance > 0 && s.CorrectedLAeq > TDecibel::Empty)
            deviation = (s.CorrectedLAeq - L1) + 20.0 * std::log10(s.Distance / R1);
        PointValues.push_back(deviation);
        sum += deviation;
    }
    return sum / double(samples.size());
}

double calcDeltaL(TTurbineMeasurementInformation *Item)
{
    std::vector<double> pointValues;
    return calcDeltaL(Item, pointValues);
}
