#include "chartpainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

/// More ticks than this on one axis make a chart of labels; a larger increment is taken then.
constexpr double MaxTicks = 60;
constexpr double Margin = 4;
constexpr double TickLength = 5;
constexpr double MinorTickLength = 3;
constexpr double Gap = 4;
/// Room around the legend's entries.
constexpr double LegendPadding = 6;
/// The height of a legend entry, in lines of text.
constexpr double LegendSpacing = 1.6;

/// The smallest round tick interval (1, 2, 2.5 or 5 times a power of ten) of at least Raw.
double RoundIncrement(double Raw)
{
    if (!(Raw > 0) || !std::isfinite(Raw))
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(Raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0})
        if (Raw <= factor * magnitude)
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

void DrawnRange(const TChartAxisRange &Axis, double &Low, double &High)
{
    Low = std::isfinite(Axis.Minimum) ? Axis.Minimum : 0;
    High = std::isfinite(Axis.Maximum) ? Axis.Maximum : Low + 1;
    if (!(High > Low))
        High = Low + 1;
}

/// The increment set (or a round one), made larger while the labels would not fit Length.
double ValueStep(const TChartAxisRange &Axis, double Length, double LabelHeight)
{
    double low = 0, high = 0;
    DrawnRange(Axis, low, high);
    const double range = high - low;
    const double needed = LabelHeight + 8;
    const double intervals = Length > 0 ? std::max(1.0, std::floor(Length / needed)) : MaxTicks;
    const double requested =
        Axis.Increment > 0 && std::isfinite(Axis.Increment) ? Axis.Increment : 0;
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

/// The label of the bottom axis's tick at Value: the axis's own text there, else the number.
QString BottomLabel(const TChartData &Chart, double Value, double Step)
{
    if (Chart.BottomLabels.isEmpty())
        return ChartTickLabel(Value, Step);
    const long index = std::lround(Value - Chart.Axis(caBottom).Minimum);
    return index >= 0 && index < Chart.BottomLabels.size() ? Chart.BottomLabels[qsizetype(index)]
                                                           : QString();
}

std::vector<double> TicksOf(double Low, double High, double Step, double Anchor)
{
    std::vector<double> ticks;
    if (!(Step > 0))
        return ticks;
    const double first = Anchor + std::ceil((Low - Anchor) / Step - 1e-9) * Step;
    const double slack = 1e-9 * std::max(1.0, High - Low);
    for (int i = 0; i <= 10000; ++i) {
        const double value = first + i * Step;
        if (value > High + slack)
            break;
        ticks.push_back(std::abs(value) < slack ? 0.0 : value);
    }
    return ticks;
}

double WidestLabel(const QFontMetricsF &Metrics, const std::vector<double> &Ticks, double Step)
{
    double widest = 0;
    for (double value : Ticks)
        widest = std::max(widest, Metrics.horizontalAdvance(ChartTickLabel(value, Step)));
    return widest;
}

double LegendMarkerSize(const QFontMetricsF &Metrics)
{
    return std::max(7.0, std::round(Metrics.ascent() * 0.8));
}

/// The width of a legend entry's sample: long enough to show a line's dash pattern.
double LegendSampleWidth(const QFontMetricsF &Metrics)
{
    return 4 * LegendMarkerSize(Metrics);
}

/// Line widths of a series inside and outside its data, and of a hollow circle's ring.
constexpr double LineWidth = 2;
constexpr double OutsideLineWidth = 1;
constexpr double HollowRingWidth = 1.5;

/// The dash pattern of a line style, in line widths (FlatCap); empty for a solid line.
QList<qreal> DashPattern(TLineStyle Style)
{
    switch (Style) {
    case lsDash:
        return {5, 2.5};
    case lsDot:
        return {1, 2};
    case lsDashDot:
        return {5, 2, 1, 2};
    case lsDashDotDot:
        return {5, 2, 1, 2, 1, 2};
    case lsLongDashShortDash:
        return {8, 2, 3, 2};
    case lsSolid:
        break;
    }
    return {};
}

/// Draws the marker of a point: a filled circle for data, a hollow one (a ring around white)
/// outside the data, both as wide. OnLine: the marker of a line series, outlined with the line's
/// width.
void DrawMarker(QPainter &Painter, QPointF Centre, const QColor &Colour, TPointOrigin Origin,
                bool OnLine)
{
    const double filledRadius =
        OnLine ? TQuorSeries::LinePointRadius + 0.5 : TQuorSeries::PointRadius;
    const double filledPen = OnLine ? LineWidth : 1;
    if (Origin == poOutside) {
        // The ring's outer edge where the filled circle's is.
        const double radius = filledRadius + filledPen / 2 - HollowRingWidth / 2;
        Painter.setPen(QPen(Colour, HollowRingWidth));
        Painter.setBrush(Qt::white);
        Painter.drawEllipse(Centre, radius, radius);
        return;
    }
    Painter.setPen(QPen(Colour, filledPen));
    Painter.setBrush(Colour);
    Painter.drawEllipse(Centre, filledRadius, filledRadius);
}

} // namespace

