#pragma once
// A box that a screen's typing handler has to show opens once the key event is over, never inside
// it (a box opened inside a box's or a cell editor's key event breaks Qt's event filters), and one
// at a time however many keys asked for it.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace finance {

class BoxAfterKey {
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
