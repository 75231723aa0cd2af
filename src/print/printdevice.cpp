/*
 * Carries printer metrics into recorded pages and replays those pages on other painters.
 * TDeviceMetrics::Of takes a snapshot of a device, TPagePicture answers metric queries from it
 * while a page is recorded, and DrawPage stretches the finished picture into a rectangle by way of
 * DrawPicture. NewPdfWriter supplies a paged device for PDF output.
 */
#include "printdevice.h"

#include <QPainter>
#include <QPdfWriter>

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
    // One device pixel per logical pixel, so recorded coordinates are reference pixels; the scaled
    // query below returns the same ratio in Qt's fixed-point form.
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
    // With a default of 96 dpi and a 600 dpi target, playback enlarges by 6.25 and this factor is
    // 0.16, which together give 1. A painter without a device, or one reporting no resolution,
    // gets 1.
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
    // An empty frame would make the divisions below divide by zero.
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    Painter.save();
    Painter.translate(Target.topLeft());
    // The two directions scale independently: a frame 5000 wide and 7000 high in a target of 500
    // by 350 gives 0.1 and 0.05.
    DrawPicture(Painter, Page, Target.width() / frame.width(), Target.height() / frame.height());
    Painter.restore();
}

std::unique_ptr<QPdfWriter> NewPdfWriter(const QString &FileName)
{
    auto writer = std::make_unique<QPdfWriter>(FileName);
    writer->setResolution(ReferenceResolution);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    return writer;
}
