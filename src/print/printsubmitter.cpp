#include "printsubmitter.h"

#include <QCoreApplication>
#include <QPrintEngine>

namespace {

/// The print engine's property that holds the queue options the printer's setup dialog chose,
/// as name, value, name, value ... (the toolkit's own key for its queue printing).
constexpr auto QueueOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

TPrintOrder TPrintOrder::Of(const QPrinter &Printer)
{
    TPrintOrder order;
    order.Printer = Printer.printerName();
    order.JobName = Printer.docName();
    order.Copies = Printer.copyCount();
    order.Collate = Printer.collateCopies();
    order.Reverse = Printer.pageOrder() == QPrinter::LastPageFirst;
    order.Duplex = Printer.duplex();
    order.ColorMode = Printer.colorMode();
    order.Layout = Printer.pageLayout();
    if (Printer.printRange() == QPrinter::PageRange)
        order.PageRanges = Printer.pageRanges().toString();
    if (const QPrintEngine *engine = Printer.printEngine()) {
        const QStringList options = engine->property(QueueOptionsProperty).toStringList();
        // Pairs only: a stray name without its value is dropped.
        order.QueueOptions = options.mid(0, options.size() - options.size() % 2);
    }
    return order;
}

TPrinterMissing::TPrinterMissing(const QString &Printer)
    : std::runtime_error(
          QCoreApplication::translate(
              "TPrinterMissing",
              "打印机“%1”已不存在，可能已被删除，打印作业没有发出。请从列表中另选一台"
              "打印机，或在系统的打印机设置中重新添加它。")
              .arg(Printer)
              .toStdString())
{
}
