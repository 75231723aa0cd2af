/*
 * Collects the points of a chart series and answers what the layout and the painter ask of them.
 * The AddXY overloads all end in Append, which grows four parallel lists in step, so one index
 * reads a point's position, colour, origin and error.
 */
#include "chartdata.h"

#include <algorithm>
#include <cmath>
#include <limits>

void TQuorSeries::AddXY(double X, double Y)
{
    Append(X, Y, FColor, poData);
}

void TQuorSeries::AddXY(double X, double Y, const QColor &PointColor)
{
    Append(X, Y, PointColor, poData);
}

void TQuorSeries::AddXY(double X, double Y, TPointOrigin Origin)
{
    Append(X, Y, FColor, Origin);
}

void TQuorSeries::Append(double X, double Y, const QColor &PointColor, TPointOrigin Origin)
{
    // A value that is not a number has no place on the chart; drawn, it would stand at 0.
    if (!std::isfinite(X) || !std::isfinite(Y))
        return;
    FPoints.append(QPointF(X, Y));
    FPointColors.push_back(PointColor);
    FPointOrigins.push_back(Origin);
    FPointErrors.push_back(std::numeric_limits<double>::quiet_NaN());
}

// Index counts the points kept: after a rejected AddXY, Count() - 1 is still the point before it.
// An index out of range throws; an Error of 0 is kept.
void TQuorSeries::SetPointError(int Index, double Error)
{
    FPointErrors.at(static_cast<std::size_t>(Index)) =
        std::isfinite(Error) && Error >= 0 ? Error : std::numeric_limits<double>::quiet_NaN();
}

bool TQuorSeries::HasPointsOutside() const
{
    return std::find(FPointOrigins.begin(), FPointOrigins.end(), poOutside) != FPointOrigins.end();
}

// Ignores the errors: a lowest point of 40 ± 2 gives 40, not 38.
double TQuorSeries::MinYValue() const
{
    if (IsEmpty())
        return 0;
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
    // A series without points counts too.
    return std::any_of(Series.begin(), Series.end(),
                       [](const TQuorSeries &s) { return s.VerticalAxis() == caRight; });
}
