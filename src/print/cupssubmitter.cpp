#include "cupssubmitter.h"

#include <QCoreApplication>
#include <QFile>

#include <cups/cups.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

QByteArray SidesOf(QPrinter::DuplexMode Duplex, QPageLayout::Orientation Orientation)
{
    switch (Duplex) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexAuto:
        // Bound along the long side of the page as it is read: the sheet's short side when the
        // page lies sideways.
        return Orientation == QPageLayout::Portrait ? "two-sided-long-edge"
                                                    : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

/// Job options collected with libcups, freed with them.
class TCupsOptions
{
public:
    TCupsOptions() = default;
    ~TCupsOptions() { cupsFreeOptions(FCount, FOptions); }
    TCupsOptions(const TCupsOptions &) = delete;
    TCupsOptions &operator=(const TCupsOptions &) = delete;

    void Add(const char *Name, const char *Value)
    {
        FCount = cupsAddOption(Name, Value, FCount, &FOptions);
    }
    int Count() const { return FCount; }
    cups_option_t *Options() const { return FOptions; }

private:
    int FCount = 0;
    cups_option_t *FOptions = nullptr;
};

/// How long a connection to the print server may take to open.
constexpr int ConnectTimeoutMs = 10000;
/// How often a submission waiting for the print server looks whether it was cancelled, in
/// seconds.
constexpr double CancelCheckSeconds = 0.2;
/// How long in all the print server may keep silent before the submission gives up, in seconds:
/// a server that takes the connection and never answers would keep it waiting for ever.
constexpr double ServerSilenceSeconds = 60;

/// A submission's waits for the print server.
struct TServerWait
{
    std::stop_token Stop;
    double Silent = 0;
};

/// Keeps libcups waiting for the server's answer until the submission is cancelled or the server
/// has kept silent too long.
int KeepWaiting(http_t *, void *Wait)
{
    auto *wait = static_cast<TServerWait *>(Wait);
    wait->Silent += CancelCheckSeconds;
    return !wait->Stop.stop_requested() && wait->Silent < ServerSilenceSeconds ? 1 : 0;
}

/// The reason libcups gives for the last failure.
QString LastCupsError()
{
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    return reason.isEmpty() ? QCoreApplication::translate("TCupsSubmitter", "原因不明") : reason;
}

/// Whether the server answers that it has no queue of that name. Asked directly: libcups's own
/// look-up says "not found" for any failure.
bool QueueIsGone(http_t *Http, const QByteArray &Queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", Queue.constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ippDelete(cupsDoRequest(Http, request, "/"));
    return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
}

} // namespace

QList<QPair<QByteArray, QByteArray>> TCupsSubmitter::Options(const TPrintOrder &Order)
{
    QList<QPair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray &name, const QByteArray &value) {
        options.append({name, value});
    };
    if (Order.Layout.isValid())
        add("media", Order.Layout.pageSize().key().toUtf8());
    if (Order.Copies > 1) {
        add("copies", QByteArray::number(Order.Copies));
        add("Collate", Order.Collate ? "True" : "False");
    }
    add("sides", SidesOf(Order.Duplex, Order.Layout.orientation()));
    if (Order.Layout.isValid() && Order.Layout.orientation() == QPageLayout::Landscape)
        add("landscape", "");
    add("print-color-mode", Order.ColorMode == QPrinter::GrayScale ? "monochrome" : "color");
    if (Order.Reverse)
        add("outputorder", "reverse");
    if (!Order.PageRanges.isEmpty())
        add("page-ranges", Order.PageRanges.toUtf8());
    for (qsizetype i = 0; i + 1 < Order.QueueOptions.size(); i += 2)
        add(Order.QueueOptions[i].toUtf8(), Order.QueueOptions[i + 1].toUtf8());
    return options;
}

int TCupsSubmitter::Submit(const QString &PdfFile, const TPrintOrder &Order, std::stop_token Stop)
{
    // The connection is made here, so that a server that does not answer is told apart from a
    // queue that refuses the job (libcups would report either with whatever the last system
    // call left behind).
    // A local server may be reached through a socket file, named by its path.
    QString server = QString::fromUtf8(cupsServer());
    if (!server.startsWith(QLatin1Char('/')))
        server += QStringLiteral(":%1").arg(ippPort());
    // libcups reads the cancel flag between its short waits for the connection; the stop comes
    // from the window's thread.
    int cancel = 0;
    const std::stop_callback cancelled(Stop, [&cancel] { std::atomic_ref<int>(cancel).store(1); });
    const std::unique_ptr<http_t, decltype(&httpClose)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     ConnectTimeoutMs, &cancel),
        &httpClose);
    if (Stop.stop_requested())
        return 0;
    if (!http)
        throw std::runtime_error(QCoreApplication::translate(
                                     "TCupsSubmitter", "无法连接打印服务 %1，打印作业没有发出：%2")
                                     .arg(server, LastCupsError())
                                     .toStdString());

    // Every wait for the server from here on asks every so often whether to go on.
    TServerWait wait{Stop};
    httpSetTimeout(http.get(), CancelCheckSeconds, KeepWaiting, &wait);

    // The queue takes the printer's name; an instance ("Lab/duplex") adds its own defaults.
    const QByteArray queue = Order.Printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = Order.Printer.section(QLatin1Char('/'), 1).toUtf8();
    TCupsOptions options;
    if (!instance.isEmpty()) {
        if (cups_dest_t *dest =
                cupsGetNamedDest(http.get(), queue.constData(), instance.constData())) {
            for (int i = 0; i < dest->num_options; ++i)
                options.Add(dest->options[i].name, dest->options[i].value);
            cupsFreeDests(1, dest);
        }
    }
    for (const auto &[name, value] : Options(Order))
        options.Add(name.constData(), value.constData());

    // One Print-Job request on this connection: libcups's own print calls first look the queue up
    // on a connection of their own, whose waits for the server no stop reaches.
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 Order.JobName.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 "application/pdf");
    cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_JOB);
    // The request is libcups's from here on.
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(
        cupsDoFileRequest(http.get(), request, ("/printers/" + queue).constData(),
                          QFile::encodeName(PdfFile).constData()),
        &ippDelete);
    int job = 0;
    if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING)
        if (ipp_attribute_t *id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER))
            job = ippGetInteger(id, 0);
    if (Stop.stop_requested()) {
        // Taken all the same: the queue is told to drop it again.
        if (job > 0)
            cupsCancelJob2(http.get(), queue.constData(), job, 0);
        return 0;
    }
    if (job <= 0 && wait.Silent >= ServerSilenceSeconds)
        throw std::runtime_error(
            QCoreApplication::translate("TCupsSubmitter", "打印服务 %1 没有回答，打印作业没有发出")
                .arg(server)
                .toStdString());
    if (job <= 0) {
        const QString reason = LastCupsError();
        // A queue that is gone is no refusal: the reason libcups gives for it tells the user
        // neither that the printer was deleted nor what to do instead.
        if (QueueIsGone(http.get(), queue))
            throw TPrinterMissing(Order.Printer);
        throw std::runtime_error(
            QCoreApplication::translate("TCupsSubmitter", "打印机“%1”没有接受打印作业：%2")
                .arg(Order.Printer, reason)
                .toStdString());
    }
    return job;
}