QPen SeriesLinePen(const TQuorSeries &Series, bool Outside)
{
    QPen pen(Series.Color());
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (Outside) {
        pen.setWidthF(OutsideLineWidth);
        pen.setDashPattern({4, 3});
        return pen;
    }
    pen.setWidthF(LineWidth);
    const QList<qreal> pattern = DashPattern(Series.LineStyle());
    if (pattern.isEmpty())
        pen.setCapStyle(Qt::SquareCap);
    else
        pen.setDashPattern(pattern);
    return pen;
}

QString OutsideDataNote()
{
    return QCoreApplication::translate("ChartPainter", "数据范围之外（保持或外推）");
}

QString MoreSeriesNote(int Count)
{
    return QCoreApplication::translate("ChartPainter", "另有 %1 条线（见表）").arg(Count);
}

QStringList LegendTexts(const TChartData &Chart)
{
    QStringList texts;
    bool outside = false;
    for (const TQuorSeries &series : Chart.Series) {
        texts << series.Title();
        outside = outside || series.HasPointsOutside();
    }
    if (outside)
        texts << OutsideDataNote();
    return texts;
}

QString ChartTickLabel(double Value, double Step)
{
    return QString::number(Value, 'f', DecimalsFor(Step));
}

QPointF TChartGeometry::Map(QPointF Point, TChartAxis Vertical) const
{
    const auto v = static_cast<std::size_t>(Vertical == caRight ? caRight : caLeft);
    const auto b = static_cast<std::size_t>(caBottom);
    const double x = Plot.left() + (Point.x() - Low[b]) / (High[b] - Low[b]) * Plot.width();
    const double y = Plot.bottom() - (Point.y() - Low[v]) / (High[v] - Low[v]) * Plot.height();
    return {x, y};
}

std::vector<double> TChartGeometry::Ticks(TChartAxis Axis) const
{
    const auto a = static_cast<std::size_t>(Axis);
    // The value axes are labelled at the multiples of their step, the wind speeds from the first
    // whole one on (1, 3, 5 ... when every second one is labelled).
    const double anchor = Axis == caBottom ? std::ceil(Low[a] - 1e-9) : 0.0;
    return TicksOf(Low[a], High[a], Step[a], anchor);
}

