// The print layer's parts that need the printer support (Qt Print Support, which brings Qt
// Widgets): the process's printer, print jobs on a printer, and printing recorded pages. The
// layout, the report and its PDF output live in corvane_printcore, which has no widgets.

#include "printdevice.h"
#include "printjob.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

TPrintJob::TPrintJob(QPrinter &Printer)
    : FHeaderFooter(std::make_unique<THeaderFooter>()), FPrinter(&Printer),
      FDeviceFailed([&Printer] {
          return Printer.printerState() == QPrinter::Error ||
                 Printer.printerState() == QPrinter::Aborted;
      }),
      FDeviceFile([&Printer] { return Printer.outputFileName(); }),
      FDevice(TDeviceMetrics::Of(Printer))
{
    Initialize();
}

TPrintJob::TPrintJob(std::unique_ptr<QPrinter> Printer) : TPrintJob(*Printer)
{
    FOwnedPrinter = std::move(Printer);
}

TMetaFileJob::TMetaFileJob(QPrinter *Reference)
    : TMetaFileJob(static_cast<QPagedPaintDevice &>(Reference ? *Reference : CurrentPrinter()))
{
}

void TMetaFileJob::PrintPages(QPrinter &Printer)
{
    FinishJob();
    QPainter painter;
    if (!painter.begin(&Printer)) {
        throw std::runtime_error(DeviceFailureText(Printer.outputFileName(), false).toStdString());
    }
    const QRectF sheet(0, 0, Printer.width(), Printer.height());
    for (int i = 0; i < Count(); ++i) {
        if (i > 0)
            Printer.newPage();
        DrawPage(painter, *WmList[static_cast<std::size_t>(i)], sheet);
    }
    painter.end();
}

bool PrinterInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

namespace {

void MakeReference(QPrinter &printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(ReferenceResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Kept to the end of the process and never destroyed: a printer torn down after the application
// object is gone may reach for the platform's print plugin.
QPrinter *TheCurrentPrinter = nullptr;

} // namespace

QPrinter *CurrentPrinterIfMade()
{
    return TheCurrentPrinter;
}

QPrinter &CurrentPrinter()
{
    QPrinter *&printer = TheCurrentPrinter;
    if (!printer) {
        if (PrinterInstalled()) {
            printer = new QPrinter(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        } else {
            printer = new QPrinter(QPrinter::HighResolution);
            MakeReference(*printer);
        }
    }
    return *printer;
}

std::unique_ptr<QPrinter> NewPdfPrinter(const QString &FileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    MakeReference(*printer);
    printer->setOutputFileName(FileName);
    return printer;
}
