/*
 * Derives set-up distances from hub height, rotor and microphone position, and a point's total
 * level from its bands.
 */
#include "geometry.h"

#include "decibel.h"
#include "turbineinfo.h"

#include <cmath>

double ReferenceDistanceR0(const TTurbineInfo &Item)
{
    const double rotor = Item.RotorWidth();
    return rotor != 0 ? Item.HubHeight() + rotor / 2 : 0.0;
}

double HorizontalDistance(const TTurbineMeasurementInformation &Item)
{
    const double hub = Item.HubHeight();
    const double r1 = Item.DeltaLList.empty() ? 0.0 : Item.DeltaLList.front().Distance;
    // The negated comparisons also send NaN to EmptyValue; r1 equal to hub passes and gives 0.
    if (!(r1 > 0) || !(hub > 0) || r1 < hub)
        return EmptyValue;
    return std::sqrt(r1 * r1 - hub * hub);
}

double SlantDistance(double Horizontal, double Hub)
{
    return std::round(std::sqrt(Horizontal * Horizontal + Hub * Hub) * 1000.0) / 1000.0;
}

double PointTotal(const TBackgroundMeasurement &Point)
{
    return TDecibel::Add(Point.LwSpectrum);
}
