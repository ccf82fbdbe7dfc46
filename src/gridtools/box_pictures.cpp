/*
 * Draws a message box's artwork with QPainter, so no image files are needed. The kind of box
 * selects the title colour, the caption and the picture, and a kind outside the four known ones
 * falls back to black, no caption and an empty picture. Pictures and button glyphs are painted on
 * transparent pixmaps of fixed size, while the skin goes straight onto the caller's painter.
 */
#include "gridtools/box_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "gridtools/progress_box.h"

namespace {

constexpr int kPicture = 48;

// Traces the outline from the top centre down the left side to the tip and back up the right side,
// whose control points mirror the left (0.3 of the width against 0.7). The curves meet the
// straight sides vertically, so no corner shows there.
QPainterPath shield(const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.cubicTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.12, r.left(), r.top() + r.height() * 0.12,
                 r.left(), r.top() + r.height() * 0.18);
    path.lineTo(r.left(), r.top() + r.height() * 0.5);
    path.cubicTo(r.left(), r.top() + r.height() * 0.78, r.center().x() - r.width() * 0.2, r.bottom() - 4,
                 r.center().x(), r.bottom());
    path.cubicTo(r.center().x() + r.width() * 0.2, r.bottom() - 4, r.right(), r.top() + r.height() * 0.78,
                 r.right(), r.top() + r.height() * 0.5);
    path.lineTo(r.right(), r.top() + r.height() * 0.18);
    path.cubicTo(r.right(), r.top() + r.height() * 0.12, r.left() + r.width() * 0.7, r.top() + r.height() * 0.12,
                 r.center().x(), r.top());
    return path;
}

// Leaves its font and white pen set on the painter, so the shape behind has to be drawn first. The
// size is in pixels: a 42-pixel rectangle gives int(26.04) = 26, whatever the screen's resolution.
void letter(QPainter& p, const QRectF& r, const QString& text)
{
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.62));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

QColor fnBoxTitleColor(long kind)
{
    switch (kind) {
    case kBoxInformation:
    case kBoxQuestion: return QColor(0, 0, 192);
    case kBoxWarning: return QColor(192, 64, 0);
    case kBoxError: return QColor(255, 0, 0);
    default: return QColor(0, 0, 0);
    }
}

QString fnBoxCaption(long kind)
{
    switch (kind) {
    case kBoxInformation: return QStringLiteral("알림\nInformation");
    case kBoxQuestion: return QStringLiteral("물음\nQuestion");
    case kBoxWarning: return QStringLiteral("경고\nWarning");
    case kBoxError: return QStringLiteral("오류\nError");
    default: return {};
    }
}

QPixmap fnBoxPicture(long kind)
{
    QPixmap pm(kPicture, kPicture);
    // A new pixmap's content is undefined until filled; for a plain box this transparent square is
    // the whole result.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 3-pixel margin leaves a square from 3 to 45 and keeps the 1.5-pixel outline from being
    // cut off at the edge.
    const QRectF r(3, 3, kPicture - 6, kPicture - 6);
    if (kind == kBoxInformation || kind == kBoxQuestion) {
        // Moving the gradient's centre 6 pixels up and left, from (24, 24) to (18, 18), puts the
        // highlight off centre and makes the disc look round.
        QRadialGradient fill(r.center() - QPointF(6, 6), r.width() * 0.7);
        fill.setColorAt(0, QColor(110, 160, 255));
        fill.setColorAt(1, QColor(20, 60, 190));
        p.setPen(QPen(QColor(10, 40, 130), 1.5));
        p.setBrush(fill);
        p.drawEllipse(r);
        letter(p, r, kind == kBoxInformation ? QStringLiteral("i") : QStringLiteral("?"));
    } else if (kind == kBoxWarning || kind == kBoxError) {
        const QColor light = kind == kBoxWarning ? QColor(255, 190, 90) : QColor(255, 110, 100);
        const QColor dark = kind == kBoxWarning ? QColor(220, 110, 0) : QColor(190, 0, 0);
        QLinearGradient fill(r.topLeft(), r.bottomRight());
        fill.setColorAt(0, light);
        fill.setColorAt(1, dark);
        p.setPen(QPen(dark.darker(140), 1.5));
        p.setBrush(fill);
        p.drawPath(shield(r));
        if (kind == kBoxWarning) {
            letter(p, r, QStringLiteral("!"));
        } else {
            p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
            const QPointF c = r.center();
            // The arms run from 16 to 32 in both directions, and the round caps add half the pen
            // width, 2.5 pixels, at each end.
            p.drawLine(c + QPointF(-8, -8), c + QPointF(8, 8));
            p.drawLine(c + QPointF(8, -8), c + QPointF(-8, 8));
        }
    }
    return pm;
}

QIcon fnBoxButtonGlyph(bool cross)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (cross) {
        p.setPen(QPen(QColor(200, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(11, 11));
        p.drawLine(QPointF(11, 3), QPointF(3, 11));
    } else {
        p.setPen(QPen(QColor(30, 90, 200), 2.2));
        p.drawEllipse(QRectF(2.5, 2.5, 9, 9));
    }
    return QIcon(pm);
}

// The painter's pen, brush and antialiasing stay changed afterwards, as nothing is saved or
// restored here.
void fnBoxPaintSkin(QPainter& p, const QRect& window, const QRect& textPanel)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(window.topLeft(), window.bottomLeft());
    back.setColorAt(0, QColor(226, 234, 246));
    back.setColorAt(1, QColor(190, 204, 226));
    p.fillRect(window, back);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1-pixel line on the outermost pixels: a window 200 wide
    // gets its sides at 0.5 and 199.5, so antialiasing does not smear them over two pixels.
    p.drawRect(QRectF(window).adjusted(0.5, 0.5, -0.5, -0.5));
    if (textPanel.isEmpty())
        return;
    p.setPen(QPen(QColor(140, 160, 190), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(textPanel).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}
