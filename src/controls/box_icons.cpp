/*
 * Paints each icon afresh on a transparent 16-pixel square: a lens with its handle, and a calendar
 * leaf with a red band.
 */
#include "controls/box_icons.h"

#include <QPainter>
#include <QPixmap>

namespace controls {

namespace {

constexpr int kSize = 16;

QPixmap blankPixmap()
{
    QPixmap pm(kSize, kSize);
    // A new pixmap's pixels are undefined until it is filled.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QIcon findButtonIcon()
{
    QPixmap pm = blankPixmap();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 110), 2));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(QColor(40, 60, 110), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(pm);
}

QIcon calendarButtonIcon()
{
    QPixmap pm = blankPixmap();
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(190, 40, 40));
    // Day marks at x 3, 6, 9, 12 and y 7, 9, 11, below the band (y 3 to 5) and inside the frame.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.fillRect(3 + col * 3, 7 + row * 2, 2, 1, QColor(60, 60, 60));
    return QIcon(pm);
}

} // namespace controls
