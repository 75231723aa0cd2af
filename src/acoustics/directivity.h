#pragma once

#include <vector>

class TTurbineMeasurementInformation;

/// Fills CorrectedLAeq of every LAeq sample: the background is taken away energetically when
/// the LAeq lies at least 3 dB above it, and ignored (LAeq kept) otherwise.
void CorrectLAeqBG(TTurbineMeasurementInformation &Item);

/// Runs CorrectLAeqBG and returns the directivity correction ΔL: the mean over all samples of
/// the deviation of each point's distance-normalised level from the first point's,
/// ΔL_k = (L_k - L_1) + 20 lg(R_k / R_1). Every sample counts in the mean; a point without a
/// distance (one not above 0, or not a finite number) or without an LAeq contributes 0. With no
/// reference distance or no LAeq at the first point, ΔL is 0.
///
/// PointValues receives ΔL_k for every sample, or nothing when there is no reference distance.
/// A null item gives 0 and no values.
double calcDeltaL(TTurbineMeasurementInformation *Item, std::vector<double> &PointValues);
double calcDeltaL(TTurbineMeasurementInformation *Item);

/// For every sample, whether its LAeq lies less than 3 dB above its own background: such a level
/// cannot be corrected for the background and goes into ΔL as it was measured, so whoever shows
/// ΔL marks these points.
std::vector<bool> DirectivityPointsNearBackground(const TTurbineMeasurementInformation &Item);

/// The ΔL_k of calcDeltaL for every sample (nothing without a reference distance), computed
/// without touching the item.
std::vector<double> DeltaLPointValues(const TTurbineMeasurementInformation &Item);
