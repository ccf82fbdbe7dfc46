#pragma once
// Receipt numbers of pre-orders: the year and month of the day the pre-order is saved (yyyymm) and
// a serial of three digits within that month, from "001".
#include <QDate>
#include <QString>

namespace db {
class DbSession;
}

namespace preorders {

// The number after `highest` (a stored number of the month of `day`, or "" for none) in that month;
// "" with the reason in `refusal` when the month's 999 numbers are used up or `highest` is no
// number of the month.
QString fnReceiptAfter(const QString& highest, const QDate& day, QString* refusal);

// The next receipt number of the month of `day`, read on `db`. Called inside the save's
// transaction, so that the number stays free until the record is written. "" with the reason in
// `refusal` when none can be given.
QString fnNextReceiptNo(db::DbSession& db, const QDate& day, QString* refusal);

} // namespace preorders
