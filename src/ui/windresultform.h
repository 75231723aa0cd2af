#pragma once

#include "idisplayform.h"
#include "turbineinfo.h"

#include <QColor>
#include <QWidget>

class TQuorChart;
class TQuorGrid;
class TQuorGridDoubleEdit;
class TQuorRadioGroup;

/// The product result page "结果": the derived Lw at hub height and the electrical power of a
/// product item, as a chart and a read-only table, in one of three views chosen on the left:
/// "Lw" (every mode's LwHubHeight), "功率" (every mode's power) or one mode ("模式  m") with its
/// Lw on the left axis and its power on the right, and in the table below Lw and the power the
/// mode's weighted totals per wind speed (RecalculatedHubHeightSpectra). Each DisplayItem, so each
/// recalculation, opens the Lw view again.
///
/// The chart itself is ProductResultChart of the item and the view (resultchart.h), which the
/// report and cvtool draw without any page. A page that was built but never shown still gives a
/// picture: GraphImage lays the page out first, and paints at TQuorChart::DefaultSize (600 × 300)
/// when the page has no size.
class TWindResultForm : public QWidget, public IDisplayForm, public IResultForm
{
    Q_OBJECT
public:
    /// The views, by index of the view choice; index 2 + m is the single-mode view of mode m.
    enum TView
    {
        vwLw = 0,
        vwPower = 1,
        vwFirstMode = 2
    };

    explicit TWindResultForm(QWidget *Parent = nullptr);

    void DisplayItem(const TTurbineInfo *Item) override;
    /// Removes every chart series and clears the left and right axis titles.
    void CleanForm() override;

    /// The chart in its current view, at the chart's size (see TQuorChart::ImageSize).
    QImage GraphImage() override;
    /// The selected entry of the view choice: "Lw", "功率" or "模式  m".
    QString ViewText() override;
    /// The chart of the current view for the report, with the modes numbered from 1 as the
    /// report's tables number them.
    TReportChart ReportChart() override;
    /// ViewText, a mode numbered from 1 as in the report's tables.
    QString ReportViewText() override;

    /// Paints the chart of Item in view View (a TView index) as the report shows it (see
    /// TReportChart), with the modes numbered from 1.
    static void PaintReportChart(const TTurbineProductInformation *Item, int View,
                                 QPainter &Painter, const QRectF &Target, const QFont &Font);

    /// The chart of Item's default (Lw) view, built on a page that is never shown. With a valid
    /// PageSize the page is laid out at that size first, else the chart paints at its default
    /// size.
    static QImage DefaultViewImage(const TTurbineProductInformation *Item, QSize PageSize = {});

    /// The colour of mode m in the Lw and power views (see ::ModeColor).
    static QColor ModeColor(int Mode);

    /// The product item shown, or none.
    const TTurbineProductInformation *CurrentItem = nullptr;

    TQuorRadioGroup *ViewBox() const { return FViewBox; }
    TQuorChart *Graph() const { return FGraph; }
    TQuorGrid *ListGrid() const { return FListGrid; }

    QSize sizeHint() const override { return {614, 445}; }

private:
    void ViewBoxClick();
    void FillGrid(int View);
    void ListGridResize();

    TQuorRadioGroup *FViewBox = nullptr;
    TQuorChart *FGraph = nullptr;
    TQuorGrid *FListGrid = nullptr;
    TQuorGridDoubleEdit *FLwEditor = nullptr;
    TQuorGridDoubleEdit *FPowerEditor = nullptr;
    /// The view the grid is filled for; decides the formatter of its cells.
    int FView = vwLw;
};
