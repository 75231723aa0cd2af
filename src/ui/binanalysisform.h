#pragma once

#include "binanalysis.h"
#include "idisplayform.h"

#include <QWidget>

class QLabel;
class TCatalogueSession;
class TQuorChart;
class TQuorComboBox;
class TQuorGrid;
class TQuorGridDoubleEdit;
class TTurbineMeasurementInformation;

/// The page "IEC 分析" of a measurement item: the bin analysis of its measured and background
/// points next to the regression. The user chooses the wind-speed axis and edits the type B
/// components of the uncertainty (each change one step through the session, kept in the item's
/// extension); the page shows the bins (centre, N, mean speed, L_W, u_A, u_c, marks), the L_W of
/// every band per bin, and the chart of the bins with their ±u_c over the regression. Bins with too
/// few points are shown and marked.
class TBinAnalysisForm : public QWidget, public IDisplayForm
{
    Q_OBJECT
public:
    /// The columns of the bin grid.
    enum TBinColumn
    {
        bcCentre,
        bcN,
        bcMeanSpeed,
        bcSoundPower,
        bcTypeA,
        bcCombined,
        bcMarks,
        bcCount
    };
    /// The columns of the grid of type B components.
    enum TTypeBColumn
    {
        tcName,
        tcValue,
        tcDefault,
        tcSource,
        tcCount
    };

    explicit TBinAnalysisForm(TCatalogueSession &Session, QWidget *Parent = nullptr);

    void DisplayItem(const TTurbineInfo *Item) override;
    void CleanForm() override;

    TQuorComboBox *AxisBox() const { return FAxisBox; }
    /// One row per bin below the title row.
    TQuorGrid *BinGrid() const { return FBinGrid; }
    /// One row per bin, one column per band: the bands' L_W with their marks.
    TQuorGrid *BandGrid() const { return FBandGrid; }
    /// One row per type B component; the value column takes edits.
    TQuorGrid *TypeBGrid() const { return FTypeBGrid; }
    /// The bins with their ±u_c over the regression (BinChartData), with the charts' menu.
    TQuorChart *Chart() const { return FChart; }
    /// The line with √(Σ u_B,i²) and how u_c is made of it.
    QLabel *lblTypeBTotal() const { return FlblTypeBTotal; }
    /// Why there are no bins, or why the stored settings could not be read; hidden otherwise.
    QLabel *lblProblem() const { return FlblProblem; }
    /// The analysis shown.
    const TBinAnalysis &Analysis() const { return FAnalysis; }

private:
    void ShowAnalysis();
    void FillBins();
    void FillTypeB();
    void AxisChange();
    void TypeBCellDone(int ACol, int ARow);
    /// Changes the item's stored settings by Change as one step named by Field.
    void EditSettings(const QString &Field, const std::function<void(TBinSettings &)> &Change);

    TCatalogueSession &FSession;
    const TTurbineMeasurementInformation *FMeasureItem = nullptr;
    TBinSettings FSettings;
    /// Whether the item's stored settings could be read; without them nothing is edited.
    bool FSettingsRead = false;
    TBinAnalysis FAnalysis;

    TQuorComboBox *FAxisBox = nullptr;
    QLabel *FlblAxis = nullptr;
    QLabel *FlblProblem = nullptr;
    QLabel *FlblBins = nullptr;
    TQuorGrid *FBinGrid = nullptr;
    QLabel *FlblBands = nullptr;
    TQuorGrid *FBandGrid = nullptr;
    QLabel *FlblMarks = nullptr;
    QLabel *FlblTypeB = nullptr;
    TQuorGrid *FTypeBGrid = nullptr;
    TQuorGridDoubleEdit *FTypeBEditor = nullptr;
    QLabel *FlblTypeBTotal = nullptr;
    TQuorChart *FChart = nullptr;
};
