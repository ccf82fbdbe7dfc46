#pragma once
// The demo's subcontractor payments (payment_demo.cpp), made once the settlement demo's months
// are settled; bench-volume makes them the same way over its lines.
#include <QString>

class QDate;

namespace db {
class DbSession;
}

namespace finance {

bool fnPaymentDemo(db::DbSession& db, const QDate& today, QString* error);
// The subcontractors paid on the demo's last day (payment_demo_day.cpp), after the year's.
bool fnPaymentDemoOnTheLastDay(db::DbSession& db, const QDate& today, QString* error);

} // namespace finance
