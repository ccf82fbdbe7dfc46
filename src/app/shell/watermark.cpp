/*
 * Draws two centred lines of translucent text over an area, sized from its height. The first call
 * on each Watermark object only clears a flag and returns false; later calls lay the lines out
 * afresh, draw them and put the painter's font back, though not its pen.
 */
#include "app/shell/watermark.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>

#include "app/shell/form_title.h"

namespace {

struct Line {
    QFont font;
    QColor colour;
    QRect rect;
    int flags;
    QString text;
};

// The two lines as they stand in `area`: the name (or the caption) above the middle, the caption
// under it.
std::array<Line, 2> linesOf(const QRect& area, const QString& name, const QFont& base)
{
    QFont upper = base;
    upper.setBold(true);
    // A height of 900 gives 100 pixels here and 37 for the lower line; the minimums of 24 and 14
    // keep small areas readable.
    upper.setPixelSize(std::max(24, area.height() / 9));
    QFont lower = base;
    lower.setPixelSize(std::max(14, area.height() / 24));
    lower.setBold(false);
    const QString caption = QString::fromUtf8(kMainCaption);
    return {Line{upper, QColor(255, 255, 255, 150), QRect(area.left(), area.top(), area.width(), area.height() / 2),
                 int(Qt::AlignHCenter | Qt::AlignBottom), name.isEmpty() ? caption : name},
            Line{lower, QColor(70, 90, 120, 110),
                 QRect(area.left(), area.top() + area.height() / 2 + 8, area.width(), area.height() / 2),
                 int(Qt::AlignHCenter | Qt::AlignTop), caption}};
}

} // namespace

bool Watermark::paint(QPainter& p, const QRect& area, const QString& name)
{
    if (first_) {
        first_ = false;
        return false;
    }
    const QFont font = p.font();
    for (const Line& line : linesOf(area, name, font)) {
        p.setFont(line.font);
        p.setPen(line.colour);
        p.drawText(line.rect, line.flags, line.text);
    }
    p.setFont(font);
    return true;
}
