#include "controls/toolbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOptionToolBar>
#include <QToolButton>

namespace {

bool inRange(int index)
{
    return index >= 0 && index < xToolbar::kButtonCount;
}

} // namespace

xToolbar::xToolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int i = 0; i < kButtonCount; ++i) {
        actions_[size_t(i)] = addAction(QString());
        connect(actions_[size_t(i)], &QAction::triggered, this, [this, i] {
            if (ButtonClick)
                ButtonClick(i);
        });
    }
}

bool xToolbar::BtnEnabled(int index) const
{
    return inRange(index) && actions_[size_t(index)]->isEnabled();
}

void xToolbar::setBtnEnabled(int index, bool enabled)
{
    if (inRange(index))
        actions_[size_t(index)]->setEnabled(enabled);
}

void xToolbar::setButton(int index, const QString& caption, const QIcon& icon, const QString& toolTip)
{
    if (!inRange(index))
        return;
    QAction* action = actions_[size_t(index)];
    action->setText(caption);
    // The same picture again is not set: the button would make its pictures afresh (the main
    // window sets its captions once the work language is known, with the same pictures).
    if (action->icon().cacheKey() != icon.cacheKey()) action->setIcon(icon);
    action->setToolTip(toolTip.isEmpty() ? caption : toolTip);
}

QString xToolbar::ButtonCaption(int index) const
{
    return inRange(index) ? actions_[size_t(index)]->text() : QString();
}

QAbstractButton* xToolbar::button(int index) const
{
    return inRange(index) ? qobject_cast<QAbstractButton*>(widgetForAction(actions_[size_t(index)])) : nullptr;
}

// The style draws a main window's tool bar as a bevel, alike in every column, whose lines it
// draws a pixel at a time; the raster engine hands such long runs of single pixels to its
// painting threads, and waking them costs the window's first paint about 2 ms. The bevel is
// drawn once on a narrow strip, which is stretched over the bar.
void xToolbar::paintEvent(QPaintEvent* event)
{
    const auto* extension = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!qobject_cast<QMainWindow*>(parentWidget()) || orientation() != Qt::Horizontal || isWindow() || isMovable()
        || (extension && extension->isChecked())) {
        QToolBar::paintEvent(event);
        return;
    }
    constexpr int kStripWidth = 4;
    const qreal ratio = devicePixelRatioF();
    const QRgb window = palette().window().color().rgba();
    if (bevel_.height() != qRound(height() * ratio) || bevel_.devicePixelRatio() != ratio || bevelWindow_ != window) {
        QImage strip(QSize(kStripWidth, height()) * ratio, QImage::Format_ARGB32_Premultiplied);
        strip.setDevicePixelRatio(ratio);
        strip.fill(Qt::transparent);
        QStyleOptionToolBar option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, kStripWidth, height());
        QPainter p(&strip);
        style()->drawControl(QStyle::CE_ToolBar, &option, &p, this);
        p.end();
        bevel_ = strip;
        bevelWindow_ = window;
    }
    QPainter p(this);
    p.drawImage(QRect(0, 0, width(), height()), bevel_);
}
