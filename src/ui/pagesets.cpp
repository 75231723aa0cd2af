// The page sets of the two item kinds, and the window operations that reach single pages.
#include "catalogueform.h"

#include "adjustform.h"
#include "apphelp.h"
#include "backgroundlevelform.h"
#include "binanalysisform.h"
#include "generalform.h"
#include "measureform.h"
#include "measurewindresultform.h"
#include "placeholderform.h"
#include "productinfoform.h"
#include "uiguards.h"
#include "windresultform.h"

#include <QTabWidget>

// Gathers the pages built so far from both sets, including those of the set that is not showing. A
// set that has never been shown still holds null pointers, and these are skipped, so the list may
// be empty and no caller has to test its entries.
std::vector<IDisplayForm *> TFCatalogueForm::AllPages() const
{
    std::vector<IDisplayForm *> pages;
    // The list names its element type because the pages are of different classes. Each pointer
    // converts to IDisplayForm, and a null one stays null, so the test below still works.
    for (IDisplayForm *page : std::initializer_list<IDisplayForm *>{
             FProductPages.General, FProductPages.Data, FProductPages.Result,
             FMeasurementPages.General, FMeasurementPages.Measure, FMeasurementPages.Background,
             FMeasurementPages.Adjust, FMeasurementPages.Result, FMeasurementPages.Bins})
        if (page)
            pages.push_back(page);
    return pages;
}

// Does nothing when product pages are already up, so going from one product item to the next keeps
// the tabs. Otherwise the old tabs go first, the three pages are built if needed, and they are
// added in the order the user sees.
void TFCatalogueForm::ShowProductPages()
{
    if (FShownKind == TPageKind::pkProduct)
        return;
    TBusyCursor busy;
    TFlagScope rebuilding(FRebuilding, true);
    RemovePages();
    TProductPages &pages = FProductPages;
    // General stands for the whole set: the three pages are created together in this block. A page
    // added to the set must be created here too, or AddPage below would get a null pointer.
    if (!pages.General) {
        // Built once, the first time a product item shows; later items refill them.
        pages.General = new TGeneralForm(FSession, FTabPage);
        SetHelpAnchor(pages.General, QStringLiteral("page-general"));
        pages.Data = new TProductInfoForm(FSession, FTabPage);
        SetHelpAnchor(pages.Data, QStringLiteral("page-product-data"));
        pages.Result = new TWindResultForm(FTabPage);
        SetHelpAnchor(pages.Result, QStringLiteral("page-product-result"));
    }
    AddPage(pages.General, pages.General, tr("一般"));
    AddPage(pages.Data, pages.Data, tr("Lw以及功率"));
    AddPage(pages.Result, pages.Result, tr("结果"));
    // Set last, when the tabs match it, because ResultPage and the early return above rely on it.
    FShownKind = TPageKind::pkProduct;
}

// Works like ShowProductPages, with six pages and the links between them. The links are set once,
// together with the pages, and so survive each later removal and adding of the tabs.
void TFCatalogueForm::ShowMeasurementPages()
{
    if (FShownKind == TPageKind::pkMeasurement)
        return;
    TBusyCursor busy;
    TFlagScope rebuilding(FRebuilding, true);
    RemovePages();
    TMeasurementPages &pages = FMeasurementPages;
    if (!pages.General) {
        // Built once, the first time a measurement item shows. The General, measurement and
        // background pages read the current item while they are built.
        pages.General = new TGeneralForm(FSession, FTabPage);
        SetHelpAnchor(pages.General, QStringLiteral("page-general"));
        pages.Measure = new TMeasureForm(FSession, FTabPage);
        SetHelpAnchor(pages.Measure, QStringLiteral("page-measurement"));
        pages.Background = new TBackgroundLevelForm(FSession, FTabPage);
        SetHelpAnchor(pages.Background, QStringLiteral("page-background"));
        pages.Adjust = new TAdjustForm(FSession, FTabPage);
        SetHelpAnchor(pages.Adjust, QStringLiteral("page-directivity"));
        pages.Result = new TMeasureWindResultForm(FTabPage);
        SetHelpAnchor(pages.Result, QStringLiteral("page-measurement-result"));
        pages.Bins = new TBinAnalysisForm(FSession, FTabPage);
        SetHelpAnchor(pages.Bins, QStringLiteral("page-bin-analysis"));
        // The General page's weighting reaches both data pages; the measurement page's
        // weighting reaches them through the General page.
        pages.General->OnUpdateMeasurement = [this](TResultType Style) {
            // The page is looked up through the member when the callback runs. The callbacks are
            // set after all six pages exist, so none of them can meet a page that is still to be
            // built.
            FMeasurementPages.Measure->setResultType(Style);
        };
        pages.General->OnUpdateBackground = [this](TResultType Style) {
            FMeasurementPages.Background->setResultType(Style);
        };
        pages.Measure->OnStyleChanged = [this](TResultType Style) {
            FMeasurementPages.General->UpdateResultType(Style);
        };
    }
    AddPage(pages.General, pages.General, tr("一般"));
    AddPage(pages.Measure, pages.Measure, tr("测量数据"));
    AddPage(pages.Background, pages.Background, tr("背景数据"));
    AddPage(pages.Adjust, pages.Adjust, tr("方向性"));
    AddPage(pages.Result, pages.Result, tr("结果"));
    AddPage(pages.Bins, pages.Bins, tr("IEC 分析"));
    FShownKind = TPageKind::pkMeasurement;
}

// Chooses by the kind being shown, because a fixed position in DisplayList would be wrong for one
// of the kinds.
IDisplayForm *TFCatalogueForm::ResultPage() const
{
    // The result page is not the last one of a measurement item: the bin analysis follows it.
    switch (FShownKind) {
    case TPageKind::pkProduct:
        return FProductPages.Result;
    case TPageKind::pkMeasurement:
        return FMeasurementPages.Result;
    case TPageKind::pkNone:
        break;
    }
    // Reached only while neither set is shown. The last listed page then serves, and null is
    // returned for an empty list, so callers must test the result.
    return DisplayList.empty() ? nullptr : DisplayList.back();
}

// Returns a null image when there is no result page. The cast is needed because this method is
// const while FilledResultPage is not.
QImage TFCatalogueForm::getCurrentGraph() const
{
    IResultForm *result = const_cast<TFCatalogueForm *>(this)->FilledResultPage();
    if (!result)
        return {};
    // Gives callers one pixel layout, whatever format the page drew in: three bytes per pixel and
    // no alpha. QImage pads each row to a multiple of four bytes, so a row of 5 pixels takes 16
    // bytes, not 15.
    return result->GraphImage().convertToFormat(QImage::Format_RGB888);
}

// Takes the same way to the page as getCurrentGraph, and gives an empty string when there is none.
QString TFCatalogueForm::getCurrentTxt() const
{
    IResultForm *result = const_cast<TFCatalogueForm *>(this)->FilledResultPage();
    return result ? result->ViewText() : QString();
}
