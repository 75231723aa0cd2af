/*
 * Adapts the shared point list page to the background points of a measurement item. The
 * constructor hands the base class the three correction rules to choose from, and the overrides
 * count, read, append and erase entries of the item's BackgroundList. A new choice of rule is
 * written to the item through Edit.
 */
#include "backgroundlevelform.h"

#include "cataloguesession.h"
#include "quorcombobox.h"
#include "quorgrid.h"

#include <QToolButton>

TBackgroundLevelForm::TBackgroundLevelForm(TCatalogueSession &Session, QWidget *Parent)
    : TPointListForm(
          Session, tr("修正"),
          {tr("无修正, 使用所有尺寸"), tr("L测量-L背景>3 dB(荷兰)"), tr("L测量-L背景>6 dB(IEC)")},
          40, Parent)
{
    setObjectName(QStringLiteral("BackgroundLevelForm"));
    Grid()->setObjectName(QStringLiteral("BackgroundGrid"));
    AddButton()->setObjectName(QStringLiteral("AddBGMeasurement"));
    RemoveButton()->setObjectName(QStringLiteral("RemoveBGMeasurement"));
    AddButton()->setAccessibleName(tr("增加背景点"));
    AddButton()->setToolTip(tr("增加背景点"));
    RemoveButton()->setAccessibleName(tr("删除背景点"));
    RemoveButton()->setToolTip(tr("删除背景点"));
    Grid()->setAccessibleName(tr("背景数据"));
}

int TBackgroundLevelForm::PointCountOf(const TTurbineMeasurementInformation &Item) const
{
    return static_cast<int>(Item.BackgroundList.size());
}

const TBackgroundMeasurement &
TBackgroundLevelForm::PointOf(const TTurbineMeasurementInformation &Item, int Index) const
{
    // An index outside the list throws std::out_of_range here, whereas ErasePointOf does no such
    // check and needs a valid index.
    return Item.BackgroundList.at(static_cast<std::size_t>(Index));
}

void TBackgroundLevelForm::AppendPointTo(TTurbineMeasurementInformation &Item) const
{
    Item.BackgroundList.emplace_back(Item.SpectrumSize());
}

void TBackgroundLevelForm::ErasePointOf(TTurbineMeasurementInformation &Item, int Index) const
{
    auto &list = Item.BackgroundList;
    list.erase(list.begin() + Index);
}

int TBackgroundLevelForm::BoxIndexOf(const TTurbineMeasurementInformation &Item) const
{
    // The correction type serves directly as the box index, so the texts in the constructor must
    // keep the order of its values.
    return Item.BackgroundCorrectionType();
}

void TBackgroundLevelForm::BoxChanged()
{
    if (!FMeasureItem || !FSession.ItemShown())
        return;
    Edit(QStringLiteral("BackgroundCorrection"),
         [type = ResultTypeBox()->Value()](TTurbineMeasurementInformation &I) {
             I.SetBackgroundCorrectionType(type);
         });
}
