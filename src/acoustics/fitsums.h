#pragma once

#include <span>

#include <limits>

/// Whether Level takes part in a fit: a finite number above -200. A level at or below -200 is
/// not present, and one that is no number (NaN or infinite, from a damaged or hand-made file)
/// says nothing about the curve.
inline bool IsFitLevel(double Level)
{
    return Level > -200.0 && Level < std::numeric_limits<double>::infinity();
}

/// One point of a set of least-squares fits that share its x: the powers x^0 .. x^6 and, per
/// fit, the y value. Levels[i] is the y of fit i for i < n and Total the y of fit n; a y that is
/// no IsFitLevel keeps the point out of that fit.
struct TFitPoint
{
    const double *Levels;
    double Total;
    double Powers[7];
};

/// Adds the normal-equation sums of n + 1 cubic fits over Points: for fit i (column i),
/// S[k * (n + 1) + i] += sum of x^k (k = 0 .. 6) and T[k * (n + 1) + i] += sum of y x^k
/// (k = 0 .. 3), over the points that enter fit i. S and T are row-major, 7 and 4 rows of n + 1.
void AccumulateCubicFits(std::span<const TFitPoint> Points, int n, double *S, double *T);
