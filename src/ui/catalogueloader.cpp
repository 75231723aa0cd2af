#include "catalogueloader.h"

#include "exceptiontext.h"
#include "filekind.h"
#include "turbinedatabase.h"

#include <QThread>

TCatalogueLoader::TCatalogueLoader(QObject *Parent) : QObject(Parent) {}

TCatalogueLoader::~TCatalogueLoader()
{
    Stop();
}

TCatalogueRead TCatalogueLoader::Read(const QString &FileName,
                                      const std::function<bool(int, int)> &Progress)
{
    TCatalogueRead result;
    result.FileName = FileName;
    auto catalogue = std::make_unique<TTurbineDatabase>();
    catalogue->SetLoadProgress(Progress);
    bool read = false;
    QString reason;
    try {
        read = catalogue->LoadFromFile(FileName);
        if (!read)
            reason = catalogue->LastError();
    } catch (const std::exception &e) {
        reason = ExceptionText(e);
    }
    catalogue->SetLoadProgress({});
    if (read) {
        result.Catalogue = std::move(catalogue);
        return result;
    }
    // A picture, a PDF or a text file picked by mistake is named as such instead of by the first
    // value that could not be read.
    if (const QString foreign = ForeignFileMessage(FileName); !foreign.isEmpty())
        reason = foreign;
    const QString headline = CatalogueOpenErrorText();
    result.Message = headline;
    if (!reason.isEmpty() && reason != headline)
        result.Message += QLatin1Char('\n') + reason;
    return result;
}

void TCatalogueLoader::Start(const QString &FileName)
{
    Stop();
    FFileName = FileName;
    FItemsRead = 0;
    FItemCount = 0;
    FStop = false;
    FResult = std::make_unique<TCatalogueRead>();
    // The thread writes only the result (read by this thread once the thread has finished) and
    // the atomic counters.
    FThread = QThread::create([this, FileName, result = FResult.get()] {
        *result = Read(FileName, [this](int Done, int Count) {
            FItemsRead.store(Done, std::memory_order_relaxed);
            FItemCount.store(Count, std::memory_order_relaxed);
            return !FStop.load(std::memory_order_relaxed);
        });
    });
    // Emitted on the worker thread, received here once the thread is done.
    connect(FThread, &QThread::finished, this, [this, thread = FThread] {
        if (FThread == thread && !FStop)
            emit finished();
    });
    FThread->start();
}

void TCatalogueLoader::Stop()
{
    if (!FThread)
        return;
    FStop = true;
    FThread->wait();
    delete FThread;
    FThread = nullptr;
    FResult.reset();
}

TCatalogueRead TCatalogueLoader::Take()
{
    TCatalogueRead result;
    if (!FThread)
        return result;
    FThread->wait();
    delete FThread;
    FThread = nullptr;
    result = std::move(*FResult);
    FResult.reset();
    return result;
}
