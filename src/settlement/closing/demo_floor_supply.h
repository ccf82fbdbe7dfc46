#pragma once
// The demo's customers send the yarn a style's floor is to knit or give up: `kg` and a little more
// of one yarn received through the receipt writer on `day` (the Monday after, on a Sunday) and
// issued to the floor with `order` through the issue writer the same day. A demo writer that would
// take from a style's floor more yarn than it holds sends the rest first. `n` numbers the receipt's
// lot and the issue paper, unique on the day.
#include <QDate>
#include <QString>

#include "yarn/issues/issue_save.h"

namespace db {
class DbSession;
}

namespace settlement {

bool fnDemoSendToFloor(db::DbSession& session, const yarn::IssueOrder& order, const QString& yarnCode, double kg, const QDate& day, int n,
                       QString* error);

} // namespace settlement
