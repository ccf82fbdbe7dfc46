#pragma once
// What the two correction writers share: their refusals and the month closing in their words.
#include <QStringList>

#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
}

namespace settlement {

// "정산 마감된 자료는 수정할 수 없습니다." under "마감데이터", naming the date and customer, when the
// settlement month of `date` is closed for one of `customers` (read in the caller's transaction).
yarn::Outcome fnClosedRefusal(db::DbSession& db, const QString& date, const QStringList& customers);
// The failure of a statement: the standard message and the database's reason.
yarn::Outcome fnStatementFailed(db::DbSession& db);
// A save with nothing chosen writes nothing and takes no number.
yarn::Outcome fnNothingChosen(qsizetype chosen);

} // namespace settlement
