#include "quorchart.h"

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// More ticks than this on one axis make a chart of labels; a larger increment is taken then.
constexpr double MaxTicks = 60;

/// The smallest round tick interval (1, 2, 2.5 or 5 times a power of ten) of at least Raw.
double RoundIncrement(double Raw)
{
    if (!(Raw > 0) || !std::isfinite(Raw))
        return 1;
    const double raw = Raw;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0})
        if (raw <= factor * magnitude)
            return factor * magnitude;
    return 10 * magnitude;
}

/// The decimals that show every multiple of Increment exactly (at most 6).
int DecimalsFor(double Increment)
{
    int decimals = 0;
    double scaled = Increment;
    while (decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled)) {
        scaled *= 10;
        ++decimals;
    }
    return decimals;
}

} // namespace

// --- TQuorSeries --------------------------------------------------------------------------------

TQuorSeries::TQuorSeries(TKind Kind, const QString &Title, const QColor &Color)
    : FKind(Kind), FColor(Color)
{
    if (Kind == skLine) {
        auto *line = new QLineSeries;
        QPen pen(Color);
        pen.setWidth(2);
        line->setPen(pen);
        line->setPointsVisible(true);
        line->setMarkerSize(2 * LinePointRadius + 1);
        FSeries = line;
    } else {
        auto *points = new QScatterSeries;
        points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        points->setMarkerSize(2 * PointRadius + 1);
        points->setColor(Color);
        points->setBorderColor(Color);
        FSeries = points;
    }
    FSeries->setName(Title);
    FSeries->setColor(Color);
}

TQuorSeries::~TQuorSeries()
{
    if (FOwnsSeries)
        delete FSeries;
}

QString TQuorSeries::Title() const
{
    return FSeries->name();
}

void TQuorSeries::AddXY(double X, double Y)
{
    AddXY(X, Y, FColor);
}

void TQuorSeries::AddXY(double X, double Y, const QColor &PointColor)
{
    // A value that is not a number has no place on the chart; drawn, it would stand at 0.
    if (!std::isfinite(X) || !std::isfinite(Y))
        return;
    FPoints.append(QPointF(X, Y));
    FPointColors.push_back(PointColor);
    if (FOwnsSeries) {
        FPointsPending = true;
        return;
    }
    FSeries->append(X, Y);
    if (PointColor != FColor)
        FSeries->setPointConfiguration(FSeries->count() - 1, QXYSeries::PointConfiguration::Color,
                                       PointColor);
}

void TQuorSeries::HandOverPoints() const
{
    if (!FPointsPending)
        return;
    FPointsPending = false;
    FSeries->replace(FPoints);
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> colours;
    for (std::size_t i = 0; i < FPointColors.size(); ++i)
        if (FPointColors[i] != FColor)
            colours[static_cast<int>(i)][QXYSeries::PointConfiguration::Color] = FPointColors[i];
    if (!colours.isEmpty())
        FSeries->setPointsConfiguration(colours);
}

QXYSeries *TQuorSeries::Series() const
{
    HandOverPoints();
    return FSeries;
}

int TQuorSeries::Count() const
{
    return static_cast<int>(FPoints.size());
}

QPointF TQuorSeries::Point(int Index) const
{
    return FPoints.at(Index);
}

QColor TQuorSeries::PointColor(int Index) const
{
    return FPointColors.at(static_cast<std::size_t>(Index));
}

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

// --- TQuorChart ---------------------------------------------------------------------------------

