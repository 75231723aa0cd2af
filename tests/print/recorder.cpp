/*
 * Replays a recorded page through a paint engine that writes drawing calls down instead of
 * painting them. Replay ties a log, a device and a painter together and lets DrawPicture play the
 * page; the painter reports state changes to the engine first, and the draw calls that follow map
 * their coordinates with the saved transform before they append to the log. The log therefore
 * holds page pixels in drawing order. Render plays the same kind of page into a real image
 * instead.
 */
#include "recorder.h"

#include "printdevice.h"

#include <QPainter>
#include <QPicture>

QString TPageLog::AllText() const
{
    QString all;
    for (const Text &t : Texts)
        all += t.Text;
    return all;
}

std::vector<TPageLog::Text> TPageLog::Find(const QString &Part) const
{
    std::vector<Text> found;
    for (const Text &t : Texts) {
        if (t.Text.contains(Part))
            found.push_back(t);
    }
    return found;
}

namespace {

// Claims AllFeatures so that QPainter passes calls on without emulating them. Coordinates then
// arrive untransformed, which is why each recording call maps them.
class TLogEngine : public QPaintEngine
{
public:
    explicit TLogEngine(TPageLog &Log) : QPaintEngine(AllFeatures), FLog(Log) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts flagged dirty are taken over; the others keep their last value.
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyTransform)
            FTransform = s.transform();
        if (s.state() & DirtyPen)
            FPen = s.pen();
        if (s.state() & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled))
            UpdateClip(s);
    }

    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        TPageLog::Text t;
        t.Text = ti.text();
        t.Pos = FTransform.map(p);
        t.Font = ti.font();
        t.Clipped = FClipped;
        t.Clip = FClip;
        FLog.Texts.push_back(t);
    }

    // The end points are mapped but the pen width is stored as set, so a scaled line still logs
    // its unscaled width.
    void drawLines(const QLineF *lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            FLog.Lines.push_back({FTransform.map(lines[i]), FPen.widthF(), FPen.style()});
    }
    void drawLines(const QLine *lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            FLog.Lines.push_back({FTransform.map(QLineF(lines[i])), FPen.widthF(), FPen.style()});
    }

    void drawImage(const QRectF &r, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        FLog.Images.push_back(FTransform.mapRect(r));
    }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        FLog.Images.push_back(FTransform.mapRect(r));
    }
    void drawPolygon(const QPointF *points, int n, PolygonDrawMode mode) override
    {
        // A recorded line comes back as a polyline.
        if (mode != PolylineMode)
            return;
        // n points give n - 1 lines, and a single point gives none.
        for (int i = 0; i + 1 < n; ++i)
            FLog.Lines.push_back(
                {FTransform.map(QLineF(points[i], points[i + 1])), FPen.widthF(), FPen.style()});
    }
    void drawPath(const QPainterPath &) override {}
    void drawRects(const QRectF *, int) override {}

private:
    void UpdateClip(const QPaintEngineState &s)
    {
        // The painter hands over the clip in device coordinates after combining it.
        const QPainter *painter = s.painter();
        FClipped = painter && painter->hasClipping();
        // clipBoundingRect() is in logical coordinates, so it is mapped to match the logged
        // positions.
        FClip = FClipped ? painter->transform().mapRect(painter->clipBoundingRect()) : QRectF();
    }

    TPageLog &FLog;
    QTransform FTransform;
    QPen FPen;
    bool FClipped = false;
    QRectF FClip;
};

class TLogDevice : public QPaintDevice
{
public:
    explicit TLogDevice(TPageLog &Log) : FEngine(Log) {}
    QPaintEngine *paintEngine() const override { return const_cast<TLogEngine *>(&FEngine); }

protected:
    // Reports the resolution of a plain QPicture. The size in millimetres follows from it: at 96
    // dpi, 100000 pixels give 25400000 / 960 = 26458.
    int metric(PaintDeviceMetric m) const override
    {
        static const QPicture plain;
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 100000 * 254 / (10 * plain.logicalDpiX());
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return plain.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return plain.logicalDpiY();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    TLogEngine FEngine;
};

} // namespace

TPageLog Replay(const QPicture &Page)
{
    // The engine keeps a reference to the log, so the log is declared first and outlives device
    // and painter.
    TPageLog log;
    TLogDevice device(log);
    QPainter painter(&device);
    DrawPicture(painter, Page);
    painter.end();
    return log;
}

QImage Render(const QPicture &Page, QSize FrameSize, double Scale)
{
    QImage image((QSizeF(FrameSize) * Scale).toSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white must be filled in before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPicture(painter, Page, Scale, Scale);
    painter.end();
    return image;
}
