#pragma once

#include "printjob.h"
#include "recorder.h"

#include <QPrinter>

#include <vector>

/// The A4 reference device at 600 dpi, the same whatever printers the machine has.
inline QPrinter &ReferencePrinter()
{
    static QPrinter *printer = NewPdfPrinter(QString()).release();
    return *printer;
}

/// A metafile job on the reference device that lets a test place the cursor and read its pages.
class TProbeJob : public TMetaFileJob
{
public:
    TProbeJob() : TMetaFileJob(&ReferencePrinter()) {}
    void SetCursorX(int x) { FCur.setX(x); }
    void SetCursorY(int y) { FCur.setY(y); }
    /// Finishes the job and replays every page.
    std::vector<TPageLog> Pages()
    {
        FinishJob();
        std::vector<TPageLog> pages;
        for (int i = 0; i < Count(); ++i)
            pages.push_back(Replay(*GetMetaFile(i)));
        return pages;
    }
};