TQuorChart::TQuorChart(QWidget *Parent) : QChartView(Parent)
{
    FChart = new QChart;
    FChart->setAnimationOptions(QChart::NoAnimation);
    FChart->setBackgroundRoundness(0);
    FChart->setDropShadowEnabled(false);
    FChart->setBackgroundBrush(Qt::white);
    FChart->setBackgroundPen(Qt::NoPen);
    FChart->setMargins(QMargins(4, 4, 4, 4));
    FChart->layout()->setContentsMargins(0, 0, 0, 0);
    FChart->legend()->setAlignment(Qt::AlignRight);
    FChart->legend()->setBackgroundVisible(false);

    FLeftAxis = new QValueAxis;
    FRightAxis = new QValueAxis;
    FBottomAxis = new QValueAxis;
    for (QValueAxis *axis : {FLeftAxis, FRightAxis, FBottomAxis}) {
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
        axis->setShadesVisible(false);
        axis->setLinePenColor(Qt::black);
        axis->setLabelsColor(Qt::black);
        axis->setTitleBrush(Qt::black);
    }
    for (QValueAxis *axis : {FLeftAxis, FRightAxis, FBottomAxis})
        axis->setMinorTickCount(0);
    // The wind speeds 1 to 25 m/s, one tick each. The axes get their ticks before they join
    // the chart, where every change costs a new set of labels.
    State(caBottom) = {1, 25, 1};
    State(caLeft) = {0, 100, 0};
    State(caRight) = {0, 100, 0};
    for (TChartAxis axis : {caLeft, caRight, caBottom})
        ApplyAxis(axis);
    FRightAxis->setVisible(false);
    FChart->addAxis(FBottomAxis, Qt::AlignBottom);
    FChart->addAxis(FLeftAxis, Qt::AlignLeft);
    FChart->addAxis(FRightAxis, Qt::AlignRight);
    connect(FChart, &QChart::plotAreaChanged, this, &TQuorChart::FitTicks);

    setChart(FChart);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setDragMode(QGraphicsView::NoDrag);
    setInteractive(false);
    setFrameShape(QFrame::NoFrame);
    // Partial updates leave bits of anti-aliased markers behind when series are replaced.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // A picture only: the table beside it holds the same values for the keyboard.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("图表"));
    setBackgroundBrush(Qt::white);
}

TQuorChart::~TQuorChart()
{
    // The chart deletes its Qt series; the wrappers must not delete them again.
    for (auto &series : FSeries)
        series->FOwnsSeries = false;
}

void TQuorChart::DeferDrawing(std::function<void()> Draw)
{
    FDeferredDrawing = std::move(Draw);
}

void TQuorChart::DrawDeferred() const
{
    if (!FDeferredDrawing)
        return;
    // Taken out first: the drawing calls members that would run it again.
    const std::function<void()> draw = std::move(FDeferredDrawing);
    FDeferredDrawing = nullptr;
    draw();
}

void TQuorChart::showEvent(QShowEvent *Event)
{
    DrawDeferred();
    QChartView::showEvent(Event);
}

TQuorSeries *TQuorChart::AddLineSeries(const QString &Title, const QColor &Color, TChartAxis Axis)
{
    return AddSeries(std::make_unique<TQuorSeries>(TQuorSeries::skLine, Title, Color), Axis);
}

TQuorSeries *TQuorChart::AddPointSeries(const QString &Title, const QColor &Color, TChartAxis Axis)
{
    return AddSeries(std::make_unique<TQuorSeries>(TQuorSeries::skPoints, Title, Color), Axis);
}

TQuorSeries *TQuorChart::AddSeries(std::unique_ptr<TQuorSeries> Series, TChartAxis Axis)
{
    DrawDeferred();
    if (!Series)
        return nullptr;
    Series->FAxis = Axis == caRight ? caRight : caLeft;
    // Qt Charts lays out a series' points once when it joins the chart with all of them.
    Series->HandOverPoints();
    FChart->addSeries(Series->FSeries);
    Series->FOwnsSeries = false;
    Series->FSeries->attachAxis(FBottomAxis);
    Series->FSeries->attachAxis(Series->FAxis == caRight ? FRightAxis : FLeftAxis);
    // Attaching an axis resets the series' range to it; the manual ranges stay in force.
    ApplyAxis(caBottom);
    ApplyAxis(Series->FAxis);
    // A legend marker of a point series shows a circle, of a line series a short line.
    for (QLegendMarker *marker : FChart->legend()->markers(Series->FSeries))
        marker->setBrush(Series->FColor);
    FSeries.push_back(std::move(Series));
    UpdateRightAxisVisibility();
    return FSeries.back().get();
}

void TQuorChart::RemoveAllSeries()
{
    DrawDeferred();
    for (auto &series : FSeries)
        series->FOwnsSeries = false;
    FChart->removeAllSeries();
    FSeries.clear();
    UpdateRightAxisVisibility();
}

void TQuorChart::SetAxisMinimum(TChartAxis Axis, double Value)
{
    DrawDeferred();
    State(Axis).Minimum = Value;
    ApplyAxis(Axis);
}

void TQuorChart::SetAxisMaximum(TChartAxis Axis, double Value)
{
    DrawDeferred();
    State(Axis).Maximum = Value;
    ApplyAxis(Axis);
}

