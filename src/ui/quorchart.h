#pragma once

#include "chartdata.h"
#include "chartpainter.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QPainter;

/// The program's chart on the screen: white, without title, grid lines, zooming or panning. It
/// shows a TChartData (line and point series against a left or a right value axis, over a bottom
/// axis of wind speeds from 1 to 25) and paints it with PaintChart, the routine that draws the
/// same chart in the report. The pages hand it a whole chart with SetChart; series and axes can
/// also be set one by one.
///
/// The value axes are manual: minimum, maximum, increment (tick interval; 0 lets the chart pick
/// a round one) and title. Where the labels would not fit, the drawing spreads the ticks (see
/// TChartGeometry). The left and the bottom axis are always drawn, the right axis only while a
/// series is plotted against it. A range whose maximum does not lie above its minimum is drawn as
/// minimum ... minimum + 1, but AxisMinimum/AxisMaximum report what was set.
///
/// A page on a hidden tab can leave the drawing to the chart with DeferDrawing: the chart calls
/// the drawing function once, before anything next reads, changes, shows or paints it, so a
/// hidden page that shows item after item draws only what is finally seen.
///
/// GraphImage paints the chart into a new picture of ImageSize(): the widget's size once a layout
/// or the program has given it one, else DefaultSize. It works for a chart that was never shown,
/// sits on a hidden tab, or runs without any window at all (QT_QPA_PLATFORM=offscreen).
class TQuorChart : public QWidget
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

    /// Shows Chart: its series and its three axes replace the ones shown.
    void SetChart(const TChartData &Chart);
    /// What the chart shows.
    TChartData Data() const;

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

    // --- Pictures --------------------------------------------------------------------------
    /// The size GraphImage paints at.
    QSize ImageSize() const;
    /// Where the chart's parts go at ImageSize() in the widget's font.
    TChartGeometry Geometry() const;
    /// A new picture of ImageSize() with the chart painted at (0, 0) on white.
    QImage GraphImage();
    /// Paints the chart, laid out at ImageSize(), into Target of Painter (scaled when the sizes
    /// differ).
    void PaintChart(QPainter &Painter, const QRectF &Target);

    /// A new picture of Size with the chart laid out at that size (not scaled), on white.
    QImage ChartImage(QSize Size);
    /// Writes the chart to FileName: a PNG picture of Size, or, for a name ending in ".svg", an
    /// SVG drawing at ImageSize(). The file is replaced whole or not at all; throws
    /// std::runtime_error with the message for the user when it cannot be written.
    void SaveChart(const QString &FileName, QSize Size);

    // The chart's menu (复制图表, 保存图表…).
    /// Puts GraphImage() on the clipboard.
    void CopyChartClick();
    /// Asks for a file (PNG or SVG) and, for a PNG, the picture's size, then writes it; a
    /// failure is shown in a message box.
    void SaveChartClick();

protected:
    void contextMenuEvent(QContextMenuEvent *Event) override;
    /// Shift+F10 and the menu key open the chart's menu.
    void keyPressEvent(QKeyEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;

private:
    /// The menu of 复制图表 and 保存图表…, made on first use.
    QMenu *ContextMenu();
    /// Runs the drawing left by DeferDrawing, if any. The drawing changes the chart through
    /// its owner, so a query may run it.
    void DrawDeferred() const;
    TChartAxisRange &State(TChartAxis Axis) { return FAxes[static_cast<std::size_t>(Axis)]; }
    const TChartAxisRange &State(TChartAxis Axis) const
    {
        return FAxes[static_cast<std::size_t>(Axis)];
    }
    void Changed();
    /// The widget's font in bold, for the axes' titles.
    QFont TitleFont() const;

    std::array<TChartAxisRange, 3> FAxes;

    QStringList FBottomLabels;
    std::vector<std::unique_ptr<TQuorSeries>> FSeries;
    mutable std::function<void()> FDeferredDrawing;
};
