#include "gridtools/tooltip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include "platform/clock.h"

namespace {

constexpr int kMargin = 8;
constexpr int kPointer = 8; // height of the balloon's pointer
constexpr int kIconSize = 16;

QIcon iconOf(long icon)
{
    switch (icon) {
    case ToolTip::kIconInformation: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    case ToolTip::kIconWarning: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case ToolTip::kIconError: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    default: return {};
    }
}

QFont boldFont()
{
    QFont f = QToolTip::font();
    f.setBold(true);
    return f;
}

} // namespace

BalloonTip::BalloonTip() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
}

void BalloonTip::setContent(bool balloon, long icon, const QString& title, const QString& text, const QColor& fore,
                            const QColor& back)
{
    balloon_ = balloon;
    icon_ = icon;
    title_ = title;
    text_ = text;
    fore_ = fore;
    back_ = back;
    resize(contentSize());
    update();
}

QSize BalloonTip::contentSize() const
{
    const QFontMetrics plain(font());
    const QFontMetrics bold(boldFont());
    int width = 0, height = 0;
    if (!title_.isEmpty() || icon_ != 0) {
        width = (icon_ ? kIconSize + 4 : 0) + bold.horizontalAdvance(title_);
        height = std::max(kIconSize, bold.height()) + 4;
    }
    const QStringList lines = QString(text_).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n');
    for (const QString& line : lines)
        width = std::max(width, plain.horizontalAdvance(line));
    height += plain.height() * int(lines.size());
    return {width + 2 * kMargin, height + 2 * kMargin + (balloon_ ? kPointer : 0)};
}

void BalloonTip::showAt(const QPoint& anchor, bool centered, const QPoint& pointer)
{
    QPoint at(anchor.x() - (centered ? width() / 2 : balloon_ ? 2 * kPointer : 0), anchor.y());
    if (const QScreen* screen = QGuiApplication::screenAt(anchor)) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    if (!pointer.isNull() && QRect(at, size()).contains(pointer))
        at.setY(pointer.y() - 4 - height());
    // the pointer keeps touching the anchor when the screen's edge pushed the body aside
    pointerX_ = std::clamp(anchor.x() - at.x(), 2 * kPointer, std::max(2 * kPointer, width() - 2 * kPointer));
    move(at);
    show();
    raise();
}

void BalloonTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor back = back_.isValid() ? back_ : QToolTip::palette().color(QPalette::ToolTipBase);
    const QColor fore = fore_.isValid() ? fore_ : QToolTip::palette().color(QPalette::ToolTipText);
    const QRectF body = QRectF(rect()).adjusted(0.5, (balloon_ ? kPointer : 0) + 0.5, -0.5, -0.5);
    QPainterPath path;
    if (balloon_) {
        path.addRoundedRect(body, 6, 6);
        QPolygonF pointer;
        pointer << QPointF(pointerX_ - kPointer, body.top() + 1) << QPointF(pointerX_, 0.5)
                << QPointF(pointerX_ + kPointer, body.top() + 1);
        path.addPolygon(pointer);
        path = path.simplified();
    } else {
        path.addRect(body);
    }
    p.setPen(QPen(QColor(118, 118, 118), 1));
    p.setBrush(back);
    p.drawPath(path);

    int y = int(body.top()) + kMargin;
    const int x = kMargin;
    p.setPen(fore);
    if (!title_.isEmpty() || icon_ != 0) {
        int tx = x;
        if (icon_) {
            iconOf(icon_).paint(&p, QRect(x, y, kIconSize, kIconSize));
            tx += kIconSize + 4;
        }
        p.setFont(boldFont());
        p.drawText(QRect(tx, y, width() - tx - kMargin, kIconSize), Qt::AlignVCenter | Qt::AlignLeft, title_);
        y += std::max(kIconSize, QFontMetrics(boldFont()).height()) + 4;
    }
    p.setFont(font());
    const QStringList lines = QString(text_).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n');
    const int lineHeight = QFontMetrics(font()).height();
    for (const QString& line : lines) {
        p.drawText(QRect(x, y, width() - 2 * kMargin, lineHeight), Qt::AlignVCenter | Qt::AlignLeft, line);
        y += lineHeight;
    }
}

ToolTip::ToolTip()
{
    restInactive_.setSingleShot(true);
    connect(&restInactive_, &QTimer::timeout, this, [this] {
        if (pointerOver_ && parent_ && parent_->isVisible() && !parent_->isActiveWindow())
            show();
    });
}

ToolTip::~ToolTip()
{
    delete tip_;
}

void ToolTip::setIcon(long icon)
{
    icon_ = icon;
    resendTitle();
}

