/*
 * Draws the tool bar's pictures and the program's icon with painter strokes and hands them out as
 * icons that fetch their pixels late. fnToolIconsPaintAhead starts paintAll on a worker, which
 * fills plain images; the first draw or size query of an icon reaches icons(), which collects that
 * result, or paints on the spot if none was started, and turns it into pixmaps. The future and the
 * taken flag are function statics without a lock, so starting and collecting belong on the GUI
 * thread. Captions and tips come from a table indexed by the same button number.
 */
#include "app/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <array>
#include <future>

#include "app/shell/function_keys.h"
#include "app/language.h"

namespace {

struct ToolText {
    TextPair caption;
    const char* key;
};

// The row number is the button index that fnToolCaption and fnToolTip look up, so rows must stay
// in button order. The key is only text for the tip; changing it here binds nothing.
constexpr std::array<ToolText, kToolButtonCount> kTexts = {{
    {{"조회", "Truy van"}, "F2"},
    {{"찾기", "Tim"}, "Shift+F2"},
    {{"처음", "Dau"}, "Shift+F11"},
    {{"이전", "Truoc"}, "F11"},
    {{"다음", "Sau"}, "F12"},
    {{"마지막", "Cuoi"}, "Shift+F12"},
    {{"신규", "Moi"}, "F3"},
    {{"저장", "Luu"}, "F5"},
    {{"삭제", "Xoa"}, "F4"},
    {{"인쇄", "In"}, "F10, Ctrl+P"},
    {{"종료", "Thoat"}, "Alt+X"},
}};

constexpr int kSize = 32;

const QColor kNavy(36, 74, 128);
const QColor kBlue(52, 120, 200);
const QColor kGreen(46, 150, 70);
const QColor kRed(200, 50, 45);
const QColor kPaper(250, 250, 246);
const QColor kEdge(96, 104, 116);

void magnifier(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(QPen(QColor(120, 80, 40), 4.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF handle = centre + QPointF(radius * 0.75, radius * 0.75);
    p.drawLine(handle, handle + QPointF(radius * 0.8, radius * 0.8));
    p.setPen(QPen(kNavy, 2.5));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(centre, radius, radius);
}

void document(QPainter& p, QRectF r)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kPaper);
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - 7, r.top());
    page.lineTo(r.right(), r.top() + 7);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.drawPath(page);
    p.setPen(QPen(QColor(170, 178, 190), 1.5));
    // For a page with top 2 and height 24 the lines fall at y 12, 17 and 22; the next, 27, is past
    // the limit of 23.
    for (qreal y = r.top() + 10; y < r.bottom() - 3; y += 5) p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}

// The tip is the fixed point and the base lies 11 units behind it: tip 10 pointing left puts the
// base at 21, tip 22 pointing right puts it at 11. The heights 7 and 25 centre it on 16, the
// middle of the canvas.
void triangle(QPainter& p, qreal tipX, bool pointsLeft, const QColor& colour)
{
    QPainterPath t;
    const qreal w = 11;
    t.moveTo(tipX, 16);
    t.lineTo(pointsLeft ? tipX + w : tipX - w, 7);
    t.lineTo(pointsLeft ? tipX + w : tipX - w, 25);
    t.closeSubpath();
    p.setPen(QPen(colour.darker(130), 1.2));
    p.setBrush(colour);
    p.drawPath(t);
}

void bar(QPainter& p, qreal x)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(x, 7, 4, 18), 1, 1);
}

void drawIcon(QPainter& p, int index)
{
    switch (index) {
    case BTN_QUERY:
        magnifier(p, {13, 13}, 8.5);
        break;
    case BTN_FIND:
        document(p, {3, 2, 18, 24});
        magnifier(p, {18, 17}, 6.5);
        break;
    case BTN_TOP:
        bar(p, 5);
        triangle(p, 10, true, kBlue);
        triangle(p, 17, true, kBlue);
        break;
    case BTN_PREVIOUS:
        triangle(p, 10, true, kBlue);
        break;
    case BTN_NEXT:
        triangle(p, 22, false, kBlue);
        break;
    case BTN_BOTTOM:
        triangle(p, 15, false, kBlue);
        triangle(p, 22, false, kBlue);
        bar(p, 23);
        break;
    case BTN_INSERT:
        document(p, {5, 2, 19, 26});
        p.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 17), QPointF(23, 29));
        p.drawLine(QPointF(17, 23), QPointF(29, 23));
        break;
    case BTN_SAVE: {
        p.setPen(QPen(kNavy.darker(120), 1.5));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(220, 226, 236));
        p.drawRect(QRectF(8, 17, 16, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        p.drawRect(QRectF(18, 5.5, 3, 6));
        break;
    }
    case BTN_DELETE:
        document(p, {4, 2, 19, 26});
        p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 17), QPointF(28, 28));
        p.drawLine(QPointF(28, 17), QPointF(17, 28));
        break;
    case BTN_PRINT:
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(120, 130, 145));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 3, 3);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(QPen(QColor(170, 178, 190), 1.2));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(21, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(25, 15.5), 1.6, 1.6);
        break;
    case BTN_EXIT: {
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(QColor(176, 120, 72));
        p.drawRect(QRectF(4, 3, 14, 26));
        p.setBrush(QColor(240, 220, 120));
        p.drawEllipse(QPointF(15, 16), 1.5, 1.5);
        p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(17, 16), QPointF(29, 16));
        p.drawLine(QPointF(24, 11), QPointF(29, 16));
        p.drawLine(QPointF(24, 21), QPointF(29, 16));
        break;
    }
    default:
        break;
    }
}

