/*
 * Stores a series' points with their colours and finds value ranges and axis use by scanning the
 * lists on each call, with nothing cached.
 */
#include "chartdata.h"

#include <algorithm>
#include <cmath>
#include <limits>

void TQuorSeries::AddXY(double X, double Y)
{
    AddXY(X, Y, FColor);
}

void TQuorSeries::AddXY(double X, double Y, const QColor &PointColor)
{
    // A value that is not a number has no place on the chart; drawn, it would stand at 0.
    if (!std::isfinite(X) || !std::isfinite(Y))
        return;
    // Both lists grow together, so one index means the same point in each.
    FPoints.append(QPointF(X, Y));
    FPointColors.push_back(PointColor);
}

double TQuorSeries::MinYValue() const
{
    if (IsEmpty())
        return 0;
    // Starts above every finite value, so the first point replaces it: 4 and 2 give 2.
    double result = std::numeric_limits<double>::infinity();
    for (const QPointF &p : FPoints)
        result = std::min(result, p.y());
    return result;
}

double TQuorSeries::MaxYValue() const
{
    if (IsEmpty())
        return 0;
    double result = -std::numeric_limits<double>::infinity();
    for (const QPointF &p : FPoints)
        result = std::max(result, p.y());
    return result;
}

bool TChartData::UsesRightAxis() const
{
    return std::any_of(Series.begin(), Series.end(),
                       [](const TQuorSeries &s) { return s.VerticalAxis() == caRight; });
}