void ToolTip::setForeColor(const QColor& c)
{
    fore_ = c;
    applyLook();
}

void ToolTip::setTitle(const QString& title)
{
    title_ = title;
    resendTitle();
}

void ToolTip::resendTitle()
{
    if (!tip_ || title_.isEmpty() || icon_ == kIconNone)
        return;
    sentTitle_ = title_;
    sentIcon_ = icon_;
    applyLook();
}

void ToolTip::setBackColor(const QColor& c)
{
    back_ = c;
    applyLook();
}

void ToolTip::setTipText(const QString& text)
{
    text_ = text;
    applyLook();
}

void ToolTip::applyLook()
{
    if (!tip_)
        return;
    // A colour number 0 leaves the system's colour.
    const QColor fore = fore_ == QColor(0, 0, 0) ? QColor() : fore_;
    const QColor back = back_ == QColor(0, 0, 0) ? QColor() : back_;
    tip_->setContent(builtBalloon_, sentIcon_, sentTitle_, text_, fore, back);
}

void ToolTip::Create()
{
    delete tip_;
    if (filtered_)
        filtered_->removeEventFilter(this);
    if (!parent_)
        return;
    tip_ = new BalloonTip;
    builtBalloon_ = style_ == 1;
    builtCentered_ = centered_;
    connect(parent_, &QObject::destroyed, tip_, &QObject::deleteLater);
    const bool titled = !title_.isEmpty() || icon_ != kIconNone;
    sentTitle_ = titled ? title_ : QString();
    sentIcon_ = titled ? icon_ : kIconNone;
    applyLook();
    parent_->installEventFilter(this);
    filtered_ = parent_;
}

void ToolTip::show()
{
    if (!tip_ || !parent_)
        return;
    const QPoint cursor = QCursor::pos();
    const QPoint anchor = builtCentered_ ? parent_->mapToGlobal(QPoint(parent_->width() / 2, parent_->height()))
                                    : cursor + QPoint(0, 20);
    // Near the screen's bottom (the totals grid of a maximised screen, the navigator's lowest
    // buttons with their tips centred under them) the body is pushed up; it then hangs above the
    // pointer, never under it: shown under it even for a moment, it takes the pointer from the
    // control, which hides the tip again at once.
    tip_->showAt(anchor, builtCentered_, cursor);
}

void ToolTip::hide()
{
    if (tip_)
        tip_->hide();
}

bool ToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent_) {
        switch (event->type()) {
        case QEvent::ToolTip:
            show();
            return true;
        case QEvent::Enter:
            // The tip shows whether or not the control's window is the active one (the graph
            // window or the find box open beside it): the toolkit's own hover waits for an
            // active window.
            pointerOver_ = true;
            if (!parent_->isActiveWindow())
                restInactive_.start(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
            break;
        case QEvent::Leave:
            pointerOver_ = false;
            restInactive_.stop();
            hide();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
        case QEvent::FocusOut:
            restInactive_.stop();
            hide();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool sbToolTip_Set(ToolTip* tip, QWidget* control, long style, bool centered, const QString& text,
                   const QString& title, long icon)
{
    if (!tip || !control)
        return false;
    tip->setStyle(style);
    tip->setCentered(centered);
    if (!title.trimmed().isEmpty()) {
        tip->setTitle(title);
        tip->setIcon(icon);
    }
    tip->setTipText(text);
    tip->setParentControl(control);
    tip->Create();
    return tip->tipWindow() != nullptr;
}

QString fnElapsedSecondsText(long long elapsedMs)
{
    // Tenths rounded half away from zero, as the pattern rounds.
    const long long tenths = (elapsedMs + (elapsedMs >= 0 ? 50 : -50)) / 100;
    const QLocale english(QLocale::English);
    const QString whole = english.toString(tenths / 10);
    const long long tenth = (tenths < 0 ? -tenths : tenths) % 10;
    return whole + QLatin1Char('.') + (tenth ? QString::number(tenth) : QString());
}

QString fnQueryInfoText(const QString& firstLine, long long records, long long lines, long long elapsedMs)
{
    const QLocale english(QLocale::English);
    const QString seconds = fnElapsedSecondsText(elapsedMs);
    // A screen with no first line of its own starts with the time of the query.
    return (firstLine.isEmpty() ? QString() : firstLine + QStringLiteral("\r\n")) + QStringLiteral("조회일시 : ")
        + platform::Clock::now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QStringLiteral("\r\n레코드수 : ")
        + english.toString(records) + QStringLiteral(" 건 (라인수 : ") + english.toString(lines)
        + QStringLiteral(" 라인)\r\n소요시간 : ") + seconds + QStringLiteral("초");
}
