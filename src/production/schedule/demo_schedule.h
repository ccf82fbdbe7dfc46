#pragma once
// The work schedule of the demo, through the schedule writer (demo_schedule.cpp).
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace production {

struct OrderLine;

// Changeovers where the demo's day orders move a machine to another fabric (signed off), sample
// runs in the sample room, monthly maintenance and a few stops, and tomorrow's orders copied.
bool fnScheduleDemo(db::DbSession& db, const std::vector<OrderLine>& lines, QString* error);

} // namespace production