void drawAppIcon(QPainter& p)
{
    QLinearGradient fill(0, 0, 0, kSize);
    fill.setColorAt(0, QColor(58, 98, 156));
    fill.setColorAt(1, QColor(28, 58, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // The letter is drawn in strokes, not from a font: the icons are painted on a thread of their
    // own, and a font there would open its faces while the main thread waits to open its own.
    p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(QPointF(11.5, 8), QPointF(11.5, 24));
    p.drawLine(QPointF(21, 8), QPointF(12.5, 16.5));
    // The leg starts half a unit below the arm, whose line passes y 14 at x 15; the 3.4-wide
    // strokes overlap there and leave no gap.
    p.drawLine(QPointF(15, 14.5), QPointF(21.5, 24));
}

// A picture at its size and at twice it, painted on images, which any thread may paint.
using Images = std::array<QImage, 2>;

template <typename Draw>
Images paintedImages(Draw draw)
{
    Images images;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int scale = int(i) + 1;
        QImage image(kSize * scale, kSize * scale, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that the drawing code keeps its 0 to 32 coordinates on
        // both images: at ratio 2 a point at 16 lands on pixel 32 of 64.
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        p.end();
        images[i] = std::move(image);
    }
    return images;
}

// Call on the GUI thread, as QPixmap requires. Each pixmap keeps its image's device pixel ratio,
// by which QIcon can pick the sharper one on a dense display.
QIcon iconOf(const Images& images)
{
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

struct Pictures {
    std::array<Images, kToolButtonCount> tools;
    Images app;
};

Pictures paintAll()
{
    Pictures all;
    for (int i = 0; i < kToolButtonCount; ++i) all.tools[std::size_t(i)] = paintedImages([i](QPainter& p) { drawIcon(p, i); });
    all.app = paintedImages(drawAppIcon);
    return all;
}

std::future<Pictures>& paintingAhead()
{
    static std::future<Pictures> ahead;
    return ahead;
}

// Needed beside the future's valid(), which is false both before a start and after get() has
// emptied it; without the flag a late call would paint everything again for nobody.
bool& picturesTaken()
{
    static bool taken = false;
    return taken;
}

// The icons, made once on the GUI thread from the pictures painted ahead (or painted now). They
// are kept to the end of the program, never destroyed after the application object.
struct Icons {
    std::array<QIcon, kToolButtonCount> tools;
    QIcon app;
};

const Icons& icons()
{
    static const Icons* made = [] {
        picturesTaken() = true;
        std::future<Pictures>& ahead = paintingAhead();
        // get() blocks until the worker is done and rethrows whatever painting threw there.
        const Pictures all = ahead.valid() ? ahead.get() : paintAll();
        auto* icons = new Icons;
        for (std::size_t i = 0; i < all.tools.size(); ++i) icons->tools[i] = iconOf(all.tools[i]);
        icons->app = iconOf(all.app);
        return icons;
    }();
    return *made;
}

constexpr int kAppIcon = -1;

// An icon that takes its pictures only when it is first drawn or asked for its sizes: the main
// window is built with its icons while they are still being painted ahead, and the window's first
// paint, well after, finds them ready.
class PaintedAheadIcon : public QIconEngine {
public:
    explicit PaintedAheadIcon(int index) : index_(index) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size is taken as device pixels and divided back: 64 at scale 2 asks for 32 at ratio
        // 2, which the larger picture fills exactly.
        return made().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return made().availableSizes(mode, state); }
    // Answered without made(), so that testing the icon for null does not wait for the painting.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("KntPaintedAhead"); }
    QIconEngine* clone() const override { return new PaintedAheadIcon(index_); }

private:
    const QIcon& made() const { return index_ == kAppIcon ? icons().app : icons().tools[std::size_t(index_)]; }

    int index_;
};

// One icon per picture, so that setting the same picture again is seen as the same.
const QIcon& paintedAheadIcon(int index)
{
    // The extra slot at the end holds the program's icon, since kAppIcon is -1 and cannot be a
    // subscript. Filling the array only creates engines; nothing is painted or waited for here.
    static const std::array<QIcon, kToolButtonCount + 1>* made = [] {
        auto* all = new std::array<QIcon, kToolButtonCount + 1>;
        for (int i = 0; i < kToolButtonCount; ++i) (*all)[std::size_t(i)] = QIcon(new PaintedAheadIcon(i));
        all->back() = QIcon(new PaintedAheadIcon(kAppIcon));
        return all;
    }();
    return index == kAppIcon ? made->back() : (*made)[std::size_t(index)];
}

} // namespace

void fnToolIconsPaintAhead()
{
    // The async policy is given explicitly because the default one may put the work off until
    // get(), which would paint on the GUI thread after all. A second call during painting finds a
    // valid future and leaves it alone.
    if (!picturesTaken() && !paintingAhead().valid()) paintingAhead() = std::async(std::launch::async, paintAll);
}

QIcon fnToolIcon(int index)
{
    // Keeps a bad index away from the arrays, and keeps -1 from returning the program's icon. An
    // index that drawIcon has no case for gives a transparent picture, not a null icon.
    if (index < 0 || index >= kToolButtonCount) return iconOf(paintedImages([index](QPainter& p) { drawIcon(p, index); }));
    return paintedAheadIcon(index);
}

QIcon fnAppIcon() { return paintedAheadIcon(kAppIcon); }

QString fnToolCaption(int index, const QString& workGubn)
{
    if (index < 0 || index >= kToolButtonCount) return {};
    return fnLangText(kTexts[std::size_t(index)].caption, workGubn);
}

QString fnToolTip(int index, const QString& workGubn)
{
    if (index < 0 || index >= kToolButtonCount) return {};
    // Index 9 gives its caption followed by " (F10, Ctrl+P)".
    return fnToolCaption(index, workGubn) + QStringLiteral(" (") + QLatin1String(kTexts[std::size_t(index)].key) + QLatin1Char(')');
}
