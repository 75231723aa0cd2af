/*
 * Builds the toolbar pictures from vector shapes at run time and collects the application's icon
 * from embedded PNG files. ToolIcon calls Render once per pixel size; Render prepares a
 * transparent pixmap and a painter scaled to the drawing grid, and Draw picks the shapes for the
 * kind. The shape helpers leave their pen and brush set on the painter, so whatever is drawn next
 * has to choose its own. Later shapes cover earlier ones, which makes the order of the calls part
 * of each picture.
 */
#include "toolicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor Ink(0x30, 0x3c, 0x4a);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Blue(0x2f, 0x7f, 0xd0);
const QColor Amber(0xff, 0xa8, 0x2a);
const QColor Green(0x2e, 0x9a, 0x48);
const QColor Red(0xd2, 0x3a, 0x32);

// Every picture is drawn on a 24 x 24 grid and scaled.
void DrawPage(QPainter &p, const QRectF &r)
{
    // The outline skips the top right corner by 5 units: for QRectF(4.5, 2.5, 14, 19) the cut runs
    // from (13.5, 2.5) to (18.5, 7.5).
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - 5, r.top());
    page.lineTo(r.right(), r.top() + 5);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(Paper);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// The arms reach 3 units from the centre and the round caps add half the pen width, 1 unit, so the
// plus stays inside the disc of radius 5.5.
void DrawPlus(QPainter &p, QPointF c, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, 5.5, 5.5);
    p.setPen(QPen(Paper, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
    p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
}

// The tower ends at y = 22 whatever the hub's height. The hub is painted last, to cover the joint
// of the blades.
void DrawTurbine(QPainter &p, QPointF hub, double blade)
{
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hub, QPointF(hub.x(), 22));
    p.setPen(QPen(Blue, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(hub);
        // The blades stand at -10, 110 and 230 degrees, clockwise from straight up. Without the
        // save and restore around them, the translations and rotations would add up from blade to
        // blade.
        p.rotate(k * 120.0 - 10.0);
        p.drawLine(QPointF(0, 0), QPointF(0, -blade));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(hub, 1.6, 1.6);
}

void DrawWaves(QPainter &p, QPointF c)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Amber, 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int k = 1; k <= 2; ++k) {
        const double r = 3.0 * k;
        // Qt counts arc angles in sixteenths of a degree from three o'clock, so each arc spans -50
        // to +50 degrees and bulges to the right, at radius 3 and then 6.
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
}

void Draw(QPainter &p, TToolIcon kind)
{
    // There is no default branch: a kind without a case would leave the pixmap transparent.
    switch (kind) {
    case TToolIcon::tiNew:
        DrawPage(p, QRectF(4.5, 2.5, 14, 19));
        DrawPlus(p, QPointF(17, 17), Green);
        break;
    case TToolIcon::tiOpen: {
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(0xf2, 0xc2, 0x4e));
        QPainterPath back;
        back.moveTo(2.5, 5.5);
        back.lineTo(9, 5.5);
        back.lineTo(11, 7.5);
        back.lineTo(20.5, 7.5);
        back.lineTo(20.5, 19.5);
        back.lineTo(2.5, 19.5);
        back.closeSubpath();
        p.drawPath(back);
        p.setBrush(QColor(0xff, 0xd8, 0x6e));
        QPainterPath front;
        front.moveTo(2.5, 19.5);
        front.lineTo(6, 10.5);
        front.lineTo(22.5, 10.5);
        front.lineTo(19.5, 19.5);
        front.closeSubpath();
        p.drawPath(front);
        break;
    }
    case TToolIcon::tiSave:
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(7, 3.5, 10, 6));
        p.setBrush(QColor(0xdd, 0xe6, 0xf0));
        p.drawRect(QRectF(6.5, 13, 11, 7.5));
        break;
    case TToolIcon::tiPrint:
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(Paper);
        p.drawRect(QRectF(7, 2.5, 10, 7));
        // The body hides the lower edge of the sheet above it, and the sheet drawn next overlaps
        // the body in turn.
        p.setBrush(QColor(0x9a, 0xa7, 0xb5));
        p.drawRoundedRect(QRectF(2.5, 9, 19, 8.5), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(7, 14, 10, 7.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
        break;
    case TToolIcon::tiAddProduct:
        DrawTurbine(p, QPointF(9, 9), 7.5);
        DrawPlus(p, QPointF(17.5, 17.5), Green);
        break;
    case TToolIcon::tiAddMeasurement:
        DrawTurbine(p, QPointF(7, 9), 6.0);
        DrawWaves(p, QPointF(10, 9));
        DrawPlus(p, QPointF(17.5, 17.5), Green);
        break;
    case TToolIcon::tiRemove:
        DrawPage(p, QRectF(4.5, 2.5, 14, 19));
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        p.drawEllipse(QPointF(17, 17), 5.5, 5.5);
        p.setPen(QPen(Paper, 2.0, Qt::SolidLine, Qt::RoundCap));
        // The cross reaches 2.2 units along both axes, about 3.1 along the diagonal, which matches
        // the arms of DrawPlus.
        p.drawLine(QPointF(14.8, 14.8), QPointF(19.2, 19.2));
        p.drawLine(QPointF(19.2, 14.8), QPointF(14.8, 19.2));
        break;
    case TToolIcon::tiCopy:
        DrawPage(p, QRectF(2.5, 2.5, 12, 15));
        DrawPage(p, QRectF(9.5, 7.5, 12, 15));
        break;
    }
}

QPixmap Render(TToolIcon kind, int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents, so it is cleared before the first shape.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 48 the factor is 2 and a 1.4 pen becomes 2.8 pixels wide.
    p.scale(size / 24.0, size / 24.0);
    Draw(p, kind);
    return pixmap;
}

} // namespace

QIcon ToolIcon(TToolIcon Kind)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(Render(Kind, size));
    return icon;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/corvane/corvane-%1.png").arg(size), QSize(size, size));
    return icon;
}
