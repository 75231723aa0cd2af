#pragma once

#include "chartdata.h"

#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <array>
#include <vector>

class QPainter;

/// Where the parts of a chart go inside a rectangle, for a font: the plot area, the ranges and
/// tick intervals the axes are drawn with, and the legend. All in the painter's units.
///
/// Labels never collide: a short plot takes 2, 5, 10 ... times the value axes' increments (or a
/// round interval when none is set), and a narrow one labels every second or fifth wind speed,
/// with minor ticks at the speeds between.
struct TChartGeometry
{
    QRectF Plot;
    /// The drawn range of each axis (TChartAxis index): the one set, one unit wide when it has
    /// no width.
    std::array<double, 3> Low{};
    std::array<double, 3> High{};
    /// The distance between two labelled ticks of each axis.
    std::array<double, 3> Step{};
    /// Unlabelled ticks between two labelled ones of the bottom axis.
    int BottomMinorTicks = 0;
    bool RightAxisVisible = false;
    QRectF Legend;
    /// The height of one legend entry: 1.6 lines, less on a chart too short for that.
    double LegendEntryHeight = 0;
    /// How many series the legend names: all of them, or on a chart too short for one line each
    /// as many as fit, followed by an entry that says how many more there are.
    int LegendSeries = 0;

    /// The position of a point of a series plotted against Vertical (caLeft or caRight).
    QPointF Map(QPointF Point, TChartAxis Vertical) const;
    /// The values of the labelled ticks of Axis, lowest first.
    std::vector<double> Ticks(TChartAxis Axis) const;
};

/// Lays out Chart in Target with Font for its texts.
TChartGeometry LayOutChart(const TChartData &Chart, const QRectF &Target, const QFont &Font);

/// The pen of a line series: inside its data in the series colour, 2 wide, in the series' line
/// style; on a stretch that leaves the data (Outside: one of its ends lies outside), 1 wide and
/// finely dashed in every style, so that it stays apart from the part inside.
QPen SeriesLinePen(const TQuorSeries &Series, bool Outside);

/// The legend's note on the points outside the data, beside a sample of how they are drawn: what
/// they are.
QString OutsideDataNote();

/// The entries of the legend, in order: each series' title, then the note on the points outside
/// the data while a series has such a point.
QStringList LegendTexts(const TChartData &Chart);

/// The legend's entry in place of the series it has no room for: how many there are.
QString MoreSeriesNote(int Count);

/// The text of a tick label: Value with as many decimals as Step needs.
QString ChartTickLabel(double Value, double Step);

/// Draws Chart onto Painter into Target: a white background, the left and bottom axes (and the
/// right one while a series uses it) with their ticks, labels and titles, the series (clipped to
/// the plot) with the points' uncertainty bars, and the legend on the right, each entry with a
/// sample of its line or its circle.
/// A point outside the data is a hollow circle (white inside); a data point is filled. Line widths
/// and marker sizes are in the painter's units, made for pixels of a 96 dpi screen; Font is used
/// for every text. Draws lines and text only, so on a printer or a PDF the chart stays vector
/// graphics. The axes' titles take TitleFont when one is given (the screen sets them in bold), else
/// Font.
void PaintChart(QPainter &Painter, const QRectF &Target, const QFont &Font, const TChartData &Chart,
                const QFont *TitleFont = nullptr);

/// Draws Chart as the printed report shows it into Target, whose units are points on paper: laid
/// out as on a 96 dpi screen of Target's size, with every text in Font at its point size.
void PaintChartForReport(QPainter &Painter, const QRectF &Target, const QFont &Font,
                         const TChartData &Chart);
