#include "gridtools/navigator/nav_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 16;
const QColor kInk(40, 60, 110);

// A filled triangle pointing up (or down) with its base at y.
void triangle(QPainter& p, double y, bool up)
{
    QPainterPath path;
    const double tip = up ? y - 5 : y + 5;
    path.moveTo(3, y);
    path.lineTo(13, y);
    path.lineTo(8, tip);
    path.closeSubpath();
    p.fillPath(path, kInk);
}

void drawStep(QPainter& p, const QString& tag)
{
    const bool up = tag.contains(QLatin1String("UP")) || tag == QLatin1String("TOP");
    if (tag == QLatin1String("TOP") || tag == QLatin1String("END")) {
        p.fillRect(QRectF(3, up ? 3 : 12, 10, 1.6), kInk);
        triangle(p, up ? 11 : 5, up);
    } else if (tag.startsWith(QLatin1Char('P'))) {
        triangle(p, up ? 9 : 3, up);
        triangle(p, up ? 14 : 8, up);
    } else {
        triangle(p, up ? 11 : 5, up);
    }
}

void drawTool(QPainter& p, const QString& name)
{
    if (name == QLatin1String("XLS")) {
        p.fillRect(QRectF(2, 2, 12, 12), QColor(33, 115, 70));
        p.setPen(QPen(Qt::white, 1.8));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    } else if (name == QLatin1String("GRP")) {
        p.fillRect(QRectF(2, 9, 3, 5), QColor(200, 80, 40));
        p.fillRect(QRectF(6.5, 4, 3, 10), QColor(40, 110, 190));
        p.fillRect(QRectF(11, 7, 3, 7), QColor(60, 150, 60));
        p.fillRect(QRectF(1, 14, 14, 1), kInk);
    } else if (name == QLatin1String("FND")) {
        p.setPen(QPen(kInk, 2));
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
    } else if (name == QLatin1String("REF")) {
        p.setPen(QPen(kInk, 1.4));
        for (double x : {2.0, 7.0, 12.0})
            p.drawLine(QPointF(x, 3), QPointF(x, 13));
        p.setPen(QPen(QColor(200, 80, 40), 1.6));
        p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
    }
}

} // namespace

QIcon fnSSNav_Icon(const QString& name)
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (name.size() == 3 && (name.contains(QLatin1String("UP")) || name.contains(QLatin1String("DN"))
                             || name == QLatin1String("TOP") || name == QLatin1String("END")))
        drawStep(p, name);
    else
        drawTool(p, name);
    return QIcon(pm);
}