void TQuorChart::SetAxisMinMax(TChartAxis Axis, double Minimum, double Maximum)
{
    DrawDeferred();
    State(Axis).Minimum = Minimum;
    State(Axis).Maximum = Maximum;
    ApplyAxis(Axis);
}

double TQuorChart::AxisMinimum(TChartAxis Axis) const
{
    DrawDeferred();
    return State(Axis).Minimum;
}

double TQuorChart::AxisMaximum(TChartAxis Axis) const
{
    DrawDeferred();
    return State(Axis).Maximum;
}

void TQuorChart::SetAxisIncrement(TChartAxis Axis, double Increment)
{
    DrawDeferred();
    State(Axis).Increment = Increment > 0 && std::isfinite(Increment) ? Increment : 0;
    ApplyAxis(Axis);
}

double TQuorChart::AxisIncrement(TChartAxis Axis) const
{
    DrawDeferred();
    return State(Axis).Increment;
}

void TQuorChart::SetAxisTitle(TChartAxis Axis, const QString &Title)
{
    DrawDeferred();
    AxisOf(Axis)->setTitleText(Title);
}

QString TQuorChart::AxisTitle(TChartAxis Axis) const
{
    DrawDeferred();
    return AxisOf(Axis)->titleText();
}

bool TQuorChart::AxisVisible(TChartAxis Axis) const
{
    DrawDeferred();
    return AxisOf(Axis)->isVisible();
}

QValueAxis *TQuorChart::ValueAxis(TChartAxis Axis) const
{
    DrawDeferred();
    return AxisOf(Axis);
}

QValueAxis *TQuorChart::AxisOf(TChartAxis Axis) const
{
    switch (Axis) {
    case caLeft:
        return FLeftAxis;
    case caRight:
        return FRightAxis;
    case caBottom:
        break;
    }
    return FBottomAxis;
}

void TQuorChart::DrawnRange(TChartAxis Axis, double &Low, double &High) const
{
    const TAxisState &state = State(Axis);
    Low = std::isfinite(state.Minimum) ? state.Minimum : 0;
    High = std::isfinite(state.Maximum) ? state.Maximum : Low + 1;
    if (!(High > Low))
        High = Low + 1;
}

double TQuorChart::TickIncrement(TChartAxis Axis) const
{
    double low = 0, high = 0;
    DrawnRange(Axis, low, high);
    const double range = high - low;
    // Qt Charts cuts a value label to "..." when the ticks are closer than its height, so the
    // ticks are spread until the labels fit the plot's height.
    const double length = Axis == caBottom ? 0 : FChart->plotArea().height();
    const double needed = QFontMetricsF(AxisOf(Axis)->labelsFont()).height() + 8;
    const double intervals = length > 0 ? std::max(1.0, std::floor(length / needed)) : MaxTicks;
    const double requested = State(Axis).Increment;
    if (!(requested > 0))
        return std::max(RoundIncrement(range / 8), RoundIncrement(range / intervals));
    double increment = requested;
    for (double factor : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 1e3, 1e4, 1e5, 1e6}) {
        increment = factor * requested;
        if (range / increment <= std::min(intervals, MaxTicks))
            break;
    }
    return increment;
}

void TQuorChart::ApplyAxis(TChartAxis Axis)
{
    if (Axis == caBottom) {
        FitBottomLabels();
        return;
    }
    double low = 0, high = 0;
    DrawnRange(Axis, low, high);
    const double increment = TickIncrement(Axis);
    SetTicks(AxisOf(Axis), low, high, increment, std::ceil(low / increment - 1e-9) * increment);
}

void TQuorChart::SetTicks(QValueAxis *Axis, double Low, double High, double Increment,
                          double Anchor)
{
    // Qt Charts rebuilds an axis's ticks and labels after every change of it, so only what
    // differs is set; and a new range with the old interval (or the other way round) could
    // mean tens of thousands of ticks for a moment, so the order with fewer goes first.
    const QString format =
        QStringLiteral("%.") + QString::number(DecimalsFor(Increment)) + QStringLiteral("f");
    if (Axis->labelFormat() != format)
        Axis->setLabelFormat(format);
    const bool rangeChanges = Axis->min() != Low || Axis->max() != High;
    const bool intervalChanges = Axis->tickInterval() != Increment;
    const double oldRange = Axis->max() - Axis->min();
    const double oldInterval = Axis->tickInterval();
    const bool intervalFirst = Axis->tickType() != QValueAxis::TicksDynamic || !(oldInterval > 0) ||
                               oldRange / Increment <= (High - Low) / oldInterval;
    if (intervalFirst && intervalChanges)
        Axis->setTickInterval(Increment);
    if (rangeChanges)
        Axis->setRange(Low, High);
    if (!intervalFirst && intervalChanges)
        Axis->setTickInterval(Increment);
    if (Axis->tickAnchor() != Anchor)
        Axis->setTickAnchor(Anchor);
    if (Axis->tickType() != QValueAxis::TicksDynamic)
        Axis->setTickType(QValueAxis::TicksDynamic);
}

