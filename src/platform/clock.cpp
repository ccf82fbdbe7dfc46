#include "platform/clock.h"

#include <atomic>

namespace platform {

namespace {
QDateTime& fixedTime()
{
    static QDateTime t;
    return t;
}

std::atomic<int> setCount{0};
std::atomic<qint64> testShift{0};

// KNT_TODAY=yyyy-MM-dd runs the whole program (and knt-admin) as if that were today, the time of
// day going on: the drives of the real program on the demo year find the same day's documents
// whatever day they run on.
qint64 todayShift()
{
    static const qint64 days = [] {
        const QDate wanted = QDate::fromString(qEnvironmentVariable("KNT_TODAY"), QStringLiteral("yyyy-MM-dd"));
        return wanted.isValid() ? QDate::currentDate().daysTo(wanted) : qint64(0);
    }();
    const qint64 shifted = testShift.load(std::memory_order_relaxed);
    return shifted != 0 ? shifted : days;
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

void Clock::set(const QDateTime& t)
{
    fixedTime() = t;
    setCount.fetch_add(1, std::memory_order_relaxed);
}

QDateTime Clock::fixed() { return fixedTime(); }

int Clock::generation() { return setCount.load(std::memory_order_relaxed); }

void Clock::shiftDays(qint64 days) { testShift.store(days, std::memory_order_relaxed); }

} // namespace platform
