#pragma once
// What accounting does with residual yarn in a demo month, through the residual writers, before
// the month is settled and closed: the yarn left on the styles ended the month before is written
// off (a few notes changed afterwards), and eight offsets move kilograms between two styles of a
// customer that carried yarn into the month; one offset is changed, one cancelled.
#include <QString>

namespace db {
class DbSession;
}

namespace settlement {

bool fnResidualDemo(db::DbSession& session, const QString& month, QString* error);
// The subsidiary's write-offs and offset of the month, after the others'.
bool fnResidualDemoOfTheSubsidiary(db::DbSession& session, const QString& month, QString* error);

} // namespace settlement
