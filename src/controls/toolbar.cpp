#include "controls/toolbar.h"

#include <QAbstractButton>
#include <QAction>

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
