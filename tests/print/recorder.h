#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPicture;

/// What a replayed page drew: text with its baseline origin, lines and images, in the page's
/// pixels.
struct TPageLog
{
    struct Text
    {
        QString Text;
        QPointF Pos; ///< left end of the baseline
        QFont Font;
        bool Clipped = false;
        QRectF Clip; ///< bounding rectangle of the clip, when Clipped
    };
    struct Line
    {
        QLineF Line;
        double Width = 0;
        Qt::PenStyle Style = Qt::SolidLine;
    };
    std::vector<Text> Texts;
    std::vector<Line> Lines;
    std::vector<QRectF> Images;

    /// All texts joined in drawing order.
    QString AllText() const;
    /// The texts that contain Part.
    std::vector<Text> Find(const QString &Part) const;
    int Count(const QString &Part) const { return static_cast<int>(Find(Part).size()); }
};

/// Replays Page (recorded in printer pixels) onto a logging device and returns what it drew.
TPageLog Replay(const QPicture &Page);

/// Renders Page at Scale into a white image of the page's frame size x Scale.
QImage Render(const QPicture &Page, QSize FrameSize, double Scale);
