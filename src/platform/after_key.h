#pragma once
// A step with a box that a screen's typing handler has to run (a box and what must follow it, or a
// box asked once however many keys asked for it) runs once the key event is over, never inside it
// (a box opened inside a box's or a cell editor's key event breaks Qt's event filters), and one at a
// time: the keys typed meanwhile ask for no other. A plain box with only OK needs none of this:
// Dialogs::msgBox waits for the key by itself.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace platform {

class OnceAfterKey {
public:
    void show(QObject* owner, std::function<void()> box)
    {
        if (*pending_) return;
        *pending_ = true;
        QTimer::singleShot(0, owner, [pending = pending_, box = std::move(box)] {
            *pending = false;
            box();
        });
    }
    bool pending() const { return *pending_; }

private:
    std::shared_ptr<bool> pending_ = std::make_shared<bool>(false);
};

} // namespace finance
