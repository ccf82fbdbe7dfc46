#include "platform/clock.h"

namespace platform {

namespace {
QDateTime& fixedTime()
{
    static QDateTime t;
    return t;
}
} // namespace

QDateTime Clock::now()
{
    const QDateTime& t = fixedTime();
    return t.isValid() ? t : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime& t) { fixedTime() = t; }

} // namespace platform
