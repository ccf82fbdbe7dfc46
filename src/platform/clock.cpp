#include "platform/clock.h"

namespace platform {

namespace {
QDateTime& fixedTime()
{
    static QDateTime t;
    return t;
}

// KNT_TODAY=yyyy-MM-dd runs the whole program (and knt-admin) as if that were today, the time of
// day going on: the drives of the real program on the demo year find the same day's documents
// whatever day they run on.
qint64 todayShift()
{
    static const qint64 days = [] {
        const QDate wanted = QDate::fromString(qEnvironmentVariable("KNT_TODAY"), QStringLiteral("yyyy-MM-dd"));
        return wanted.isValid() ? QDate::currentDate().daysTo(wanted) : qint64(0);
    }();
    return days;
}
} // namespace

QDateTime Clock::now()
{
    const QDateTime& t = fixedTime();
    if (t.isValid()) return t;
    // no shift, no arithmetic: moving a local time by days asks the time zone again, a file read
    // per call, and the database's GETDATE() asks this once per row it writes
    const qint64 shift = todayShift();
    return shift == 0 ? QDateTime::currentDateTime() : QDateTime::currentDateTime().addDays(shift);
}

void Clock::set(const QDateTime& t) { fixedTime() = t; }

} // namespace platform
