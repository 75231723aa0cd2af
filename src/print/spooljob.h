#pragma once

#include "printjob.h"
#include "printsubmitter.h"

/// A print job for a print queue that says whether it took the job: the pages are written to a
/// temporary PDF file laid out as the queue's printer lays them out, and Finish hands that file
/// to the queue through a submitter. The file is removed on every path.
class TSpoolJob : public TPrintJob
{
public:
    /// A job for Order's queue with pages of Order's layout at Resolution dots per inch, handed
    /// to Submitter (borrowed, must outlive the job) when it is finished. Throws
    /// std::runtime_error when the temporary file cannot be made.
    TSpoolJob(TPrintOrder Order, int Resolution, TPrintSubmitter &Submitter);
    /// A job that was not finished is not submitted.
    ~TSpoolJob() override;

    /// Completes the PDF file and submits it; throws std::runtime_error when the file is not
    /// complete or the queue does not take it. The file is removed either way.
    void EndDocument() override;

    /// The temporary PDF file.
    QString SpoolFile() const { return FFile; }
    /// The queue's id of the submitted job; 0 before.
    int JobId() const { return FJobId; }

private:
    TSpoolJob(const QString &File, TPrintOrder Order, int Resolution, TPrintSubmitter &Submitter);

    QString FFile;
    TPrintOrder FOrder;
    TPrintSubmitter &FSubmitter;
    bool FEnded = false;
    int FJobId = 0;
};
