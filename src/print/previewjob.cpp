#include "previewjob.h"

#include "printpreviewform.h"

bool TPreviewJob::Preview(bool PrintEnabled)
{
    FinishJob();
    if (Count() == 0)
        return false;
    TPrintPreviewForm form(nullptr);
    // The page box takes the proportions of the whole page, which the pages are stretched into.
    form.SetWidth(FPageWidthPx);
    form.SetHeight(FPageHeightPx);
    form.SetBtPrint(PrintEnabled);
    for (int i = 0; i < Count(); ++i)
        form.AddPage(GetMetaFile(i));
    form.SetOnPrint(FOnPrint);
    return form.Execute();
}
