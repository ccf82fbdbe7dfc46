#pragma once
// What the residual yarn screens write: the month's write-offs of a customer's leftover yarn, each
// with its loss line in the month's consumption. One transaction per save, whole or nothing;
// nothing is shown while it is open.
#include <QString>
#include <vector>

#include "app/area.h"

namespace db {
class DbSession;
}

namespace settlement {

// One style and yarn of a customer to write off, as the residual grid listed it.
struct WriteOffRow {
    QString customer, po, yarnCode;
    QString kg;   // the listed stock, written off whole
    QString note;
};

// Writes every row off for the month of `date` ("YYYY/MM/DD"): the MK_JANSA_OFF row (replacing one
// of the same processing date) and its loss line (worksheet 0, round 0, LOSS_KG the kilograms,
// the rest 0). Refused before anything is begun when a row was already written off in the month
// under another date (naming style and yarn), a value does not parse or fit; inside the
// transaction when the month is closed for the customer. False with the reason in `error`; the
// database is then as it was.
bool fnSaveWriteOffs(db::DbSession& db, const QString& date, const std::vector<WriteOffRow>& rows,
                     const QString& userCode, QString* error);

// The ledger checks of the write-offs (knt-admin check): one loss line per write-off and the reverse.
std::vector<app::AreaCheck> fnResidualChecks();

} // namespace settlement
