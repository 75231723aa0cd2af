#pragma once

#include <QChartView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QChart;
class QPainter;
class QValueAxis;
class QXYSeries;

/// The axes of a TQuorChart: values on the left and on the right, wind speed at the bottom.
enum TChartAxis
{
    caLeft,
    caRight,
    caBottom
};

/// One series of a TQuorChart: a line through its points, or the points alone drawn as small
/// circles. Every point can carry its own colour; without one it takes the series colour.
///
/// A series is either built on its own (new TQuorSeries, filled, then handed to
/// TQuorChart::AddSeries, for example only when its values are not all the same) or created
/// on the chart with AddLineSeries / AddPointSeries. The chart owns the series it shows.
///
/// Fill a series before it is added where speed matters: a series on a chart hands every new
/// point to Qt Charts at once, which lays out all points of the series again each time, while
/// a series on its own collects its points and hands them over in one piece when it is added.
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

    TQuorSeries(TKind Kind, const QString &Title, const QColor &Color);
    ~TQuorSeries();
    TQuorSeries(const TQuorSeries &) = delete;
    TQuorSeries &operator=(const TQuorSeries &) = delete;

    TKind Kind() const { return FKind; }
    QString Title() const;
    QColor Color() const { return FColor; }
    /// The value axis the series is plotted against (caLeft until it is added to a chart).
    TChartAxis VerticalAxis() const { return FAxis; }

    /// Appends a point in the series colour. A point with a coordinate that is not a finite
    /// number is left out, here and in the overload below.
    void AddXY(double X, double Y);
    /// Appends a point with a colour of its own.
    void AddXY(double X, double Y, const QColor &PointColor);
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    QPointF Point(int Index) const;
    QColor PointColor(int Index) const;
    /// The smallest and the largest y value of the points; both 0 for a series without points.
    double MinYValue() const;
    double MaxYValue() const;

    /// The Qt Charts series underneath (for looks this class does not cover), holding every
    /// point added so far.
    QXYSeries *Series() const;

private:
    friend class TQuorChart;

    /// Hands the points collected while the series was on its own to the Qt series.
    void HandOverPoints() const;

    TKind FKind;
    QColor FColor;
    TChartAxis FAxis = caLeft;
    QXYSeries *FSeries = nullptr;
    /// Until the series is added to a chart it owns the Qt series; then the chart does.
    bool FOwnsSeries = true;
    QList<QPointF> FPoints;
    std::vector<QColor> FPointColors;
    /// Points added while the series was on its own that the Qt series does not hold yet.
    mutable bool FPointsPending = false;
};

/// The program's chart: white, without title, grid lines, 3D, zooming or panning. It plots line
/// and point series against a left or a right value axis, over a bottom axis fixed from 1 to 25
/// in steps of 1 (the whole wind speeds, so the point for 25 m/s lies on the right edge).
///
/// The value axes are manual: the pages set minimum, maximum, increment (tick interval; 0 lets
/// the chart pick a round one) and title. Where the labels would not fit, a short chart takes
/// 2, 5, 10 ... times the increment, and a narrow one labels every second or fifth wind speed
/// (the bottom axis's tick interval becomes 2 or 5, with minor ticks at the wind speeds between),
/// so that no label is cut to "...". The left and the bottom axis are always drawn, the right
/// axis only while a series is plotted against it. A range whose maximum does not lie above its
/// minimum is drawn as minimum ... minimum + 1, but AxisMinimum/AxisMaximum report what was set.
///
/// A page on a hidden tab can leave the drawing to the chart with DeferDrawing: the chart calls
/// the drawing function once, before anything next reads, changes, shows or paints it, so a
/// hidden page that shows item after item draws only what is finally seen.
///
/// GraphImage paints the chart into a new picture of ImageSize(): the widget's size once a layout
/// or the program has given it one, else DefaultSize. It works for a chart that was never shown,
/// sits on a hidden tab, or runs without any window at all (QT_QPA_PLATFORM=offscreen), because
/// the chart is laid out to that size before it is painted.
class TQuorChart : public QChartView
{
    Q_OBJECT
public:
    /// The picture size of a chart that has not been given a size.
    static constexpr QSize DefaultSize{600, 300};

    explicit TQuorChart(QWidget *Parent = nullptr);
    ~TQuorChart() override;

    /// Leaves the drawing of the contents to Draw, called once before the chart is next read,
    /// changed, shown or painted (from any member of this class). A later call replaces a
    /// pending Draw; an empty Draw drops it.
    void DeferDrawing(std::function<void()> Draw);
    bool DrawingDeferred() const { return static_cast<bool>(FDeferredDrawing); }

