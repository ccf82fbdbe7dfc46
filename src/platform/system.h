#pragma once
#include <QObject>
#include <QString>

namespace platform {

// The computer's network name; "" when it cannot be found.
QString computerName();

// Milliseconds since the program started, from a monotonic clock.
qint64 tickCount();

// tickCount() of the last key or mouse input; 0 before any. InputActivityFilter keeps it.
qint64 lastInputTick();
void noteInput();

// Whether a modifier key (Shift, Control, Alt, Meta) is held down now; false for any other key.
bool isKeyDown(Qt::Key key);

// Installed on the application, it notes every key press and mouse press or move as input.
class InputActivityFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
