/*
 * Lists each customer's closing flag for a month and saves the flags a user changed. Both halves
 * pass the stored flag through fnListedFlag, so the save compares like with like: the text a row
 * was listed with against the text the table would list now. The save runs on one session in one
 * transaction: for each changed row it reads, compares, then writes the lock row and its history,
 * and the first failure undoes the rows before it. The listing is reached by name through the
 * registry.
 */
#include "settlement/closing/month_closing.h"

#include "data/row_image.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "settlement/closing/close_digest.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

// The flag a listing shows for a stored GUBN: the stored text where it closes the month (the
// readers' rule), else "N".
QString fnListedFlag(const QString& stored) { return fnIsClosingFlag(stored) ? stored : QStringLiteral("N"); }

// The outer join brings in customers without a lock row, and the second half of the WHERE keeps a
// customer that has one even after it left trade, so its closing stays visible.
void closingList(db::ProcedureContext& ctx)
{
    db::DbSession s(ctx.connection().shared_from_this());
    // the month's flag as stored where it closes the month, else "N": the screen ticks every flag
    // but an exact "N", and an open month must not show ticked
    const QString sql = QStringLiteral(
        "SELECT A.CODE, A.SNAME, COALESCE(J.GUBN, 'N') AS GUBN FROM TSL15 A"
        " LEFT OUTER JOIN MK_MAGAM_JUNG J ON J.YYYYMM = ? AND J.COM_CODE = A.CODE"
        " WHERE (A.SELL_COM = 'Y' AND A.TRANS_GUBUN = 'Y') OR J.COM_CODE IS NOT NULL"
        " ORDER BY A.CODE");
    if (!s.OpenResult(sql, {db::trimmedValue(QString::fromStdString(ctx.arg(0)))}))
        throw db::ProcedureError(s.ErrorText().toStdString());
    db::ResultSet out({"COM_CODE", "SNAME", "GUBN"});
    for (; !s.EOF(); s.MoveNext()) {
        const QString flag = fnListedFlag(s.GData(2));
        out.appendRow({s.GData(0).toStdString(), s.GData(1).toStdString(), flag.toStdString()});
    }
    ctx.addResult(std::move(out));
}

} // namespace

bool fnSaveMonthClosings(db::DbSession& db, const QString& month, const std::vector<ClosingRow>& rows,
                         const QString& userCode, QString* error, bool* refused)
{
    if (refused) *refused = false;
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    auto fail = [&](const QString& why) {
        db.RollbackTrans();
        *error = why;
        return false;
    };
    for (const ClosingRow& row : rows) {
        if (!row.changed()) continue;
        const QString code = row.comCode.trimmed();
        // A missing row counts as "N". Listed "N" but now "Y" because someone else closed the
        // month: refused. Listed "N" and still no row: written.
        if (!db.OpenLocked(QStringLiteral("SELECT GUBN FROM MK_MAGAM_JUNG WHERE YYYYMM = ? AND COM_CODE = ?"),
                           {db::trimmedValue(month), db::trimmedValue(code)}))
            return fail(db.ErrorText());
        const bool exists = !db.EOF();
        const QString stored = fnListedFlag(exists ? db.GData(0) : QString());
        // The result's values are taken out before it is closed, as the statements below run on
        // the same session.
        db.MClose();
        if (stored != row.listedGubn) {
            if (refused) *refused = true;
            return fail(code + QStringLiteral(": ") + data::fnChangedByOtherText());
        }
        const QString flag = row.ticked ? QStringLiteral("Y") : QStringLiteral("N");
        // a close records the month's run rows as they stand, for the check to hold them against
        QString digest;
        // Reopening records no digest: the text stays empty and goes into the history as a default
        // db::Value instead of an empty string.
        if (row.ticked) {
            QString why;
            const std::optional<QString> d = fnClosedLedgerDigest(db, month, code, &why);
            if (!d) return fail(why);
            digest = *d;
        }
        // The update leaves INS_DATE and INS_SCODE of the lock row as its insert set them; who
        // changed the flag later is found in the history rows.
        const bool written = exists
            ? db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = ? WHERE YYYYMM = ? AND COM_CODE = ?"),
                            {db::trimmedValue(flag), db::trimmedValue(month), db::trimmedValue(code)})
            : db.ExecuteSql(QStringLiteral("INSERT INTO MK_MAGAM_JUNG(YYYYMM, COM_CODE, GUBN, INS_DATE, INS_SCODE)"
                                           " VALUES(?, ?, ?, GETDATE(), ?)"),
                            {db::trimmedValue(month), db::trimmedValue(code), db::trimmedValue(flag), db::trimmedValue(userCode)});
        if (!written
            || !db.ExecuteSql(QStringLiteral("INSERT INTO MK_MAGAM_HIS(YYYYMM, COM_CODE, GUBN, INS_DATE, INS_SCODE, LEDGER_DIGEST)"
                                             " VALUES(?, ?, ?, GETDATE(), ?, ?)"),
                              {db::trimmedValue(month), db::trimmedValue(code), db::trimmedValue(flag), db::trimmedValue(userCode),
                               digest.isEmpty() ? db::Value() : db::trimmedValue(digest)}))
            return fail(db.ErrorText());
    }
    if (!db.CommitTrans()) return fail(db.ErrorText());
    return true;
}

void sbRegisterClosingProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0706", closingList); }

} // namespace settlement
