#pragma once

#include <span>

class TTurbineProductInformation;

/// Speeds[k] := (k+1) * lg(H/z0) / lg(10/z0) for k = 0 .. High: the log-law speed at height H
/// when the speed at 10 m is k+1 m/s. With H = 0 or z0 = 0 the speeds are k+1 unconverted.
/// High is clipped to the span.
void CalcHubHeightSpeeds(double H, double z0, std::span<double> Speeds, int High);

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
