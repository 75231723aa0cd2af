#pragma once

#include "printsubmitter.h"

#include <QObject>
#include <QString>

#include <memory>
#include <stop_token>
#include <thread>

/// A finished print file on its way to a print queue. The submitter works on a thread of its own,
/// so that the window goes on while the print server answers (one that does not answer keeps the
/// connection waiting for seconds), and the user can stop it. The submission takes the file over
/// and removes it once the submitter is done with it, however the submission ends.
class TPrintSubmission : public QObject
{
    Q_OBJECT
public:
    /// Starts submitting PdfFile as the job Order through Submitter. Throws std::runtime_error
    /// when no thread can be started (the file is removed then).
    TPrintSubmission(QString PdfFile, TPrintOrder Order, std::shared_ptr<TPrintSubmitter> Submitter,
                     QObject *Parent = nullptr);
    /// Waits for the submitter: a submission that is still running goes through unless it was
    /// cancelled, also when the program ends meanwhile.
    ~TPrintSubmission() override;
    TPrintSubmission(const TPrintSubmission &) = delete;
    TPrintSubmission &operator=(const TPrintSubmission &) = delete;

    const TPrintOrder &Order() const { return FOrder; }
    /// Whether the submitter is still at work; finished() follows once it is done.
    bool Running() const { return FRunning; }
    /// Asks the submitter to stop; a job that the queue takes meanwhile is withdrawn. The
    /// submission still ends with finished(), without an error.
    void Cancel();
    bool Cancelled() const { return FCancelled; }
    /// After finished(): the queue's job id, 0 when it took no job.
    int JobId() const { return FJobId; }
    /// After finished(): why the queue did not take the job; empty when it did or the submission
    /// was cancelled.
    const QString &Error() const { return FError; }

signals:
    /// The submitter is done and the file is gone; emitted once, on the submission's own thread.
    void finished();

private:
    void Run(std::stop_token Stop);

    QString FFile;
    TPrintOrder FOrder;
    std::shared_ptr<TPrintSubmitter> FSubmitter;
    std::stop_source FStop;
    bool FRunning = true;
    bool FCancelled = false;
    int FJobId = 0;
    QString FError;
    // Last: the thread works with the members above and is joined before they go.
    std::thread FThread;
};
