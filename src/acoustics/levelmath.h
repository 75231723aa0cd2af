#pragma once

#include <span>

// Batch conversions between levels and energies for the inner loops of the calculations. They
// give TDecibel::LevelToEnergy and TDecibel::EnergyToLevel, limits and NaN included, to within a
// few units in the last place; on processors with AVX2 and FMA four values are converted at once.
// The plain forms call the TDecibel functions.

/// E[i] := 10^(L[i]/10), 0 at or below -200, 10^20 at or above 200. E must be as long as L.
void LevelsToEnergies(std::span<const double> L, std::span<double> E);

/// L[i] := 10 lg E[i] clamped to [-200, 200], -200 for E[i] <= 0. L must be as long as E.
void EnergiesToLevels(std::span<const double> E, std::span<double> L);

/// The background correction of one measured spectrum in one sweep. For every band i the fitted
/// background Lb = C0[i] + C1[i] x + C2[i] x^2 is formed (as EvaluatePolynomial does); a band
/// with Lb > Lm[i] - Margin is excluded (Out[i] := -200), any other gets the energetic difference
/// 10 lg(10^(Lm/10) - 10^(Lb/10)). Energy receives the sum of the energies of the bands kept.
/// Returns false, leaving Out and Energy unspecified, unless every measured and fitted level and
/// every difference kept is an ordinary level (|L| < 199.99); the caller then settles the spectrum
/// band by band with the sentinel rules. Margin must be at least 0.
bool SubtractBackground(std::span<const double> Lm, const double *C0, const double *C1,
                        const double *C2, double x, double Margin, std::span<double> Out,
                        double &Energy);

/// Whether the four-wide kernels (AVX2 with FMA) are in use. They are when the processor has
/// them, unless switched off with AllowVectorKernels(false), which lets the tests compare them
/// with the plain forms on the same machine.
bool VectorKernelsInUse();
void AllowVectorKernels(bool Allow);
