#pragma once
#include <QDateTime>

namespace platform {

// The one source of "now" for the program and for the database's GETDATE(): tests set a fixed
// time so that date windows, numbering by month and audit columns are reproducible.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Fixes the clock at `t` (tests); an invalid QDateTime returns to the system time.
    static void set(const QDateTime& t);
    static void reset() { set(QDateTime()); }
};

} // namespace platform
