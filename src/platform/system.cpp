#include "platform/system.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QSysInfo>

namespace platform {

namespace {
// Started during static initialisation, so ticks count from the program's start.
const QElapsedTimer startTimer = [] {
    QElapsedTimer t;
    t.start();
    return t;
}();

qint64 lastInput = 0;
} // namespace

QString computerName() { return QSysInfo::machineHostName(); }

QString localIpv4()
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!i.flags().testFlag(QNetworkInterface::IsUp) || i.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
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
    default: return false;
    }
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
    return QObject::eventFilter(watched, event);
}

} // namespace platform
