#pragma once

#include "idisplayform.h"
#include "turbineinfo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;
class TquorComboBox;
class TquorGrid;
class TquorGridDoubleEdit;
class TCatalogueSession;
class TTurbineMeasurementInformation;

/// What the measurement page and the background page share: a grid with one row per point
/// (row number, V10, one column per band, the band total), buttons that add and remove points,
/// and a choice box above the grid. Cell edits and pasted cells go straight into the point and
/// end with OnRecalc; a paste adds the points its rows need.
class TPointListForm : public QWidget, public IDisplayForm
{
    Q_OBJECT
public:
    ~TPointListForm() override;

    /// The item's sound power must be recalculated.
    TOnRecalc OnRecalc;

    void DisplayItem(TTurbineInfo *Item) override;
    /// Nothing to clear: the page shows nothing but its item.
    void CleanForm() override {}
    void SetReadonlyMode(bool Mode) override;

    /// The total column is headed "[dB]" for linear band levels and "[dB(A)]" for A-weighted ones.
    void setResultType(TResultType Style);

    TTurbineMeasurementInformation *MeasureItem() const { return FMeasureItem; }
    TquorGrid *Grid() const { return FGrid; }
    TquorComboBox *ResultTypeBox() const { return FResultTypeBox; }
    QToolButton *AddButton() const { return FAddButton; }
    QToolButton *RemoveButton() const { return FRemoveButton; }
    /// The column of the band total (the last one).
    int TotalColumn() const;

    /// Adds an empty point at the end; then OnRecalc.
    void AddPointClick();
    /// Removes the point of the first selected row, if any; then OnRecalc.
    void RemovePointClick();

protected:
    /// Builds the page for the band count of the session's current item. MaxWindSpeed is the
    /// largest V10 the grid accepts.
    TPointListForm(TCatalogueSession &Session, const QString &BoxLabel, const QStringList &BoxItems,
                   double MaxWindSpeed, QWidget *Parent);

    /// The open catalogue; the page takes edits only while the session's item is shown.
    TCatalogueSession &FSession;

    virtual int PointCount() const = 0;
    virtual TBackgroundMeasurement &Point(int Index) = 0;
    virtual void AppendPoint() = 0;
    virtual void ErasePoint(int Index) = 0;
    /// The choice box's entry for the item.
    virtual int BoxIndexOf(const TTurbineMeasurementInformation &Item) const = 0;
    /// The user picked an entry of the choice box.
    virtual void BoxChanged() = 0;

    void RaiseRecalc();
    bool eventFilter(QObject *Watched, QEvent *Event) override;

    TTurbineMeasurementInformation *FMeasureItem = nullptr;

private:
    void BuildHeader(int Bands);
    void FillRow(int Row, TBackgroundMeasurement &Point);
    void EditCellDone(int ACol, int ARow);
    /// Appends empty points until the grid has data row LastRow.
    void GrowForPaste(int LastRow);
    void GridResize();

    int FBands = 0;
    QLabel *FBoxLabel = nullptr;
    TquorComboBox *FResultTypeBox = nullptr;
    TquorGrid *FGrid = nullptr;
    QToolButton *FAddButton = nullptr;
    QToolButton *FRemoveButton = nullptr;
    TquorGridDoubleEdit *FedtWindSpeed = nullptr;
    TquorGridDoubleEdit *FedtWindLw = nullptr;
    TquorGridDoubleEdit *FedtTotalLw = nullptr;
};

/// The measured points of a measurement item ("测量数据"): V10 up to 50 m/s, band levels and the
/// point's total, and the measurement type of the band levels ("A计权" or "线性 (Linear)").
class TMeasureForm : public TPointListForm
{
    Q_OBJECT
public:
    /// Reads the session's current item for the band count and the total column's header.
    explicit TMeasureForm(TCatalogueSession &Session, QWidget *Parent = nullptr);

    /// The user changed the measurement type; the General page relays it to both data pages.
    TOnUpdateStyle OnStyleChanged;

    TquorGrid *ListGrid() const { return Grid(); }
    void AddMeasurementClick() { AddPointClick(); }
    void RemoveMeasurementClick() { RemovePointClick(); }

protected:
    int PointCount() const override;
    TBackgroundMeasurement &Point(int Index) override;
    void AppendPoint() override;
    void ErasePoint(int Index) override;
    int BoxIndexOf(const TTurbineMeasurementInformation &Item) const override;
    void BoxChanged() override;
};
