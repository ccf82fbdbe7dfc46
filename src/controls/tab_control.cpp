#include "controls/tab_control.h"

SSTab::SSTab(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int left = previous_;
        previous_ = index;
        // The first page added is no change of tab for the screen.
        if (left >= 0 && index >= 0 && Click)
            Click(left);
    });
}

void SSTab::setTab(int index)
{
    if (index >= 0 && index < count())
        setCurrentIndex(index);
}

void SSTab::setTabs(int n)
{
    while (count() < n)
        addTab(new QWidget, QStringLiteral("Tab %1").arg(count()));
    while (count() > qMax(0, n))
        delete widget(count() - 1);
}
