#pragma once
#include <QObject>
#include <QString>

namespace platform {

// The computer's network name; "" when it cannot be found.
QString computerName();

// The workstation's own IPv4 address (the first up interface's that is not the loopback);
// "127.0.0.1" when there is none.
QString localIpv4();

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
