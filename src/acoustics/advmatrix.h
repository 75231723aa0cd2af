#pragma once

#include "matrix.h"

/// A table of (x, y) rows, x in column 1 and y in column 2 with x ascending, that answers
/// piecewise-linear interpolation queries. At or below the first x the answer is the first row's
/// y, at or above the last x the last row's.
class TAdvMatrix : public TMatrix
{
public:
    TAdvMatrix() = default;

    /// The linearly interpolated y at AValue. An empty table answers 0.
    double InterpolateValue(double AValue) const;
};
