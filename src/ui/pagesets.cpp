// The page sets of the two item kinds, and the window operations that reach single pages.
#include "catalogueform.h"

#include "placeholderform.h"
#include "uiguards.h"

#include <QTabWidget>

void TFCatalogueForm::BuildProductPages()
{
    TBusyCursor busy;
    auto *general = new TPlaceholderForm(TPlaceholderForm::pkGeneral, QStringLiteral("一般"));
    general->OnUpdate = Callback(&TFCatalogueForm::UpdateTurbine);
    general->OnRecalc = Callback(&TFCatalogueForm::RecalcLw);
    AddPage(general, general, QStringLiteral("一般"));

    auto *data = new TPlaceholderForm(TPlaceholderForm::pkData, QStringLiteral("Lw以及功率"));
    data->OnRecalc = Callback(&TFCatalogueForm::RecalcLw);
    AddPage(data, data, QStringLiteral("Lw以及功率"));

    auto *result = new TPlaceholderForm(TPlaceholderForm::pkResult, QStringLiteral("结果"));
    AddPage(result, result, QStringLiteral("结果"));
}

void TFCatalogueForm::BuildMeasurementPages()
{
    TBusyCursor busy;
    TPaintLock paintLock(this);
    // The General, measurement and background pages read CurrentTurbine while they are built.
    auto *general = new TPlaceholderForm(TPlaceholderForm::pkGeneral, QStringLiteral("一般"));
    general->OnUpdate = Callback(&TFCatalogueForm::UpdateTurbine);
    general->OnRecalc = Callback(&TFCatalogueForm::RecalcMeasurementLw);
    AddPage(general, general, QStringLiteral("一般"));

    const QString dataPages[] = {QStringLiteral("测量数据"), QStringLiteral("背景数据"),
                                 QStringLiteral("方向性")};
    for (const QString &caption : dataPages) {
        auto *page = new TPlaceholderForm(TPlaceholderForm::pkData, caption);
        page->OnRecalc = Callback(&TFCatalogueForm::RecalcMeasurementLw);
        AddPage(page, page, caption);
    }

    auto *result = new TPlaceholderForm(TPlaceholderForm::pkResult, QStringLiteral("结果"));
    AddPage(result, result, QStringLiteral("结果"));

    RecalcMeasurementLw();
}

void TFCatalogueForm::UpdatePointInfo()
{
    if (CurrentTurbine && DisplayList.size() > 3)
        DisplayList[3]->DisplayItem(CurrentTurbine);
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
