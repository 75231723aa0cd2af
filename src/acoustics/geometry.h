#pragma once

struct TBackgroundMeasurement;
class TTurbineInfo;
class TTurbineMeasurementInformation;

/// The distance R0 from the tower base to the tip of a blade pointing up: hub height plus half
/// the rotor diameter (m); 0 without a rotor diameter.
double ReferenceDistanceR0(const TTurbineInfo &Item);

/// The horizontal distance (m) from the tower base to the microphone
/// that R1 (the slant distance from the rotor centre, the first LAeq sample's distance) and the
/// hub height give; EmptyValue where either is missing or R1 is shorter than the hub height (R1
/// then cannot be a slant distance).
double HorizontalDistance(const TTurbineMeasurementInformation &Item);

/// The slant distance R1 (m, to the millimetre) from the rotor centre at hub height Hub to a
/// microphone at the horizontal distance Horizontal from the tower base.
double SlantDistance(double Horizontal, double Hub);

/// The total level of a measured or background point: the energy sum of its band levels (the
/// bands without a level left out), as the point's Lw holds it.
double PointTotal(const TBackgroundMeasurement &Point);
