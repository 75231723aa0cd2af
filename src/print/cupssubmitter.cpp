#include "cupssubmitter.h"

#include <QCoreApplication>
#include <QFile>

#include <cups/cups.h>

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

int TCupsSubmitter::Submit(const QString &PdfFile, const TPrintOrder &Order)
{
    // The connection is made here, so that a server that does not answer is told apart from a
    // queue that refuses the job (libcups would report either with whatever the last system
    // call left behind).
    // A local server may be reached through a socket file, named by its path.
    QString server = QString::fromUtf8(cupsServer());
    if (!server.startsWith(QLatin1Char('/')))
        server += QStringLiteral(":%1").arg(ippPort());
    const std::unique_ptr<http_t, decltype(&httpClose)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     ConnectTimeoutMs, nullptr),
        &httpClose);
    if (!http)
        throw std::runtime_error(QCoreApplication::translate(
                                     "TCupsSubmitter", "无法连接打印服务 %1，打印作业没有发出：%2")
                                     .arg(server, LastCupsError())
                                     .toStdString());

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

    const int job =
        cupsPrintFile2(http.get(), queue.constData(), QFile::encodeName(PdfFile).constData(),
                       Order.JobName.toUtf8().constData(), options.Count(), options.Options());
    if (job <= 0) {
        const QString reason = LastCupsError();
        // A queue that is gone is no refusal: libcups reports it with the reason the last system
        // call left behind ("No such file or directory"), which tells the user nothing.
        if (QueueIsGone(http.get(), queue))
            throw TPrinterMissing(Order.Printer);
        throw std::runtime_error(
            QCoreApplication::translate("TCupsSubmitter", "打印机“%1”没有接受打印作业：%2")
                .arg(Order.Printer, reason)
                .toStdString());
    }
    return job;
}
