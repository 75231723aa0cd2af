#pragma once

#include "cataloguehistory.h"
#include "idisplayform.h"
#include "turbineinfo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;
class TQuorComboBox;
class TQuorGrid;
class TQuorGridDoubleEdit;
class TCatalogueSession;
class TTurbineMeasurementInformation;

/// What the measurement page and the background page share: a grid with one row per point
/// (row number, V10, one column per band, the band total), buttons that add and remove points,
/// and a choice box above the grid. Every cell edit, pasted cell, added or removed point is an edit
/// through the session, which derives the results; a paste adds the points its rows need and is
/// one step with the cells it pastes.
class TPointListForm : public QWidget, public IDisplayForm
{
    Q_OBJECT
public:
    ~TPointListForm() override;

    void DisplayItem(const TTurbineInfo *Item) override;
    /// Nothing to clear: the page shows nothing but its item.
    void CleanForm() override {}

    /// The total column is headed "[dB]" for linear band levels and "[dB(A)]" for A-weighted ones.
    void setResultType(TResultType Style);

    const TTurbineMeasurementInformation *MeasureItem() const { return FMeasureItem; }
    TQuorGrid *Grid() const { return FGrid; }
    TQuorComboBox *ResultTypeBox() const { return FResultTypeBox; }
    QToolButton *AddButton() const { return FAddButton; }
    QToolButton *RemoveButton() const { return FRemoveButton; }
    /// The column of the band total (the last one).
    int TotalColumn() const;

    /// Adds an empty point at the end, as one step.
    void AddPointClick();
    /// Removes the point of the first selected row, if any, as one step.
    void RemovePointClick();

protected:
    /// Builds the page for the band count of the session's current item. MaxWindSpeed is the
    /// largest V10 the grid accepts.
    TPointListForm(TCatalogueSession &Session, const QString &BoxLabel, const QStringList &BoxItems,
                   double MaxWindSpeed, QWidget *Parent);

    /// The open catalogue; the page takes edits only while the session's item is shown.
    TCatalogueSession &FSession;

    /// The points of the page's list in Item.
    virtual int PointCountOf(const TTurbineMeasurementInformation &Item) const = 0;
    virtual const TBackgroundMeasurement &PointOf(const TTurbineMeasurementInformation &Item,
                                                  int Index) const = 0;
    virtual void AppendPointTo(TTurbineMeasurementInformation &Item) const = 0;
    virtual void ErasePointOf(TTurbineMeasurementInformation &Item, int Index) const = 0;
    /// The point Index of the page's list in Item, to change.
    TBackgroundMeasurement &PointOf(TTurbineMeasurementInformation &Item, int Index) const;
    int PointCount() const { return FMeasureItem ? PointCountOf(*FMeasureItem) : 0; }
    const TBackgroundMeasurement &Point(int Index) const { return PointOf(*FMeasureItem, Index); }
    /// The choice box's entry for the item.
    virtual int BoxIndexOf(const TTurbineMeasurementInformation &Item) const = 0;
    /// The user picked an entry of the choice box.
    virtual void BoxChanged() = 0;

    /// Asks the session to change the item by Edit, an input of its results (Field names it).
    void Edit(const QString &Field,
              const std::function<void(TTurbineMeasurementInformation &)> &Edit);
    bool eventFilter(QObject *Watched, QEvent *Event) override;

    const TTurbineMeasurementInformation *FMeasureItem = nullptr;

private:
    void BuildHeader(int Bands);
    void FillRow(int Row, const TBackgroundMeasurement &Point);
    void EditCellDone(int ACol, int ARow);
    /// Appends empty points until the grid has data row LastRow.
    void GrowForPaste(int LastRow);
    void GridResize();

    int FBands = 0;
    QLabel *FBoxLabel = nullptr;
    TQuorComboBox *FResultTypeBox = nullptr;
    TQuorGrid *FGrid = nullptr;
    QToolButton *FAddButton = nullptr;
    QToolButton *FRemoveButton = nullptr;
    TQuorGridDoubleEdit *FedtWindSpeed = nullptr;
    TQuorGridDoubleEdit *FedtWindLw = nullptr;
    TQuorGridDoubleEdit *FedtTotalLw = nullptr;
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

    TQuorGrid *ListGrid() const { return Grid(); }

protected:
    int PointCountOf(const TTurbineMeasurementInformation &Item) const override;
    const TBackgroundMeasurement &PointOf(const TTurbineMeasurementInformation &Item,
                                          int Index) const override;
    void AppendPointTo(TTurbineMeasurementInformation &Item) const override;
    void ErasePointOf(TTurbineMeasurementInformation &Item, int Index) const override;
    int BoxIndexOf(const TTurbineMeasurementInformation &Item) const override;
    void BoxChanged() override;
};
