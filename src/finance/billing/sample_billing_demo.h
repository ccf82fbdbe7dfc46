#pragma once
// The demo's sample billing of one month (sample_billing_demo.cpp), run by the settlement's demo
// month loop before the month is settled and closed.
#include <QString>

namespace db {
class DbSession;
}

namespace finance {

bool fnSampleBillingDemo(db::DbSession& session, const QString& month, QString* error);
// The month's sample shipments alone, those dated up to `through` ("YYYY/MM/DD"): the running
// month's, which is billed once it has ended.
bool fnSampleShipmentDemo(db::DbSession& session, const QString& month, const QString& through, QString* error);

} // namespace finance
