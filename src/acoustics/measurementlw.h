#pragma once

#include <vector>

class TMatrix;
class TTurbineMeasurementInformation;

/// The factor lg(H/z0) / lg(10/z0) of the logarithmic wind profile that turns a wind speed at
/// 10 m into one at height H over roughness length z0. Not finite, or not above 0, for heights
/// and roughnesses it cannot describe.
double LogLawFactor(double HubHeight, double Roughness);

/// Derives the sound power of a measurement item from its raw data: background correction of the
/// measured band levels, a cubic fit per band (and for the total) against the hub-height wind
/// speed, the band levels per hub-height wind speed 1 .. 25 m/s held constant beyond the measured
/// range, A-weighted for linear data and converted from the measuring distance R1 to sound power,
/// the total Lw per speed with ΔL (DirectionCorrection) added, and the reference spectrum.
/// Only levels that are finite numbers above -200 take part in a fit (IsFitLevel), and only the
/// totals of the points that are such levels in the fit of the total. A fit without a single
/// level gets the empty curve (coefficients -200, 0, 0, 0), whose band stays empty at every speed;
/// a speed without a level in any band has no Lw (-200).
///
/// Does nothing, so that every derived value stays, when no measured point has a wind speed, the
/// roughness is 0, or the log-law factor is not a finite number above 0.
void CalcMeasurementLw(TTurbineMeasurementInformation &Item);

/// The band levels behind the last CalcMeasurementLw of Item: one row per hub-height wind speed
/// 1 .. 25 m/s (row 0 for 1 m/s), one sound power level per band, evaluated from ResVector and
/// held beyond the measured speeds as the calculation does; A-weighted when AWeighted is set or
/// the item's levels are A-weighted, linear otherwise; -200 for a band with the empty curve. ΔL is
/// not included. Rows outside cut-in ..
/// cut-out are all -200, and so is every row when the calculation has no wind profile or no
/// measured point with a wind speed.
std::vector<std::vector<double>> MeasurementBandTable(const TTurbineMeasurementInformation &Item,
                                                      bool AWeighted);

/// Fills CorrectedLw of every measured point. Without a background point that has a wind speed
/// the measured levels are taken unchanged; otherwise a quadratic per band (and for the total) is
/// fitted to the background against V10 into BGResVector and each measured band level is
/// corrected by BackgroundCorrectionType: 0 keeps it, 1 and 2 take the background away when it
/// lies at least 3 or 6 dB below and exclude the level (-200) otherwise. Another type leaves
/// CorrectedLw as it was.
void CorrectForBackground(TTurbineMeasurementInformation &Item);

/// V * (T * 101.3 / (p * 288))^(1/3): the wind speed at the air density of 288 K and 101.3 kPa.
double DensityCorrectedSpeed(double V, double T, double p);

/// L + 20 lg R + 5, the sound power level for level L at distance R m; L unchanged when R <= 0.
double LevelToSoundPower(double L, double R);

/// The bands (0-based) in which no measured point with a wind speed has a usable level after the
/// background correction: they have no level in the results, and the totals lack them. Empty for
/// an item without such points.
std::vector<int> BandsWithoutLevels(const TTurbineMeasurementInformation &Item);

/// The mean over the rows of Table (bands in columns) of each band's level relative to its row's
/// energetic total. Mean gets one element per column; the divisor is the row count.
void MeanRelativeSpectrum(const TMatrix &Table, std::vector<double> &Mean);
