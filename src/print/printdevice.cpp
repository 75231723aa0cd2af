#include "printdevice.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

TDeviceMetrics TDeviceMetrics::Of(const QPaintDevice &Device)
{
    TDeviceMetrics m;
    m.Width = Device.width();
    m.Height = Device.height();
    m.WidthMM = Device.widthMM();
    m.HeightMM = Device.heightMM();
    m.LogicalDpiX = Device.logicalDpiX();
    m.LogicalDpiY = Device.logicalDpiY();
    m.PhysicalDpiX = Device.physicalDpiX();
    m.PhysicalDpiY = Device.physicalDpiY();
    return m;
}

TPagePicture::TPagePicture(const TDeviceMetrics &Reference, QSize FrameSize)
    : FReference(Reference), FFrameSize(FrameSize)
{
}

int TPagePicture::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth:
        return FReference.Width;
    case PdmHeight:
        return FReference.Height;
    case PdmWidthMM:
        return FReference.WidthMM;
    case PdmHeightMM:
        return FReference.HeightMM;
    case PdmDpiX:
        return FReference.LogicalDpiX;
    case PdmDpiY:
        return FReference.LogicalDpiY;
    case PdmPhysicalDpiX:
        return FReference.PhysicalDpiX;
    case PdmPhysicalDpiY:
        return FReference.PhysicalDpiY;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPicture::metric(m);
    }
}

void DrawPicture(QPainter &Painter, const QPicture &Picture, double ScaleX, double ScaleY)
{
    // Playback multiplies the painter's transform by the target's resolution over the default
    // resolution (which a plain QPicture reports); divide it out again.
    static const QPicture plain;
    const QPaintDevice *target = Painter.device();
    const double fx = target && target->logicalDpiX() > 0
                          ? double(plain.logicalDpiX()) / target->logicalDpiX()
                          : 1.0;
    const double fy = target && target->logicalDpiY() > 0
                          ? double(plain.logicalDpiY()) / target->logicalDpiY()
                          : 1.0;
    Painter.save();
    Painter.scale(ScaleX * fx, ScaleY * fy);
    Painter.drawPicture(0, 0, Picture);
    Painter.restore();
}

void DrawPage(QPainter &Painter, const TPagePicture &Page, const QRectF &Target)
{
    const QSize frame = Page.FrameSize();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    Painter.save();
    Painter.translate(Target.topLeft());
    DrawPicture(Painter, Page, Target.width() / frame.width(), Target.height() / frame.height());
    Painter.restore();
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

} // namespace

QPrinter &CurrentPrinter()
{
    // Kept to the end of the process and never destroyed: a printer torn down after the
    // application object is gone may reach for the platform's print plugin.
    static QPrinter *printer = nullptr;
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
