#pragma once
// The day the demo tests hold the clock on while they load the demo's year and read it. The year
// ends on the program's today and a load costs about two minutes of the server's time on a busy
// machine, so every demo test loads it for this one day, the report walk's and the drives' too: a
// day is one load a run per backend, and every other case of that day copies it.
#include <QDateTime>

#include "platform/clock.h"

namespace demoday {

inline QDateTime demoDay() { return QDateTime(QDate(2026, 12, 18), QTime(9, 0)); }

// Holds the clock on demoDay() from here to the end of the scope (of the case or of a demo
// fixture), then returns it to the system time, as the fixtures do after a case.
class DemoDayClock {
public:
    DemoDayClock() { platform::Clock::set(demoDay()); }
    ~DemoDayClock() { platform::Clock::reset(); }
    DemoDayClock(const DemoDayClock&) = delete;
    DemoDayClock& operator=(const DemoDayClock&) = delete;
};

} // namespace demoday