    // --- Series ----------------------------------------------------------------------------
    /// Creates an empty line series on the chart; the chart owns it.
    TQuorSeries *AddLineSeries(const QString &Title, const QColor &Color, TChartAxis Axis = caLeft);
    /// Creates an empty point series (circles) on the chart; the chart owns it.
    TQuorSeries *AddPointSeries(const QString &Title, const QColor &Color,
                                TChartAxis Axis = caLeft);
    /// Shows a series built on its own, plotted against Axis (caLeft or caRight).
    TQuorSeries *AddSeries(std::unique_ptr<TQuorSeries> Series, TChartAxis Axis = caLeft);
    /// Removes and frees every series.
    void RemoveAllSeries();
    int SeriesCount() const
    {
        DrawDeferred();
        return static_cast<int>(FSeries.size());
    }
    TQuorSeries *Series(int Index) const
    {
        DrawDeferred();
        return FSeries.at(static_cast<std::size_t>(Index)).get();
    }

    // --- Axes ------------------------------------------------------------------------------
    void SetAxisMinimum(TChartAxis Axis, double Value);
    void SetAxisMaximum(TChartAxis Axis, double Value);
    void SetAxisMinMax(TChartAxis Axis, double Minimum, double Maximum);
    double AxisMinimum(TChartAxis Axis) const;
    double AxisMaximum(TChartAxis Axis) const;
    /// The distance between two labelled ticks; 0 for a round one chosen by the chart.
    void SetAxisIncrement(TChartAxis Axis, double Increment);
    double AxisIncrement(TChartAxis Axis) const;
    void SetAxisTitle(TChartAxis Axis, const QString &Title);
    QString AxisTitle(TChartAxis Axis) const;
    /// Whether the axis is drawn (the right axis only while a series uses it).
    bool AxisVisible(TChartAxis Axis) const;
    /// The Qt Charts axis underneath.
    QValueAxis *ValueAxis(TChartAxis Axis) const;

    // --- Pictures --------------------------------------------------------------------------
    /// The size GraphImage paints at.
    QSize ImageSize() const;
    /// A new picture of ImageSize() with the chart painted at (0, 0) on white.
    QImage GraphImage();
    /// Paints the chart, laid out at ImageSize(), into Target of Painter (scaled when the sizes
    /// differ).
    void PaintChart(QPainter &Painter, const QRectF &Target);
    /// Paints the chart laid out at LayoutSize (in the painter's units, whatever the widget's
    /// size) into Target, as lines and text: on a printer or a PDF file it stays vector
    /// graphics. Meant for a chart that is not shown (a page built off-screen for printing):
    /// a shown chart is laid out again at its own size on its next resize.
    void PaintChartAt(QPainter &Painter, const QRectF &Target, const QSizeF &LayoutSize);
    /// Gives every text of the chart (axis labels and titles, legend) Font.
    void SetTextFont(const QFont &Font);
    /// Paints the chart as a printed report shows it into Target, whose units are points on
    /// paper: laid out at Target's size (whatever the widget's), with every text in Font at its
    /// point size, so that the chart's texts come out as large as the report's.
    void PaintForReport(QPainter &Painter, const QRectF &Target, const QFont &Font);

    QChart *Chart() const
    {
        DrawDeferred();
        return FChart;
    }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    struct TAxisState
    {
        double Minimum = 0;
        double Maximum = 1;
        double Increment = 0;
    };

    /// Runs the drawing left by DeferDrawing, if any. The drawing changes the chart through
    /// its owner, so a query may run it.
    void DrawDeferred() const;
    /// The Qt axis, without running a deferred drawing (for the chart's own layout work).
    QValueAxis *AxisOf(TChartAxis Axis) const;

    TAxisState &State(TChartAxis Axis) { return FAxes[static_cast<std::size_t>(Axis)]; }
    const TAxisState &State(TChartAxis Axis) const { return FAxes[static_cast<std::size_t>(Axis)]; }
    /// The range an axis is drawn with: the one set, one unit wide when it has no width.
    void DrawnRange(TChartAxis Axis, double &Low, double &High) const;
    /// The increment set (or a round one), made larger while the labels would not fit.
    double TickIncrement(TChartAxis Axis) const;
    /// Passes an axis's range and increment on to the Qt axis.
    void ApplyAxis(TChartAxis Axis);
    static void SetTicks(QValueAxis *Axis, double Low, double High, double Increment,
                         double Anchor);
    /// Spreads the ticks and labels over a plot area that changed its size.
    void FitTicks();
    void UpdateRightAxisVisibility();
    void FitBottomLabels();

    QChart *FChart = nullptr;
    QValueAxis *FLeftAxis = nullptr;
    QValueAxis *FRightAxis = nullptr;
    QValueAxis *FBottomAxis = nullptr;
    TAxisState FAxes[3];
    std::vector<std::unique_ptr<TQuorSeries>> FSeries;
    mutable std::function<void()> FDeferredDrawing;
};
