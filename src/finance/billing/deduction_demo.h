#pragma once
// The demo's deductions of one month (deduction_demo.cpp), run by the settlement's demo month loop
// before the month is settled and closed.
#include <QString>

namespace db {
class DbSession;
}

namespace finance {

bool fnDeductionDemo(db::DbSession& session, const QString& month, QString* error);

} // namespace finance
