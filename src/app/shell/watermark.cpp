#include "app/shell/watermark.h"

#include <QFontMetrics>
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

// A line painted on a clear picture just big enough for it (letters may stand out of their box),
// and where the picture goes.
QImage paintLine(const Line& line, QPoint* at)
{
    const QRect box = QFontMetrics(line.font).boundingRect(line.rect, line.flags, line.text);
    const int margin = line.font.pixelSize() / 3 + 2;
    QImage image(box.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(margin - box.left(), margin - box.top());
    p.setFont(line.font);
    p.setPen(line.colour);
    p.drawText(line.rect, line.flags, line.text);
    *at = box.topLeft() - QPoint(margin, margin);
    return image;
}

} // namespace

Watermark::Watermark(const QFont& font) : thread_([this, text = font.toString()] { run(text); }) {}

Watermark::~Watermark() { stop(); }

void Watermark::stop()
{
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Watermark::run(const QString& font)
{
    {
        // The fonts of this thread are its own: the first letters load the face they come from.
        QFont base;
        base.fromString(font);
        for (const Line& line : linesOf(QRect(0, 0, 1600, 900), QString(), base))
            QFontMetrics(line.font).boundingRect(line.text);
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ended_ || order_; });
        if (ended_) return;
        const Order order = std::move(*order_);
        order_.reset();
        painting_ = true;
        lock.unlock();
        Pictures made = paintAhead(order);
        lock.lock();
        painting_ = false;
        pictures_ = std::move(made);
        changed_.notify_all();
    }
}

Watermark::Pictures Watermark::paintAhead(const Order& order)
{
    QFont base;
    base.fromString(order.font);
    const std::array<Line, 2> lines = linesOf(order.area, order.name, base);
    Pictures made;
    made.order = order;
    made.upper = paintLine(lines[0], &made.upperAt);
    made.lower = paintLine(lines[1], &made.lowerAt);
    return made;
}

void Watermark::sizeKnown(const QRect& area, const QString& name, const QFont& font)
{
    {
        std::lock_guard lock(mutex_);
        if (ended_ || !first_) return;
        order_ = Order{area, name, font.toString()};
    }
    changed_.notify_all();
}

void Watermark::paint(QPainter& p, const QRect& area, const QString& name)
{
    fromPictures_ = false;
    if (first_) {
        first_ = false;
        std::optional<Pictures> made;
        {
            std::unique_lock lock(mutex_);
            // Pictures ordered or being painted are waited for: they are what this paint needs
            // unless the area changed once more.
            changed_.wait(lock, [this] { return !painting_ && !order_; });
            const QString font = p.font().toString();
            if (pictures_ && pictures_->order.area == area && pictures_->order.name == name && pictures_->order.font == font)
                made = std::move(pictures_);
            pictures_.reset();
            ended_ = true;
        }
        changed_.notify_all();
        if (made) {
            p.drawImage(made->upperAt, made->upper);
            p.drawImage(made->lowerAt, made->lower);
            fromPictures_ = true;
            return;
        }
    }
    draw(p, area, name);
}

void Watermark::draw(QPainter& p, const QRect& area, const QString& name)
{
    for (const Line& line : linesOf(area, name, p.font())) {
        p.setFont(line.font);
        p.setPen(line.colour);
        p.drawText(line.rect, line.flags, line.text);
    }
}
