/*
 * Builds the outcomes with which both correction writers stop: a closed month, a failed statement
 * or an empty choice becomes a title and a text, while a passed check returns ok and the caller
 * goes on.
 */
#include "settlement/corrections/correction_steps.h"

#include "app/language.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "yarn/receipts/receipt_save.h"

namespace settlement {

yarn::Outcome fnClosedRefusal(db::DbSession& db, const QString& date, const QStringList& customers)
{
    const QString closed = yarn::fnMonthsClosedRefusal(db, date, customers);
    if (closed.isEmpty()) return {true, {}, {}};
    return {false, QStringLiteral("마감데이터"), QStringLiteral("정산 마감된 자료는 수정할 수 없습니다.\n") + closed};
}

// Call it before the session runs anything else, since the reason is read from the session.
yarn::Outcome fnStatementFailed(db::DbSession& db)
{
    return {false, gsMsgSaveFailTitle(), gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
}

yarn::Outcome fnNothingChosen(qsizetype chosen)
{
    if (chosen > 0) return {true, {}, {}};
    return {false, fnWorkText({"자료 선택", "Chọn dữ liệu"}), fnWorkText({"선택된 자료가 없습니다. ", "Chưa chọn dữ liệu nào. "}) + gsMsgNotSaved()};
}

} // namespace settlement
