#pragma once
// The demo's deposits (deposit_demo.cpp), made once the settlement demo's months are settled;
// bench-volume makes them the same way over its bills.
#include <QString>

class QDate;

namespace db {
class DbSession;
}

namespace finance {

bool fnDepositDemo(db::DbSession& db, const QDate& today, QString* error);
// The knitting fees paid on the demo's last day (deposit_demo_day.cpp), after the year's.
bool fnDepositDemoOnTheLastDay(db::DbSession& db, const QDate& today, QString* error);

} // namespace finance
