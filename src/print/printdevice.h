#pragma once

#include <QPicture>
#include <QSize>

#include <memory>

class QPainter;
class QPdfWriter;
class QPrinter;
class QRectF;

/// Resolution of the reference device used when no printer is installed, in dots per inch.
inline constexpr int ReferenceResolution = 600;

/// The capabilities of a print device that layout depends on: page size in pixels and in
/// millimetres, and the resolution.
struct TDeviceMetrics
{
    int Width = 0;       ///< pixels across
    int Height = 0;      ///< pixels down
    int WidthMM = 0;     ///< millimetres across
    int HeightMM = 0;    ///< millimetres down
    int LogicalDpiX = 0; ///< pixels per inch across, as fonts are scaled
    int LogicalDpiY = 0;
    int PhysicalDpiX = 0;
    int PhysicalDpiY = 0;

    static TDeviceMetrics Of(const QPaintDevice &Device);
    bool operator==(const TDeviceMetrics &) const = default;
};

/// A recorded page or table part. It reports the metrics of its reference device (the printer),
/// so that fonts are set and measured at the printer's resolution and all geometry stays in
/// printer pixels while it is recorded. A plain QPicture would report the screen's resolution.
class TPagePicture : public QPicture
{
public:
    /// A picture whose frame is FrameSize pixels of a device with the given metrics.
    TPagePicture(const TDeviceMetrics &Reference, QSize FrameSize);
    const TDeviceMetrics &Reference() const { return FReference; }
    /// The size of the drawing in reference pixels: a whole page, or the free space of a table
    /// part.
    QSize FrameSize() const { return FFrameSize; }

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    TDeviceMetrics FReference;
    QSize FFrameSize;
};

/// Replays Picture at Scale (1 keeps its pixels) with its origin at the painter's current origin.
/// It undoes the scaling by the target's resolution that QPicture playback applies, so a picture
/// recorded in printer pixels lands in the painter's coordinates unchanged.
void DrawPicture(QPainter &Painter, const QPicture &Picture, double ScaleX = 1.0,
                 double ScaleY = 1.0);

/// Draws Page stretched into Target (its whole frame onto the rectangle).
void DrawPage(QPainter &Painter, const TPagePicture &Page, const QRectF &Target);

/// A writer of the PDF file FileName with A4 pages at ReferenceResolution dpi and no margins: the
/// same page as NewPdfPrinter's, without the printer support (and so without widgets).
std::unique_ptr<QPdfWriter> NewPdfWriter(const QString &FileName);

// The printer functions below are defined in the print dialog library (corvane_print), which
// links the printer support; the layout and the PDF output above need none of it.

/// Whether at least one printer is installed. Without one, printing is disabled, while the preview
/// and PDF output work on the reference device.
bool PrinterInstalled();

/// The process's current printer: the system's default printer, or, when no printer is installed,
/// the reference device (PDF, A4, ReferenceResolution dpi, no margins, no output file). Metafile
/// jobs lay out their pages for it. Needs a QGuiApplication.
QPrinter &CurrentPrinter();

/// The current printer once CurrentPrinter() has made it, else nullptr. Never asks the print
/// system, which making the printer does (and a print server that does not answer holds it).
QPrinter *CurrentPrinterIfMade();

/// A printer writing FileName as PDF with A4 pages at ReferenceResolution dpi and no margins.
std::unique_ptr<QPrinter> NewPdfPrinter(const QString &FileName);
