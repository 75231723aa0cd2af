#pragma once

#include "matrix.h"

/// A table of (x, y) rows, x in column 1 and y in column 2 with x ascending, that answers
/// piecewise-linear interpolation queries. At or below the first x the answer is PrefixValue,
/// at or above the last x PostfixValue; either one set to -1 (the default) means "not set" and
/// holds the end row's y instead.
class TAdvMatrix : public TMatrix
{
public:
    TAdvMatrix() = default;

    double PrefixValue() const { return FPrefixValue; }
    void SetPrefixValue(double v) { FPrefixValue = v; }
    double PostfixValue() const { return FPostfixValue; }
    void SetPostfixValue(double v) { FPostfixValue = v; }

    /// The linearly interpolated y at AValue. An empty table answers 0 unless an end value is
    /// set.
    double InterpolateValue(double AValue) const;

private:
    double FPrefixValue = -1;
    double FPostfixValue = -1;
};
