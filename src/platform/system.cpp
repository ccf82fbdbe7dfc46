/*
 * Tells the host's name and address, which modifier keys are held, and how long the program and
 * its user have been active. Ticks are milliseconds from one timer, so tickCount() minus
 * lastInputTick() is the idle time; the event filter keeps the latter current.
 */
#include "platform/system.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QSysInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {

namespace {
// Started during static initialisation, so ticks count from the program's start.
const QElapsedTimer startTimer = [] {
    QElapsedTimer t;
    t.start();
    return t;
}();

// Zero until the first input, so idle time then counts from the start.
qint64 lastInput = 0;
} // namespace

QString computerName() { return QSysInfo::machineHostName(); }

// Read from the system's own list of interfaces, so that the start does not load a network
// library for one address.
QString localIpv4()
{
    // Stays the answer when the list cannot be read or no interface qualifies.
    QString address = QStringLiteral("127.0.0.1");
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return address;
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        // An interface may have no address, so the pointer is tested before its family is read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text)) {
            address = QString::fromLatin1(text);
            break;
        }
    }
    freeifaddrs(interfaces);
    return address;
}

qint64 tickCount() { return startTimer.elapsed(); }

qint64 lastInputTick() { return lastInput; }

void noteInput() { lastInput = tickCount(); }

bool isKeyDown(Qt::Key key)
{
    Qt::KeyboardModifier modifier;
    switch (key) {
    case Qt::Key_Shift: modifier = Qt::ShiftModifier; break;
    case Qt::Key_Control: modifier = Qt::ControlModifier; break;
    case Qt::Key_Alt: modifier = Qt::AltModifier; break;
    case Qt::Key_Meta: modifier = Qt::MetaModifier; break;
    // Keys other than these four modifiers read as up.
    default: return false;
    }
    // Asks the window system for the present state, not the one left by the last event handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

bool InputActivityFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        noteInput();
        break;
    default:
        break;
    }
    // The base returns false, so the event still reaches `watched`.
    return QObject::eventFilter(watched, event);
}

} // namespace platform
