#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

/// The axes of a chart: values on the left and on the right, wind speed at the bottom.
enum TChartAxis
{
    caLeft,
    caRight,
    caBottom
};

/// Where the value of a point comes from: the item's data (measured, given, or derived at a wind
/// speed the data covers), or beyond the speeds the data covers (held or extrapolated). The chart
/// draws the two differently, so that a held value never looks measured.
enum TPointOrigin
{
    poData,
    poOutside
};

/// The dash pattern of a line series inside its data. The charts of several modes give every
/// mode its own, so that the modes stay apart without their colours.
enum TLineStyle
{
    lsSolid,
    lsDash,
    lsDot,
    lsDashDot,
    lsDashDotDot,
    lsLongDashShortDash
};

/// One series of a chart: a line through its points, or the points alone drawn as small circles.
/// Every point can carry its own colour (without one it takes the series colour), its origin (a
/// point outside the data is drawn as a hollow circle, and a line runs thin and dashed on either
/// side of it) and an uncertainty drawn as a bar.
class TQuorSeries
{
public:
    enum TKind
    {
        skLine,
        skPoints
    };

    /// Radius of the circles of a point series, in pixels from the centre (7 px across).
    static constexpr int PointRadius = 3;
    /// Radius of the markers a line series puts on its points.
    static constexpr int LinePointRadius = 2;

    TQuorSeries(TKind Kind, const QString &Title, const QColor &Color, TChartAxis Axis = caLeft)
        : FKind(Kind), FTitle(Title), FColor(Color), FAxis(Axis == caRight ? caRight : caLeft)
    {
    }

    TKind Kind() const { return FKind; }
    QString Title() const { return FTitle; }
    QColor Color() const { return FColor; }
    /// The value axis the series is plotted against: caLeft or caRight.
    TChartAxis VerticalAxis() const { return FAxis; }
    void SetVerticalAxis(TChartAxis Axis) { FAxis = Axis == caRight ? caRight : caLeft; }

    /// Appends a point in the series colour. A point with a coordinate that is not a finite
    /// number is left out, here and in the overload below.
    void AddXY(double X, double Y);
    /// Appends a point with a colour of its own.
    void AddXY(double X, double Y, const QColor &PointColor);
    /// Appends a point in the series colour from Origin.
    void AddXY(double X, double Y, TPointOrigin Origin);
    int Count() const { return static_cast<int>(FPoints.size()); }
    bool IsEmpty() const { return FPoints.isEmpty(); }
    QPointF Point(int Index) const { return FPoints.at(Index); }
    QColor PointColor(int Index) const { return FPointColors.at(static_cast<std::size_t>(Index)); }
    TPointOrigin PointOrigin(int Index) const
    {
        return FPointOrigins.at(static_cast<std::size_t>(Index));
    }
    /// Gives the point at Index an uncertainty, drawn as a vertical bar of ±Error through it with
    /// short caps; an Error that is negative or no finite number takes it away.
    void SetPointError(int Index, double Error);
    /// The uncertainty of the point at Index; NaN for none.
    double PointError(int Index) const { return FPointErrors.at(static_cast<std::size_t>(Index)); }
    /// Whether a point lies outside the data (held or extrapolated).
    bool HasPointsOutside() const;
    const QList<QPointF> &Points() const { return FPoints; }
    /// The smallest and the largest y value of the points; both 0 for a series without points.
    double MinYValue() const;
    double MaxYValue() const;

    /// The line's dash pattern inside the data; lsSolid unless set.
    TLineStyle LineStyle() const { return FLineStyle; }
    void SetLineStyle(TLineStyle Style) { FLineStyle = Style; }
    /// Whether a line series marks its points with circles (it does unless told otherwise): a
    /// fitted curve has no values of its own to mark.
    bool ShowsMarkers() const { return FMarkers; }
    void SetShowsMarkers(bool Markers) { FMarkers = Markers; }

private:
    void Append(double X, double Y, const QColor &PointColor, TPointOrigin Origin);

    TKind FKind;
    QString FTitle;
    QColor FColor;
    TChartAxis FAxis;
    QList<QPointF> FPoints;
    std::vector<QColor> FPointColors;
    std::vector<TPointOrigin> FPointOrigins;
    std::vector<double> FPointErrors;
    TLineStyle FLineStyle = lsSolid;
    bool FMarkers = true;

public:
    /// Whether both draw alike: every member equal (a point whose error is no number compares
    /// unequal, so such a series counts as changed).
    bool operator==(const TQuorSeries &) const = default;
};

/// A manual axis: its range, the distance between two labelled ticks (0 for a round one chosen
/// when it is drawn) and its title. A range whose maximum does not lie above its minimum is drawn
/// as minimum ... minimum + 1.
struct TChartAxisRange
{
    double Minimum = 0;
    double Maximum = 100;
    double Increment = 0;
    QString Title;

    bool operator==(const TChartAxisRange &) const = default;
};

/// What a chart shows: its series and its three axes. The bottom axis holds the wind speeds, by
/// default 1 to 25 in steps of 1. The right axis is drawn only while a series uses it.
struct TChartData
{
    std::vector<TQuorSeries> Series;
    std::array<TChartAxisRange, 3> Axes{TChartAxisRange{}, TChartAxisRange{},
                                        TChartAxisRange{1, 25, 1, QString()}};

    /// The bottom axis's labels in place of numbers: BottomLabels[i] stands at the tick of value
    /// minimum + i (an empty text leaves that tick unlabelled). Empty: the values are the labels.
    QStringList BottomLabels;

    TChartAxisRange &Axis(TChartAxis A) { return Axes[static_cast<std::size_t>(A)]; }
    const TChartAxisRange &Axis(TChartAxis A) const { return Axes[static_cast<std::size_t>(A)]; }
    /// Whether a series is plotted against the right axis.
    bool UsesRightAxis() const;

    /// Whether both draw alike (see TQuorSeries::operator==).
    bool operator==(const TChartData &) const = default;
};
