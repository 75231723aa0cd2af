#pragma once

#include "printjob.h"

#include <functional>

/// A recorded job shown in the print preview window.
class TPreviewJob : public TMetaFileJob
{
public:
    /// Pages laid out for Reference (borrowed), or for CurrentPrinter() when it is nullptr.
    explicit TPreviewJob(QPrinter *Reference = nullptr) : TMetaFileJob(Reference) {}
    /// Pages laid out for Reference (borrowed), any paged device.
    explicit TPreviewJob(QPagedPaintDevice &Reference) : TMetaFileJob(Reference) {}

    /// Called after the preview has closed when the user chose print there.
    void SetOnPrint(std::function<void()> Value) { FOnPrint = std::move(Value); }
    /// Finishes the job and shows its pages modally, with the print command enabled or not.
    /// True when the user chose print (OnPrint has then run). A job without pages shows nothing
    /// and returns false.
    bool Preview(bool PrintEnabled);

private:
    std::function<void()> FOnPrint;
};
