#include "printsubmission.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>
#include <system_error>

TPrintSubmission::TPrintSubmission(QString PdfFile, TPrintOrder Order,
                                   std::shared_ptr<TPrintSubmitter> Submitter, QObject *Parent)
    : QObject(Parent), FFile(std::move(PdfFile)), FOrder(std::move(Order)),
      FSubmitter(std::move(Submitter))
{
    try {
        FThread = std::thread([this, stop = FStop.get_token()] { Run(stop); });
    } catch (const std::system_error &) {
        QFile::remove(FFile);
        throw std::runtime_error(tr("无法开始发送打印作业").toStdString());
    }
}

TPrintSubmission::~TPrintSubmission()
{
    // The result the thread may still post goes with this object.
    if (FThread.joinable())
        FThread.join();
}

void TPrintSubmission::Cancel()
{
    if (!FRunning || FCancelled)
        return;
    FCancelled = true;
    FStop.request_stop();
}

void TPrintSubmission::Run(std::stop_token Stop)
{
    int job = 0;
    QString error;
    try {
        job = FSubmitter->Submit(FFile, FOrder, Stop);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = tr("打印作业没有发出：原因不明");
    }
    // The queue has the file's content once the submitter returns.
    QFile::remove(FFile);
    QMetaObject::invokeMethod(
        this,
        [this, job, error] {
            FRunning = false;
            FJobId = job;
            // A queue that refused the job after the user had stopped it tells nothing new.
            FError = FCancelled ? QString() : error;
            emit finished();
        },
        Qt::QueuedConnection);
}
