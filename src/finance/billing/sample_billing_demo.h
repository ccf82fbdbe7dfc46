#pragma once
// The demo's sample billing of one month (sample_billing_demo.cpp), run by the settlement's demo
// month loop before the month is settled and closed.
#include <QString>

namespace db {
class DbSession;
}

namespace finance {

bool fnSampleBillingDemo(db::DbSession& session, const QString& month, QString* error);

} // namespace finance
