#pragma once
// Runs a routine whenever a widget changes size: the screens that place their grid by hand inside a
// panel (no layout) place it again then. The watcher belongs to the widget it watches.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

class ResizeWatch : public QObject {
public:
    ResizeWatch(QWidget* widget, std::function<void()> onResize) : QObject(widget), onResize_(std::move(onResize))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) onResize_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onResize_;
};
