#pragma once

#include "idisplayform.h"
#include "turbineinfo.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <utility>

class TQuorChart;
class TquorGrid;
class TquorGridDoubleEdit;
class TquorRadioGroup;

/// The product result page "结果": the derived Lw at hub height and the electrical power of a
/// product item, as a chart and a read-only table, in one of three views chosen on the left:
/// "Lw" (every mode's LwHubHeight), "功率" (every mode's power) or one mode ("模式  m") with its
/// Lw on the left axis and its power on the right. Each DisplayItem, so each recalculation,
/// opens the Lw view again.
///
/// Pictures without a window: the report tool builds the page off-screen and asks for the
/// chart of the default view, for example
///
///     RecalculateItem(item);                       // the derived values the page shows
///     QImage chart = TWindResultForm::DefaultViewImage(&item);
///
/// which works with QT_QPA_PLATFORM=offscreen and paints at TQuorChart::DefaultSize (600 × 300)
/// unless a page size is given. The same holds for a page that was built but never shown:
/// GraphImage lays the page out first.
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

    void DisplayItem(TTurbineInfo *Item) override;
    /// Removes every chart series and clears the left and right axis titles.
    void CleanForm() override;
    void SetReadonlyMode(bool Mode) override { Q_UNUSED(Mode); }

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
    /// TReportChart), built on a page that is never shown.
    static void PaintReportChart(TTurbineProductInformation *Item, int View, QPainter &Painter,
                                 const QRectF &Target, const QFont &Font);

    /// The chart of Item's default (Lw) view, built on a page that is never shown. With a valid
    /// PageSize the page is laid out at that size first, else the chart paints at its default
    /// size.
    static QImage DefaultViewImage(TTurbineProductInformation *Item, QSize PageSize = {});

    /// The colour of mode m in the Lw and power views: red, blue, green, black, purple, then red.
    static QColor ModeColor(int Mode);

    /// The product item shown, or none.
    TTurbineProductInformation *CurrentItem = nullptr;

    TquorRadioGroup *ViewBox() const { return FViewBox; }
    TQuorChart *Graph() const { return FGraph; }
    TquorGrid *ListGrid() const { return FListGrid; }

    QSize sizeHint() const override { return {614, 445}; }

private:
    void ViewBoxClick();
    void ShowLwView();
    void ShowPowerView();
    void
    ShowAllModesView(TView View, const QString &AxisTitle, const QString &RowUnit,
                     const std::function<std::pair<double, bool>(const TModeInfo &, int)> &Value);
    void ShowModeView(int Mode);
    void ListGridResize();

    TquorRadioGroup *FViewBox = nullptr;
    TQuorChart *FGraph = nullptr;
    TquorGrid *FListGrid = nullptr;
    TquorGridDoubleEdit *FLwEditor = nullptr;
    TquorGridDoubleEdit *FPowerEditor = nullptr;
    /// The view the grid is filled for; decides the formatter of its cells.
    int FView = vwLw;
    /// The number the chart's legend gives the first mode: 0 on the screen, 1 in the report.
    int FFirstModeNumber = 0;
};
