/*
 * Clamps a query to the table's ends and otherwise scans the rows for the segment that holds it.
 */
#include "advmatrix.h"

double TAdvMatrix::InterpolateValue(double AValue) const
{
    const int n = NrOfRows();
    const double xFirst = GetVal(1, 1);
    const double xLast = GetVal(1, n);
    double result = 0.0;
    if (AValue <= xFirst)
        result = GetVal(2, 1);
    if (AValue >= xLast)
        result = GetVal(2, n);
    if (xFirst < AValue && AValue < xLast) {
        for (int r = 1; r < n; ++r) {
            const double x0 = GetVal(1, r);
            const double x1 = GetVal(1, r + 1);
            // Half-open, so a repeated x gives an empty segment and x0 - x1 is never zero here.
            if (x0 <= AValue && AValue < x1) {
                const double y0 = GetVal(2, r);
                const double y1 = GetVal(2, r + 1);
                result = y0 + (AValue - x0) * (y0 - y1) / (x0 - x1);
            }
        }
    }
    return result;
}
