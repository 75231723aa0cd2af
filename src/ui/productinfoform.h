#pragma once

#include "cataloguehistory.h"
#include "idisplayform.h"
#include "turbineinfo.h"

#include <QWidget>

class QLabel;
class TCatalogueSession;
class TQuorComboBox;
class TQuorGrid;
class TQuorGridDoubleEdit;
class TQuorGridIntegerEdit;

/// The product data page "Lw以及功率": the manufacturer's Lw and electrical power per mode and
/// wind speed, and whether those wind speeds are taken at 10 m ("V10米") or at hub height
/// ("V轮毂高度"). Every change is one edit through the session, which derives the results again.
///
/// Both grids have one row per mode (modes numbered from 0) and the columns 1 to 25 m/s. A value
/// is stored when its cell is left valid, also for every cell of a clipboard paste; the grid's
/// own validation holds the user on a cell whose text is out of range, and such text is not
/// stored. A paste that reaches past the last mode asks whether to add modes for it (up to six);
/// what still finds no row is left out, and the grid says so.
class TProductInfoForm : public QWidget, public IDisplayForm
{
    Q_OBJECT
public:
    explicit TProductInfoForm(TCatalogueSession &Session, QWidget *Parent = nullptr);

    void DisplayItem(const TTurbineInfo *Item) override;
    /// Nothing to clear: DisplayItem rewrites every cell.
    void CleanForm() override {}
    /// Gives both grids one row per mode of Item and fills them.
    void SetGridProps(const TTurbineProductInformation *Item);

    /// The product item shown, or none.
    const TTurbineProductInformation *CurrentItem = nullptr;

    TQuorGrid *LwGrid() const { return FLwGrid; }
    TQuorGrid *PowerGrid() const { return FPowerGrid; }
    TQuorComboBox *ResultTypeBox() const { return FResultTypeBox; }

    QSize sizeHint() const override { return {636, 395}; }

private:
    TCatalogueSession &FSession;

    void SetupGrid(TQuorGrid *Grid);
    void LabelCorners();
    void FitGridHeight(TQuorGrid *Grid);
    /// Widens the title columns to their longest title (the design width at least).
    void FitTitleColumns();
    void LwGridEditCellDone(int ACol, int ARow);
    void PowerGridEditCellDone(int ACol, int ARow);
    /// Before a paste whose last row is LastRow: asks whether to add the modes it needs. False
    /// when the user calls the paste off.
    bool AddModesForPaste(int LastRow);
    void ResultTypeBoxChange();
    /// Asks the session to change the item by Edit, an input of its results (Field names it).
    void Edit(const QString &Field, const std::function<void(TTurbineProductInformation &)> &Edit);

    QLabel *FLabel1 = nullptr;
    TQuorComboBox *FResultTypeBox = nullptr;
    TQuorGrid *FLwGrid = nullptr;
    TQuorGrid *FPowerGrid = nullptr;
    TQuorGridDoubleEdit *FLwEditor = nullptr;
    TQuorGridIntegerEdit *FPowerEditor = nullptr;
};
