#pragma once

#include "advmatrix.h"
#include "turbineinfo.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

/// Speeds[k] := (k+1) * lg(H/z0) / lg(10/z0) for k = 0 .. High: the log-law speed at height H
/// when the speed at 10 m is k+1 m/s. With H = 0 or z0 = 0 the speeds are k+1 unconverted.
/// High is clipped to the span.
void CalcHubHeightSpeeds(double H, double z0, std::span<double> Speeds, int High);

/// Whether an entered level takes part in the derivation: above 0 dB and a number (NaN or
/// infinity, from a damaged or hand-made file, is left out as a level not entered).
bool IsEnteredLevel(double Lw);

/// The hub-height wind speed of each input column 1 .. 25 of a product item (index 0 for column
/// 1): the column's speed itself for a table against the hub-height speed, moved up with the
/// wind profile for a table against V10 (unconverted with a roughness of 0). Nothing for a V10
/// table without a hub height above 0 or with a log-law factor that is not a finite number above
/// 0.
std::optional<std::array<double, WindSpeedCount>>
EnteredHubHeightSpeeds(const TTurbineProductInformation &Item);

/// The entered values of one mode that Entered(column) accepts, against their hub-height speeds
/// Speeds (as EnteredHubHeightSpeeds gives them), as a table for TAdvMatrix::InterpolateValue:
/// linear between the points, held beyond the ends.
TAdvMatrix EnteredTable(const std::array<double, WindSpeedCount> &Speeds,
                        const std::function<bool(int Column)> &Entered,
                        const std::function<double(int Column)> &Value);

/// Derives LwHubHeight of every mode: the entered Lw table, moved to hub-height wind speed when
/// it is given against V10 (InputType 0), resampled by linear interpolation at 1 .. 25 m/s and
/// held constant beyond its ends; -200 outside cut-in .. cut-out. Only levels above 0 that are
/// finite numbers are data; a mode without data gives 0 inside the operating range.
///
/// Does nothing, so that the previous results stay, when the hub height is not above 0, or when
/// a V10 table would need a log-law factor that is not a finite number above 0 (a hub height
/// at or below the roughness, a roughness of 10 m or more). A roughness of 0 leaves V10 speeds
/// unconverted.
void CalcProductLw(TTurbineProductInformation &Item);