void TQuorChart::FitTicks()
{
    for (TChartAxis axis : {caLeft, caRight})
        if (AxisOf(axis)->tickInterval() != TickIncrement(axis))
            ApplyAxis(axis);
    FitBottomLabels();
}

void TQuorChart::UpdateRightAxisVisibility()
{
    const bool used = std::any_of(FSeries.begin(), FSeries.end(),
                                  [](const auto &series) { return series->FAxis == caRight; });
    if (FRightAxis->isVisible() != used)
        FRightAxis->setVisible(used);
}

void TQuorChart::FitBottomLabels()
{
    // Qt Charts gives every label the tick spacing less twice a padding of 4 px and cuts what does
    // not fit to "..."; so a narrow chart labels every second or fifth wind speed and marks the
    // others with minor ticks.
    double low = 0, high = 0;
    DrawnRange(caBottom, low, high);
    const double tick = TickIncrement(caBottom);
    const QFontMetricsF metrics(FBottomAxis->labelsFont());
    const double needed = metrics.horizontalAdvance(QStringLiteral("25")) + 10;
    const double width = FChart->plotArea().width();
    int factor = 1;
    for (int candidate : {1, 2, 5, 10}) {
        factor = candidate;
        if (width <= 0 || width / ((high - low) / (factor * tick) + 1) >= needed)
            break;
    }
    if (FBottomAxis->minorTickCount() != factor - 1)
        FBottomAxis->setMinorTickCount(factor - 1);
    SetTicks(FBottomAxis, low, high, factor * tick, std::ceil(low / tick - 1e-9) * tick);
}

QSize TQuorChart::ImageSize() const
{
    // A widget that no layout and no caller has sized yet still has Qt's small default size.
    if (!testAttribute(Qt::WA_Resized) || width() < 2 || height() < 2)
        return DefaultSize;
    return size();
}

QImage TQuorChart::GraphImage()
{
    DrawDeferred();
    const QSize size = ImageSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

void TQuorChart::PaintChart(QPainter &Painter, const QRectF &Target)
{
    DrawDeferred();
    PaintChartAt(Painter, Target, ImageSize());
}

void TQuorChart::PaintChartAt(QPainter &Painter, const QRectF &Target, const QSizeF &LayoutSize)
{
    DrawDeferred();
    // A hidden or never shown view gets no resize events, so its chart is laid out here.
    const QSizeF size = LayoutSize;
    if (FChart->size() != size || FChart->pos() != QPointF(0, 0))
        FChart->setGeometry(QRectF(QPointF(0, 0), size));
    // Twice: the first pass places the plot, after which the wind speed labels are thinned out.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents(FChart, QEvent::LayoutRequest);
        if (QGraphicsLayout *layout = FChart->layout())
            layout->activate();
    }
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    scene()->render(&Painter, Target, QRectF(QPointF(0, 0), size), Qt::IgnoreAspectRatio);
    Painter.restore();
}

void TQuorChart::SetTextFont(const QFont &Font)
{
    DrawDeferred();
    for (QValueAxis *axis : {FLeftAxis, FRightAxis, FBottomAxis}) {
        axis->setLabelsFont(Font);
        axis->setTitleFont(Font);
    }
    FChart->legend()->setFont(Font);
    // The ticks are spread for the labels' height.
    for (TChartAxis axis : {caLeft, caRight, caBottom})
        ApplyAxis(axis);
}

void TQuorChart::PaintForReport(QPainter &Painter, const QRectF &Target, const QFont &Font)
{
    // Laid out in pixels of a screen of 96 dpi, whose lines and markers the chart's sizes are
    // made for; the texts take the report's size in those pixels.
    constexpr double PixelsPerPoint = 96.0 / 72.0;
    QFont font(Font);
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(Font.pointSizeF() * PixelsPerPoint))));
    SetTextFont(font);
    PaintChartAt(Painter, Target, Target.size() * PixelsPerPoint);
}
