#pragma once

#include "printjob.h"
#include "printsubmission.h"
#include "printsubmitter.h"

#include <memory>

/// A print job for a print queue that says whether it took the job: the pages are written to a
/// temporary PDF file laid out as the queue's printer lays them out, and finishing the job starts
/// handing that file to the queue through a submitter, in the background (TPrintSubmission). The
/// file is removed on every path.
class TSpoolJob : public TPrintJob
{
public:
    /// A job for Order's queue with pages of Order's layout at Resolution dots per inch, handed
    /// to Submitter when it is finished. Throws std::runtime_error when the temporary file cannot
    /// be made.
    TSpoolJob(TPrintOrder Order, int Resolution, std::shared_ptr<TPrintSubmitter> Submitter);
    /// A job that was not finished is not submitted; a submission that was not taken is waited
    /// for.
    ~TSpoolJob() override;

    /// Completes the PDF file and starts its submission; throws std::runtime_error when the file
    /// is not complete (it is removed then). Ending again does nothing.
    void EndDocument() override;

    /// The submission that finishing the job started, for the caller to keep until it has ended;
    /// none before, or once taken.
    std::unique_ptr<TPrintSubmission> TakeSubmission() { return std::move(FSubmission); }

private:
    TSpoolJob(const QString &File, TPrintOrder Order, int Resolution,
              std::shared_ptr<TPrintSubmitter> Submitter);

    QString FFile;
    TPrintOrder FOrder;
    std::shared_ptr<TPrintSubmitter> FSubmitter;
    bool FEnded = false;
    /// The file belongs to the submission once it has started.
    bool FHandedOver = false;
    std::unique_ptr<TPrintSubmission> FSubmission;
};