TChartGeometry LayOutChart(const TChartData &Chart, const QRectF &Target, const QFont &Font)
{
    TChartGeometry g;
    const QFontMetricsF metrics(Font);
    const double lineHeight = metrics.height();
    for (TChartAxis axis : {caLeft, caRight, caBottom}) {
        const auto a = static_cast<std::size_t>(axis);
        DrawnRange(Chart.Axis(axis), g.Low[a], g.High[a]);
    }
    g.RightAxisVisible = Chart.UsesRightAxis();

    // The legend: one line per entry, on the right, at most 40 % of the width.
    const QStringList legend = LegendTexts(Chart);
    double legendWidth = 0;
    if (!legend.isEmpty()) {
        double widest = 0;
        for (const QString &text : legend)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        legendWidth = std::min(2 * LegendPadding + LegendSampleWidth(metrics) + Gap + widest,
                               0.4 * Target.width());
    }
    // The entries move closer together (down to one line each) on a chart too short for them;
    // when even one line each does not fit, the legend names the series that do and says how
    // many more there are in the last line but the note on the points outside the data.
    const double room = Target.height() - 2 * Margin - 2 * LegendPadding;
    const int series = static_cast<int>(Chart.Series.size());
    const int notes = static_cast<int>(legend.size()) - series;
    const int fit = static_cast<int>(std::floor(room / lineHeight));
    g.LegendSeries = series;
    if (static_cast<int>(legend.size()) > fit && fit >= notes + 2)
        g.LegendSeries = fit - notes - 1;
    const double entries =
        static_cast<double>(g.LegendSeries + notes + (g.LegendSeries < series ? 1 : 0));
    g.LegendEntryHeight =
        entries > 0 ? std::clamp(room / entries, lineHeight, LegendSpacing * lineHeight) : 0;
    const double legendHeight = entries > 0 ? 2 * LegendPadding + entries * g.LegendEntryHeight : 0;

    // Top and bottom of the plot: room for half a label above, the wind speeds and their title
    // below.
    const bool bottomTitle = !Chart.Axis(caBottom).Title.isEmpty();
    const double top = Target.top() + Margin + lineHeight / 2;
    const double bottom = Target.bottom() - Margin - (bottomTitle ? lineHeight + Gap : 0) -
                          lineHeight - TickLength - Gap / 2;
    const double plotHeight = std::max(bottom - top, 1.0);
    for (TChartAxis axis : {caLeft, caRight})
        g.Step[static_cast<std::size_t>(axis)] =
            ValueStep(Chart.Axis(axis), plotHeight, lineHeight);

    const bool leftTitle = !Chart.Axis(caLeft).Title.isEmpty();
    const double left = Target.left() + Margin + (leftTitle ? lineHeight + Gap : 0) +
                        WidestLabel(metrics, g.Ticks(caLeft), g.Step[caLeft]) + Gap + TickLength;
    double right = Target.right() - Margin - legendWidth - (legendWidth > 0 ? Gap : 0);
    if (g.RightAxisVisible) {
        const bool rightTitle = !Chart.Axis(caRight).Title.isEmpty();
        right -= TickLength + Gap + WidestLabel(metrics, g.Ticks(caRight), g.Step[caRight]) +
                 (rightTitle ? Gap + lineHeight : 0);
    } else {
        // The label of the last wind speed is centred on the plot's right edge.
        right -= metrics.horizontalAdvance(QStringLiteral("25")) / 2;
    }
    // On whole pixels, where the axes' thin lines come out sharp on a screen.
    g.Plot = QRectF(QPointF(std::round(left), std::round(top)),
                    QPointF(std::round(std::max(right, left + 1)), std::round(top + plotHeight)));

    // The wind speeds: every one labelled while the labels fit, else every 2nd, 5th or 10th.
    const auto b = static_cast<std::size_t>(caBottom);
    const double tick = ValueStep(Chart.Axis(caBottom), 0, lineHeight);
    double widest = metrics.horizontalAdvance(QStringLiteral("25"));
    for (const QString &label : Chart.BottomLabels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const double needed = widest + 10;
    int factor = 1;
    for (int candidate : {1, 2, 5, 10}) {
        factor = candidate;
        if (g.Plot.width() / ((g.High[b] - g.Low[b]) / (factor * tick) + 1) >= needed)
            break;
    }
    g.Step[b] = factor * tick;
    g.BottomMinorTicks = factor - 1;

    // Beside the plot's middle, moved up or down as far as it must to stay inside Target.
    if (legendWidth > 0) {
        const double legendTop =
            std::max(Target.top() + Margin, std::min(g.Plot.center().y() - legendHeight / 2,
                                                     Target.bottom() - Margin - legendHeight));
        g.Legend =
            QRectF(Target.right() - Margin - legendWidth, legendTop, legendWidth, legendHeight);
    }
    return g;
}

void PaintChart(QPainter &Painter, const QRectF &Target, const QFont &Font, const TChartData &Chart,
                const QFont *TitleFont)
{
    const QFont titleFont = TitleFont ? *TitleFont : Font;
    const QFontMetricsF titleMetrics(titleFont);
    const TChartGeometry g = LayOutChart(Chart, Target, Font);
    const QFontMetricsF metrics(Font);
    const double lineHeight = metrics.height();

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.fillRect(Target, Qt::white);
    Painter.setFont(Font);
    QPen axisPen(Qt::black);
    axisPen.setWidthF(1);
    axisPen.setCosmetic(false);
    Painter.setPen(axisPen);
    Painter.setBrush(Qt::NoBrush);

    // The bottom axis: its line, the labelled ticks, the minor ones between, and the title. The
    // axes' lines are drawn without anti-aliasing, so that they stay sharp on a screen.
    const QRectF &plot = g.Plot;
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const double bStep = g.Step[caBottom];
    for (double value : g.Ticks(caBottom)) {
        const double x = g.Map({value, 0}, caLeft).x();
        Painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + TickLength));
        const QString label = BottomLabel(Chart, value, bStep);
        const double width = metrics.horizontalAdvance(label);
        Painter.drawText(
            QPointF(x - width / 2, plot.bottom() + TickLength + Gap / 2 + metrics.ascent()), label);
        for (int m = 1; m <= g.BottomMinorTicks; ++m) {
            const double minor = value + m * bStep / (g.BottomMinorTicks + 1);
            if (minor > g.High[caBottom] + 1e-9)
                break;
            const double mx = g.Map({minor, 0}, caLeft).x();
            Painter.drawLine(QPointF(mx, plot.bottom()),
                             QPointF(mx, plot.bottom() + MinorTickLength));
        }
    }
    const QString bottomTitle = Chart.Axis(caBottom).Title;
    if (!bottomTitle.isEmpty()) {
        const double width = titleMetrics.horizontalAdvance(bottomTitle);
        const double y =
            plot.bottom() + TickLength + Gap / 2 + lineHeight + Gap + titleMetrics.ascent();
        Painter.setFont(titleFont);
        Painter.drawText(QPointF(plot.center().x() - width / 2, y), bottomTitle);
        Painter.setFont(Font);
    }

    // The value axes: the left one always, the right one while a series uses it.
    for (TChartAxis axis : {caLeft, caRight}) {
        if (axis == caRight && !g.RightAxisVisible)
            continue;
        const bool isLeft = axis == caLeft;
        const double x = isLeft ? plot.left() : plot.right();
        const double out = isLeft ? -1 : 1;
        Painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        double widest = 0;
        const double step = g.Step[axis];
        for (double value : g.Ticks(axis)) {
            const double y = g.Map({0, value}, axis).y();
            Painter.drawLine(QPointF(x, y), QPointF(x + out * TickLength, y));
            const QString label = ChartTickLabel(value, step);
            const double width = metrics.horizontalAdvance(label);
            widest = std::max(widest, width);
            const double textX = isLeft ? x - TickLength - Gap - width : x + TickLength + Gap;
            Painter.drawText(QPointF(textX, y - lineHeight / 2 + metrics.ascent()), label);
        }
        const QString title = Chart.Axis(axis).Title;
        if (title.isEmpty())
            continue;
        const double width = std::min(titleMetrics.horizontalAdvance(title), plot.height());
        const QString shown = titleMetrics.elidedText(title, Qt::ElideRight, plot.height());
        Painter.save();
        Painter.setFont(titleFont);
        if (isLeft) {
            Painter.translate(x - TickLength - Gap - widest - Gap, plot.center().y());
            Painter.rotate(-90);
            Painter.drawText(QPointF(-width / 2, -titleMetrics.descent()), shown);
        } else {
            Painter.translate(x + TickLength + Gap + widest + Gap, plot.center().y());
            Painter.rotate(90);
            Painter.drawText(QPointF(-width / 2, -titleMetrics.descent()), shown);
        }
        Painter.restore();
    }

    // The series, inside the plot.
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.save();
    Painter.setClipRect(plot.adjusted(-TQuorSeries::PointRadius - 1, -TQuorSeries::PointRadius - 1,
                                      TQuorSeries::PointRadius + 1, TQuorSeries::PointRadius + 1));
    for (const TQuorSeries &series : Chart.Series) {
        const TChartAxis axis = series.VerticalAxis();
        const bool line = series.Kind() == TQuorSeries::skLine;
        // The line in stretches: one inside the data where both ends of a segment are data
        // points, one outside it wherever an end is held or extrapolated.
        for (int first = 0; line && first + 1 < series.Count();) {
            const auto outside = [&series](int i) {
                return series.PointOrigin(i) == poOutside || series.PointOrigin(i + 1) == poOutside;
            };
            const bool stretchOutside = outside(first);
            QPainterPath path;
            path.moveTo(g.Map(series.Point(first), axis));
            int last = first;
            while (last + 1 < series.Count() && outside(last) == stretchOutside)
                path.lineTo(g.Map(series.Point(++last), axis));
            Painter.setPen(SeriesLinePen(series, stretchOutside));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawPath(path);
            first = last;
        }
        // The uncertainty bars under the markers, in the points' colours.
        constexpr double Cap = 4;
        for (int i = 0; i < series.Count(); ++i) {
            const double error = series.PointError(i);
            if (!std::isfinite(error))
                continue;
            const QPointF p = series.Point(i);
            const QPointF top = g.Map({p.x(), p.y() + error}, axis);
            const QPointF bottom = g.Map({p.x(), p.y() - error}, axis);
            Painter.setPen(QPen(series.PointColor(i), 1.5));
            Painter.drawLine(top, bottom);
            Painter.drawLine(top - QPointF(Cap, 0), top + QPointF(Cap, 0));
            Painter.drawLine(bottom - QPointF(Cap, 0), bottom + QPointF(Cap, 0));
        }
        if (line && !series.ShowsMarkers())
            continue;
        for (int i = 0; i < series.Count(); ++i)
            DrawMarker(Painter, g.Map(series.Point(i), axis), series.PointColor(i),
                       series.PointOrigin(i), line);
    }
    Painter.restore();

    // The legend: a sample of each series' line or circle and its title, then the note on the
    // points outside the data with a sample of how they are drawn.
    if (!g.Legend.isEmpty()) {
        const QStringList texts = LegendTexts(Chart);
        const double sample = LegendSampleWidth(metrics);
        const double textWidth = g.Legend.width() - 2 * LegendPadding - sample - Gap;
        const double entryHeight = g.LegendEntryHeight;
        const TQuorSeries note(TQuorSeries::skLine, QString(), Qt::black);
        double y = g.Legend.top() + LegendPadding;
        const qsizetype seriesCount = static_cast<qsizetype>(Chart.Series.size());
        for (qsizetype e = 0; e < texts.size(); ++e) {
            if (e >= g.LegendSeries && e < seriesCount) {
                // The series without room: one line that says how many.
                if (e == g.LegendSeries) {
                    const double sampleX = g.Legend.left() + LegendPadding;
                    Painter.setPen(Qt::black);
                    Painter.setBrush(Qt::NoBrush);
                    Painter.drawText(
                        QPointF(sampleX, y + entryHeight / 2 - lineHeight / 2 + metrics.ascent()),
                        metrics.elidedText(
                            MoreSeriesNote(static_cast<int>(seriesCount - g.LegendSeries)),
                            Qt::ElideRight, g.Legend.width() - 2 * LegendPadding));
                    y += entryHeight;
                }
                continue;
            }
            const bool isNote = e >= seriesCount;
            const TQuorSeries &series = isNote ? note : Chart.Series[static_cast<std::size_t>(e)];
            const double centreY = y + entryHeight / 2;
            const double sampleX = g.Legend.left() + LegendPadding;
            const QPointF centre(sampleX + sample / 2, centreY);
            const bool line = series.Kind() == TQuorSeries::skLine;
            if (line) {
                Painter.setPen(SeriesLinePen(series, isNote));
                Painter.setBrush(Qt::NoBrush);
                Painter.drawLine(QPointF(sampleX, centreY), QPointF(sampleX + sample, centreY));
            }
            if (!line || series.ShowsMarkers() || isNote)
                DrawMarker(Painter, centre, series.Color(), isNote ? poOutside : poData, line);
            Painter.setPen(Qt::black);
            Painter.setBrush(Qt::NoBrush);
            Painter.drawText(
                QPointF(sampleX + sample + Gap, centreY - lineHeight / 2 + metrics.ascent()),
                metrics.elidedText(texts[e], Qt::ElideRight, textWidth));
            y += entryHeight;
        }
    }
    Painter.restore();
}

void PaintChartForReport(QPainter &Painter, const QRectF &Target, const QFont &Font,
                         const TChartData &Chart)
{
    // Laid out in pixels of a screen of 96 dpi, whose lines and markers the chart's sizes are
    // made for; the texts take the report's size in those pixels.
    constexpr double PixelsPerPoint = 96.0 / 72.0;
    QFont font(Font);
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(Font.pointSizeF() * PixelsPerPoint))));
    Painter.save();
    Painter.translate(Target.topLeft());
    Painter.scale(1 / PixelsPerPoint, 1 / PixelsPerPoint);
    PaintChart(Painter, QRectF(QPointF(0, 0), Target.size() * PixelsPerPoint), font, Chart);
    Painter.restore();
}
