// The page sets of the two item kinds, and the window operations that reach single pages.
#include "catalogueform.h"

#include "adjustform.h"
#include "apphelp.h"
#include "backgroundlevelform.h"
#include "generalform.h"
#include "measureform.h"
#include "measurewindresultform.h"
#include "placeholderform.h"
#include "productinfoform.h"
#include "uiguards.h"
#include "windresultform.h"

#include <QTabWidget>

namespace {

// The pages reach each other through DisplayList by tab index.
void SetPageResultType(const std::vector<IDisplayForm *> &Pages, std::size_t Tab, TResultType Style)
{
    if (Tab < Pages.size())
        if (auto *page = dynamic_cast<TPointListForm *>(Pages[Tab]))
            page->setResultType(Style);
}

} // namespace

void TFCatalogueForm::BuildProductPages()
{
    TBusyCursor busy;
    auto *general = new TGeneralForm(FSession);
    general->OnUpdate = Callback(&TFCatalogueForm::UpdateTurbine);
    general->OnRecalc = Callback(&TFCatalogueForm::RecalcLw);
    SetHelpAnchor(general, QStringLiteral("page-general"));
    AddPage(general, general, QStringLiteral("一般"));

    auto *data = new TProductInfoForm(FSession);
    data->OnRecalc = Callback(&TFCatalogueForm::RecalcLw);
    SetHelpAnchor(data, QStringLiteral("page-product-data"));
    AddPage(data, data, QStringLiteral("Lw以及功率"));

    auto *result = new TWindResultForm;
    SetHelpAnchor(result, QStringLiteral("page-product-result"));
    AddPage(result, result, QStringLiteral("结果"));
}

void TFCatalogueForm::BuildMeasurementPages()
{
    TBusyCursor busy;
    TPaintLock paintLock(FTabPage);
    // The General, measurement and background pages read the current item while they are built.
    auto *general = new TGeneralForm(FSession);
    general->OnUpdate = Callback(&TFCatalogueForm::UpdateTurbine);
    general->OnRecalc = Callback(&TFCatalogueForm::RecalcMeasurementLw);
    general->OnUpdateMeasurement = [this](TResultType Style) {
        SetPageResultType(DisplayList, 1, Style);
    };
    general->OnUpdateBackground = [this](TResultType Style) {
        SetPageResultType(DisplayList, 2, Style);
    };
    SetHelpAnchor(general, QStringLiteral("page-general"));
    AddPage(general, general, QStringLiteral("一般"));

    auto *measure = new TMeasureForm(FSession);
    measure->OnRecalc = Callback(&TFCatalogueForm::RecalcMeasurementLw);
    SetHelpAnchor(measure, QStringLiteral("page-measurement"));
    AddPage(measure, measure, QStringLiteral("测量数据"));

    auto *background = new TBackgroundLevelForm(FSession);
    background->OnRecalc = Callback(&TFCatalogueForm::RecalcMeasurementLw);
    background->OnPointInfoChanged = Callback(&TFCatalogueForm::UpdatePointInfo);
    SetHelpAnchor(background, QStringLiteral("page-background"));
    AddPage(background, background, QStringLiteral("背景数据"));

    auto *adjust = new TAdjustForm;
    adjust->OnRecalc = Callback(&TFCatalogueForm::RecalcMeasurementLw);
    SetHelpAnchor(adjust, QStringLiteral("page-directivity"));
    AddPage(adjust, adjust, QStringLiteral("方向性"));

    auto *measureResult = new TMeasureWindResultForm;
    SetHelpAnchor(measureResult, QStringLiteral("page-measurement-result"));
    AddPage(measureResult, measureResult, QStringLiteral("结果"));

    // The measurement page's weighting reaches both data pages through the General page.
    if (auto *measurePage = dynamic_cast<TMeasureForm *>(DisplayList.at(1)))
        measurePage->OnStyleChanged = [this](TResultType Style) {
            if (auto *generalPage = dynamic_cast<TGeneralForm *>(DisplayList.front()))
                generalPage->UpdateResultType(Style);
        };

    RecalcMeasurementLw();
}

void TFCatalogueForm::UpdatePointInfo()
{
    if (FSession.Current() && DisplayList.size() > 3)
        DisplayList[3]->DisplayItem(FSession.Current());
}

QImage TFCatalogueForm::getCurrentGraph() const
{
    if (DisplayList.empty())
        return {};
    auto *result = dynamic_cast<IResultForm *>(DisplayList.back());
    if (!result)
        return {};
    return result->GraphImage().convertToFormat(QImage::Format_RGB888);
}

QString TFCatalogueForm::getCurrentTxt() const
{
    if (DisplayList.empty())
        return {};
    auto *result = dynamic_cast<IResultForm *>(DisplayList.back());
    return result ? result->ViewText() : QString();
}
