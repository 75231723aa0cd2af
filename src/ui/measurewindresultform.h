#pragma once

#include "idisplayform.h"
#include "turbineinfo.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class QLabel;
class TQuorComboBox;
class TQuorGrid;
class TQuorGridDoubleEdit;
class TQuorChart;
class TTurbineMeasurementInformation;

/// The result page of a measurement item ("结果"): the derived Lw per hub-height wind speed and
/// the weighted totals of the band levels in a read-only grid, and a chart for one band, or for the
/// total, chosen in the frequency box. The chart shows the corrected and the background levels, the
/// corrected levels moved to hub height, the sound power per speed and the two fitted polynomials.
/// The chosen entry survives the item's recalculations, each of which shows the item again.
class TMeasureWindResultForm : public QWidget, public IDisplayForm, public IResultForm
{
    Q_OBJECT
public:
    // The series colours (those of resultchart.h).
    static inline const QColor CorrectedColor{255, 255, 0};
    static inline const QColor BackgroundColor{0, 0, 255};
    static inline const QColor HubHeightColor{255, 0, 0};
    static inline const QColor LwColor{0, 128, 0};

    explicit TMeasureWindResultForm(QWidget *Parent = nullptr);

    void DisplayItem(const TTurbineInfo *Item) override;
    /// Removes every series and the value axes' titles.
    void CleanForm() override;

    QImage GraphImage() override;
    /// The selected entry of the frequency box ("63 Hz", or "总 [dB(A)]" for the total).
    QString ViewText() override;
    /// The chart of the selected entry for the report.
    TReportChart ReportChart() override;

    /// Paints the chart of Item for entry Band of the frequency box (the total for -1 or beyond
    /// the bands) as the report shows it (see TReportChart), built on a page that is never shown.
    static void PaintReportChart(const TTurbineMeasurementInformation *Item, int Band,
                                 QPainter &Painter, const QRectF &Target, const QFont &Font);

    /// Draws the chart for the entry selected in the frequency box; on a hidden page, once the
    /// chart is next shown, read or painted.
    void ResFreqBoxChange();

    const TTurbineMeasurementInformation *MeasureItem() const { return FMeasureItem; }
    TQuorComboBox *ResFreqBox() const { return FResFreqBox; }
    TQuorChart *Graph() const { return FGraph; }
    TQuorGrid *ListGrid() const { return FListGrid; }
    /// The line naming the bands without a level; hidden while every band has one.
    QLabel *lblMissingBands() const { return FlblMissingBands; }

private:
    /// The grid's rows: the two totals and below them the weighted totals of Titles.
    void SetTotalRows(const QStringList &Titles);
    void DrawChart(const TTurbineMeasurementInformation &item, int Band);

    const TTurbineMeasurementInformation *FMeasureItem = nullptr;
    TQuorComboBox *FResFreqBox = nullptr;
    TQuorChart *FGraph = nullptr;
    TQuorGrid *FListGrid = nullptr;
    TQuorGridDoubleEdit *FLwEditor = nullptr;
    QLabel *FlblMissingBands = nullptr;
};
