#pragma once

#include "measureform.h"

/// The background points of a measurement item ("背景数据"): V10 up to 40 m/s, band levels and the
/// point's total, and the rule of the background correction (BackgroundCorrectionType).
class TBackgroundLevelForm : public TPointListForm
{
    Q_OBJECT
public:
    /// Reads the session's current item for the band count and the total column's header.
    explicit TBackgroundLevelForm(TCatalogueSession &Session, QWidget *Parent = nullptr);

    TQuorGrid *BackgroundGrid() const { return Grid(); }

protected:
    int PointCountOf(const TTurbineMeasurementInformation &Item) const override;
    const TBackgroundMeasurement &PointOf(const TTurbineMeasurementInformation &Item,
                                          int Index) const override;
    void AppendPointTo(TTurbineMeasurementInformation &Item) const override;
    void ErasePointOf(TTurbineMeasurementInformation &Item, int Index) const override;
    int BoxIndexOf(const TTurbineMeasurementInformation &Item) const override;
    void BoxChanged() override;
};
