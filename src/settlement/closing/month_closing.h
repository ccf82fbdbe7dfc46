#pragma once
// The month-closing lock of each customer (MK_MAGAM_JUNG) and its history (MK_MAGAM_HIS): the
// listing KNTQ0706 and the save of the ticks KNTI0706 changed.
#include <QString>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

// One listed customer: its code, the flag as listed ("N" when open) and the tick now.
struct ClosingRow {
    QString comCode;
    QString listedGubn;
    bool ticked = false;

    bool listedClosed() const { return listedGubn != QLatin1String("N"); }
    bool changed() const { return !comCode.trimmed().isEmpty() && ticked != listedClosed(); }
};

// Writes the changed rows of `month` in one transaction: an insert of the lock row or an update of
// its GUBN alone, and one history row each; a close's history row records the digest of the
// month's run rows as they stand (close_digest.h). Each changed row is read again inside the transaction
// and the whole save refused when its flag is no longer the one listed (another workstation saved
// it meanwhile). Unchanged rows and rows without a customer are not written. On failure nothing
// is written and `error` says why; `refused` is set when the cause was a concurrent change.
bool fnSaveMonthClosings(db::DbSession& db, const QString& month, const std::vector<ClosingRow>& rows,
                         const QString& userCode, QString* error, bool* refused = nullptr);

// KNTQ0706 (month): the selling customers in trade and every customer with a lock row of the
// month, in code order: code, name, GUBN ("N" when no row or no flag).
void sbRegisterClosingProcedures(db::Registry& registry);

} // namespace settlement
