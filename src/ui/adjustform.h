#pragma once

#include "cataloguehistory.h"
#include "idisplayform.h"
#include "turbineinfo.h"

#include <QWidget>

class QLabel;
class TQuorComboBox;
class TQuorGrid;
class TQuorGridDoubleEdit;
class TQuorDoubleEdit;
class TCatalogueSession;
class TTurbineMeasurementInformation;

/// The directivity page ("方向性"): up to six LAeq samples around the turbine, each with its
/// distance, LAeq and background LAeq, the deviation ΔLi of each point and their mean ΔL (the
/// item's DirectionCorrection, which the recalculation derives). Column k of the grid is point k;
/// the first point's distance is R1, edited on the General page.
class TAdjustForm : public QWidget, public IDisplayForm
{
    Q_OBJECT
public:
    /// Grid rows.
    enum
    {
        DistanceRow = 1,
        LAeqRow = 2,
        BGLAeqRow = 3,
        DeltaLRow = 4
    };
    static constexpr int MaxPoints = 6;

    explicit TAdjustForm(TCatalogueSession &Session, QWidget *Parent = nullptr);

    void DisplayItem(const TTurbineInfo *Item) override;
    void CleanForm() override {}

    /// The number of points changed. From the user the sample list is resized to the number as
    /// one step; a smaller number that would drop entered samples asks first (a refusal keeps
    /// everything). Otherwise only the page follows the item's number.
    void cmbNrOfPointsChange(bool FromUser);
    /// Shows the item's ΔL and the ΔLi of its points, as the last recalculation left them.
    void ShowDeltaL();

    const TTurbineMeasurementInformation *MeasureItem() const { return FMeasureItem; }
    TQuorGrid *DeltaLGrid() const { return FDeltaLGrid; }
    TQuorComboBox *NrOfPointsBox() const { return FcmbNrOfPoints; }
    TQuorDoubleEdit *DeltaLEdit() const { return FedtDeltaL; }

private:
    bool CanEditCell(int ACol, int ARow) const;
    void EditCellDone(int ACol, int ARow);
    /// Shows the distance, LAeq and background of point ACol, or "--" without that point.
    void FillColumn(int ACol);

    /// Asks the session to change the item by Edit, an input of its results (Field names it).
    void Edit(const QString &Field,
              const std::function<void(TTurbineMeasurementInformation &)> &Edit);

    TCatalogueSession &FSession;
    const TTurbineMeasurementInformation *FMeasureItem = nullptr;
    QLabel *FTitle = nullptr;
    QLabel *FNrOfPointsLabel = nullptr;
    TQuorComboBox *FcmbNrOfPoints = nullptr;
    TQuorGrid *FDeltaLGrid = nullptr;
    QLabel *FlblDeltaL = nullptr;
    TQuorDoubleEdit *FedtDeltaL = nullptr;
    TQuorGridDoubleEdit *FedtDistance = nullptr;
    TQuorGridDoubleEdit *FedtWindSpeed = nullptr;
    TQuorGridDoubleEdit *FedDBVal = nullptr;
    TQuorGridDoubleEdit *FedtDeltaLi = nullptr;
};
