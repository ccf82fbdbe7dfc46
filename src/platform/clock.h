#pragma once
#include <QDateTime>

namespace platform {

// The workstation's "now", and the one the tests fix. On the embedded database it is also the
// database's GETDATE(); on a server database the server's clock is "now" for what is written,
// numbered and checked (db::Connection::databaseNow), unless a test fixed this clock, which then
// stands for the server's too.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Fixes the clock at `t` (tests); an invalid QDateTime returns to the system time.
    static void set(const QDateTime& t);
    static void reset() { set(QDateTime()); }
    // The time `set` fixed, invalid when the clock runs.
    static QDateTime fixed();
    // Counts the calls of `set`, so that a connection tells the server of a new fixed time once.
    static int generation();
    // Runs the workstation's clock `days` off the system's, as KNT_TODAY does (tests of a
    // workstation whose clock is wrong); 0 goes back to KNT_TODAY's shift.
    static void shiftDays(qint64 days);
};

} // namespace platform
