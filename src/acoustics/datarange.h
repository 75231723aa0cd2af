#pragma once
// Which hub-height wind speeds an item's data covers. The derivations report a level at every
// whole speed 1 .. 25 m/s within cut-in .. cut-out; outside the speeds the data covers that level
// is held (the nearest data's level kept) or extrapolated, not measured or given. Whoever shows a
// level says which it is.

#include "turbineinfo.h"

/// The lowest and highest hub-height wind speed of an item's data, unrounded; empty when the
/// item has no data with a wind speed.
struct TDataRange
{
    double Low = 0;
    double High = -1;

    bool Empty() const { return High < Low; }
    /// Whether hub-height speed V lies within the data (the ends included).
    bool Contains(double V) const { return !Empty() && V >= Low && V <= High; }
};

/// A measurement item: the hub-height speeds of the measured points with a wind speed, moved up
/// with the item's wind profile and density-corrected as the regression takes them. Empty when
/// the item has no wind profile (no roughness, a hub height at or below it).
TDataRange MeasurementDataRange(const TTurbineMeasurementInformation &Item);

/// Mode Mode of a product item: the entered speeds that hold a level, moved to hub height when
/// they are given against the 10 m wind speed. Empty for a mode without levels, a mode that does
/// not exist, or an item without a wind profile.
TDataRange ProductLevelRange(const TTurbineProductInformation &Item, int Mode);

/// The same for the entered power of mode Mode (a power of 0 kW is data; no power is
/// EmptyPower).
TDataRange ProductPowerRange(const TTurbineProductInformation &Item, int Mode);

/// The data range behind the levels an item reports in mode Mode (a measurement item has one).
TDataRange LevelRange(const TTurbineInfo &Item, int Mode);

/// The smallest and largest sound power level of an item that lies inside its data: a product
/// item's entered levels (its data), a measurement item's totals at the speeds its measured
/// points cover (not those held beyond them); EmptyValue for none.
void LevelExtremesInsideData(const TTurbineInfo &Item, double &Min, double &Max);

/// The electrical power of mode Mode at the hub-height wind speeds 1 .. 25 m/s, moved from the
/// entered speeds exactly as the levels are (the same wind profile and linear interpolation, held
/// constant beyond the entered ends); EmptyValue outside cut-in .. cut-out, for a mode without
/// power, and for an item without a wind profile. Power is in kW.
TWindSpeeds ProductPowerAtHubHeight(const TTurbineProductInformation &Item, int Mode);
