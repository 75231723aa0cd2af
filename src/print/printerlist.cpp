#include "printerlist.h"

#include <QPrinterInfo>
#include <QTimer>

#include <mutex>
#include <system_error>
#include <thread>

namespace {

class TSystemPrinters : public TPrinterSource
{
public:
    TPrinterList Printers() override
    {
        // The toolkit makes its print support on the first question; two threads asking at once
        // could make it twice.
        const std::lock_guard<std::mutex> lock(FMutex);
        TPrinterList list;
        list.Names = QPrinterInfo::availablePrinterNames();
        if (!list.Names.isEmpty())
            list.Default = QPrinterInfo::defaultPrinterName();
        return list;
    }

private:
    std::mutex FMutex;
};

} // namespace

std::shared_ptr<TPrinterSource> SystemPrinters()
{
    static const std::shared_ptr<TPrinterSource> source = std::make_shared<TSystemPrinters>();
    return source;
}

/// What the query and its thread share: the query while it lives.
struct TPrinterQuery::TShared
{
    std::mutex Mutex;
    TPrinterQuery *Query = nullptr;
};

TPrinterQuery::TPrinterQuery(std::shared_ptr<TPrinterSource> Source, int TimeoutMs, QObject *Parent)
    : QObject(Parent), FShared(std::make_shared<TShared>())
{
    FShared->Query = this;
    QTimer::singleShot(TimeoutMs, this, [this] {
        if (!FAnswered)
            emit timedOut();
    });
    // Detached: a source that never answers holds nothing but its own thread. Without a thread
    // there is no answer, and the query times out.
    try {
        std::thread([shared = FShared, source = std::move(Source)] {
            TPrinterList list;
            try {
                list = source->Printers();
            } catch (...) {
                // No answer; the query times out.
                return;
            }
            // Posted while the query cannot go away; a query destroyed before the call runs drops
            // it with its other posted events.
            const std::lock_guard<std::mutex> lock(shared->Mutex);
            if (TPrinterQuery *query = shared->Query)
                QMetaObject::invokeMethod(
                    query, [query, list] { query->Deliver(list); }, Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error &) {
    }
}

TPrinterQuery::~TPrinterQuery()
{
    const std::lock_guard<std::mutex> lock(FShared->Mutex);
    FShared->Query = nullptr;
}

void TPrinterQuery::Deliver(const TPrinterList &List)
{
    FAnswered = true;
    emit answered(List);
}
