/*
 * Checks whether a month's settlement may run for a customer, starts the server procedures that
 * carry it out, and saves a style's settlement end and the edits of single billing and yarn rows.
 * The three savers share one order: validate the input, open the transaction, compare the stored
 * row with what the screen read, update, count the changed rows, commit. A failure once the
 * transaction is open leaves through `failed`, so rollback and reason go together. fnRunStatement
 * calls none of the checks in fnSettlementRunCheck, so its caller has to make them first.
 */
#include "settlement/statement/statement_writes.h"

#include <QDate>

#include "app/language.h"
#include "data/money.h"
#include "data/row_image.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

// Given both when the row is missing before the update and when the update did not change exactly
// one row.
constexpr TextPair kNoClaimRow{"청구 자료가 없습니다.", "Không có dữ liệu yêu cầu thanh toán."};
constexpr TextPair kNoYarnLedgerRow{"원사 수불 자료가 없습니다.", "Không có dữ liệu nhập xuất sợi."};

using data::Decimal;


constexpr int kNoteSize = 100;
// The decimals of a yarn share (MK_WS_PATTERN_SUB.YARN_CODE_RATE). A combination's shares are
// summed at them: SQLite sums the column as floating values, so 33.4 + 33.3 + 33.3 comes to a hair
// under 100, which the sum at the column's decimals gives back as the exact 100 it is.
constexpr int kShareScale = 3;

// Overwrites `error` either way: an empty refusal text means the note fits, so a fitting note
// leaves `error` empty.
bool noteFits(const QString& note, QString* error)
{
    *error = fnNoteRefusal(note, kNoteSize);
    return error->isEmpty();
}

// Rolls back, keeps the reason and fails.
bool failed(db::DbSession& db, QString* error, const QString& why)
{
    // A db.ErrorText() in the caller's argument list is called before this rollback, so the reason
    // is asked for while the failed statement is still the latest one.
    db.RollbackTrans();
    *error = why;
    return false;
}

// Blank is 0, but text that is no number gives nullopt, so a caller can refuse it
// (fnSaveBillingRow) or count it as 0 (fnBilledPastOrder).
std::optional<Decimal> numberOrZero(const QString& text)
{
    return text.trimmed().isEmpty() ? std::optional<Decimal>(Decimal()) : Decimal::parse(text);
}

} // namespace

// The result tells whether the checks could be made, `refusal` whether the run may go ahead. A
// refusal also returns true, so a caller has to test both. The first refusal ends the checks, and
// the tests of the input come before those that read the database.
bool fnSettlementRunCheck(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                          RunRefusal& refusal, QString* error)
{
    // Cleared first, so a refusal left from an earlier call cannot block this run.
    refusal = {};
    const QString m = month.trimmed(), c = customer.trimmed(), p = po.trimmed();
    if (m.isEmpty()) return (refusal = {QStringLiteral("정산년월을 선택하십시오."), QStringLiteral("정산년월 누락")}, true);
    if (c.isEmpty()) return (refusal = {QStringLiteral("거래처를 선택하십시오."), QStringLiteral("거래처 누락")}, true);
    const std::optional<bool> closed = fnIsMonthClosedFor(db, m, c, error);
    if (!closed) return false;
    if (*closed) return (refusal = {QStringLiteral("정산 마감된 자료 입니다. "), QStringLiteral("에러")}, true);

    // the rate the dong billing will read: the column of the customer's basis on the month's last day
    const QDate first = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    // Used in the message alone: 2024/02 gives 2024/02/29, and a month that makes no date is shown
    // as it was given.
    const QString lastDay = first.isValid() ? first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd")) : m;
    const std::optional<QString> basis = fnCustomerRateBasis(db, c, error);
    if (!basis) return false;
    QString why;
    if (!fnDongRateOf(db, m, *basis, &why))
        return (refusal = {lastDay + QStringLiteral(" 환율정보가 동륵되지 않았습니다! "), QStringLiteral("에러")}, true);

    // Sums the shares of each combination (PO_NO, WS_SERL, NAME_NO). The outer join keeps
    // combinations whose style has no MK_JSTYLE row, which an inner join would hide from the
    // check. MAX is there because STYLE_NO is not a grouping column. Compared as text,
    // '2006/01/01' sorts after '2006', so the whole of 2006 is included.
    QString sql = QStringLiteral(
        "SELECT A.PO_NO, A.WS_SERL, A.NAME_NO, SUM(A.YARN_CODE_RATE) AS YARN_CODE_RATE, MAX(Z.STYLE_NO) AS STYLE_NO "
        "FROM MK_WS_PATTERN_SUB A LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO "
        "WHERE A.PO_NO IN (SELECT PO_NO FROM MK_WS_STYLE WHERE COM_CODE = ? AND ORDER_DATE > '2006') AND A.COM_CODE = ?");
    // The customer is bound twice, once for the subquery and once for the outer condition; the
    // optional style follows as the third value.
    std::vector<db::Value> values{db::trimmedValue(c), db::trimmedValue(c)};
    if (!p.isEmpty()) {
        sql += QStringLiteral(" AND A.PO_NO = ?");
        values.push_back(db::trimmedValue(p));
    }
    // The rounding removes floating noise but no real gap: three shares of 33.333 make 99.999,
    // which differs from 100 and is listed.
    sql += QStringLiteral(" GROUP BY A.PO_NO, A.WS_SERL, A.NAME_NO HAVING ROUND(SUM(A.YARN_CODE_RATE), %1) <> 100 ORDER BY A.PO_NO")
               .arg(kShareScale);
    if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
    // One returned row is enough to refuse, and the first in PO_NO order is the style the message
    // names. Column 4 is STYLE_NO, read before MClose.
    const QString style = db.EOF() ? QString() : db.GData(4).trimmed();
    const bool wrong = !db.EOF();
    db.MClose();
    if (wrong)
        refusal = {QStringLiteral("S/# ") + style + QStringLiteral(" 혼합율 정보가 잘못 등록되었습니다. "), QStringLiteral("에러")};
    return true;
}

// Both procedures of a settlement share one transaction, so a failure in the second also undoes
// the first. `failedStep` stays 0 on success and tells the caller which call to name otherwise.
bool fnRunStatement(db::DbSession& db, StatementRun run, const QString& month, const QString& customer, const QString& po,
                    const QString& userCode, int* failedStep, QString* error)
{
    *failedStep = 0;
    // These values become part of the EXEC text instead of being bound, so each one has to pass
    // through fnSqlStr.
    const QString m = fnSqlStr(month.trimmed()), c = fnSqlStr(customer.trimmed()), p = fnSqlStr(po.trimmed()),
                  u = fnSqlStr(userCode.trimmed());
    if (!db.BeginTrans()) return (*failedStep = 1, *error = db.ErrorText(), false);
    const QString first = run == StatementRun::YarnLedger ? QStringLiteral("MAGAM_FAB_NEW_1") : QStringLiteral("MAGAM_FAB_NEW");
    // The multi-argument arg fills its placeholders in one pass, so a value that happens to
    // contain %2 is not expanded again.
    if (!db.ExecuteSql(QStringLiteral(" EXEC %1 %2, %3, %4, %5 ").arg(first, m, c, p, u)))
        return (*failedStep = 1, failed(db, error, db.ErrorText()));
    if (run != StatementRun::YarnLedger) {
        const QString second = run == StatementRun::Settlement ? QStringLiteral("MAGAM_TRAN_DONG") : QStringLiteral("MAGAM_TRAN_DONG_1");
        // This call gets month, customer and user but no style: `po` narrows the first procedure's
        // arguments alone.
        if (!db.ExecuteSql(QStringLiteral(" EXEC %1 %2, %3, %4 ").arg(second, m, c, u)))
            return (*failedStep = 2, failed(db, error, db.ErrorText()));
    }
    // A failed commit is counted against the last procedure that ran: 1 for the yarn ledger, 2 for
    // the other runs.
    if (!db.CommitTrans()) return (*failedStep = run == StatementRun::YarnLedger ? 1 : 2, failed(db, error, db.ErrorText()));
    return true;
}

std::optional<bool> fnStyleEnded(db::DbSession& db, const QString& customer, const QString& po, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT M_GUBUN FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO = ?"), {db::trimmedValue(customer), db::trimmedValue(po)}))
        return (*error = db.ErrorText(), std::nullopt);
    // A style without a row counts as not ended; nullopt is kept for a read that failed.
    const bool ended = !db.EOF() && db.GData(0) == QLatin1String("Y");
    db.MClose();
    return ended;
}

// The image the screen keeps and the check in fnSaveStyleEnd have to come from this same query; a
// column added here also widens what counts as a change by someone else.
std::vector<data::ImageQuery> fnStyleEndImage(const QString& customer, const QString& po)
{
    return {{QStringLiteral("SELECT M_GUBUN, M_YYMM FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO = ?"),
             {db::trimmedValue(customer), db::trimmedValue(po)}}};
}

bool fnSaveStyleEnd(db::DbSession& db, const QString& customer, const QString& po, bool ended, const QString& month,
                    const QString& userCode, QString* error, const data::KeptImage* read)
{
    // A full date is accepted as well: 2024/05/31 is cut to 2024/05.
    const QString m = month.trimmed().left(7);
    // The month is tested only when an end is set. A return to progress stores no month, so a
    // blank one does not stop it.
    if (ended && !QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).isValid())
        return (*error = fnWorkText({"정산년월을 확인하십시오.", "Hãy kiểm tra năm tháng quyết toán."}), false);
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    // Without `read` the save goes ahead whatever the row now holds. With it, the comparison runs
    // inside the transaction, ahead of the update.
    if (read) {
        switch (data::fnCheckImage(db, fnStyleEndImage(customer, po), *read)) {
        case data::ImageCheck::Same: break;
        case data::ImageCheck::Changed: return failed(db, error, data::fnChangedByOtherText());
        case data::ImageCheck::Failed: return failed(db, error, db.ErrorText());
        }
    }
    // For a return to progress M_YYMM gets an empty db::Value, so the month of the former end does
    // not stay beside the mark "N".
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_JSTYLE SET M_GUBUN = ?, M_YYMM = ?, UP_DATE = GETDATE(), UP_SCODE = ? "
                                      "WHERE COM_CODE = ? AND PO_NO = ?"),
                       {db::trimmedValue(ended ? QStringLiteral("Y") : QStringLiteral("N")), ended ? db::trimmedValue(m) : db::Value(), db::trimmedValue(userCode),
                        db::trimmedValue(customer), db::trimmedValue(po)}))
        return failed(db, error, db.ErrorText());
    // Tested before the commit, so an update that hit no row, or more than one, can still be
    // rolled back.
    if (db.RowsAffected() != 1) return failed(db, error, QStringLiteral("스타일 정보가 없습니다."));
    if (!db.CommitTrans()) return failed(db, error, db.ErrorText());
    return true;
}

bool fnSaveBillingRow(db::DbSession& db, const BillingRowKey& key, const QString& typedTax, const QString& note,
                      const QString& listedTax, const QString& listedNote, const QString& userCode, QString* error)
{
    // the VAT as typed, whole dong, rounded once
    const QString typed = typedTax.trimmed().isEmpty() ? QStringLiteral("0") : typedTax.trimmed();
    // Up to two decimals are accepted and then rounded away: 1234.56 is saved as 1235. Text that
    // is no number, or an amount Money refuses, leaves `tax` empty.
    const std::optional<Decimal> exact = fnStrictNumber(typed, 2) ? Decimal::parse(typed) : std::nullopt;
    const std::optional<data::Money> tax = exact ? data::Money::of(*exact, data::Currency::VND) : std::nullopt;
    if (!tax) return (*error = fnWorkText(kCheckVatText), false);
    if (!noteFits(note, error)) return false;

    // The key values in the order of the question marks. The SELECT and the UPDATE below share
    // them, so their WHERE clauses have to stay alike.
    const std::vector<db::Value> where{db::trimmedValue(key.month), db::trimmedValue(key.customer), db::trimmedValue(key.po), db::Value(std::int64_t(key.wsSerl)),
                                       db::Value(std::int64_t(key.step))};
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    // Asked inside the transaction because the month may have been closed since the grid was
    // listed.
    const std::optional<bool> closed = fnIsMonthClosedFor(db, key.month, key.customer, error);
    if (!closed) return failed(db, error, *error);
    if (*closed) return failed(db, error, QStringLiteral("정산 마감된 자료 입니다. "));
    if (!db.OpenResult(QStringLiteral("SELECT ASK_TAX, NOTE, HAND_TAX FROM MK_MONTH_ASK "
                                      "WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?"),
                       where))
        return failed(db, error, db.ErrorText());
    const bool exists = !db.EOF();
    const QString storedTax = exists ? db.GData(0) : QString(), storedNote = exists ? db.GData(1) : QString(),
                  storedHand = exists ? db.GData(2).trimmed() : QString();
    db.MClose();
    if (!exists) return failed(db, error, fnWorkText(kNoClaimRow));
    // The VAT is compared as a number, so 1000 and 1000.00 agree and blank equals 0. A stored or
    // listed VAT that cannot be read is treated as a changed row.
    const std::optional<Decimal> stored = numberOrZero(storedTax), listed = numberOrZero(listedTax);
    if (!stored || !listed || *stored != *listed || storedNote.trimmed() != listedNote.trimmed())
        return failed(db, error, data::fnChangedByOtherText());
    // With 1000 stored, typing 1200 gives "Y". Typing 1000.4 rounds to 1000, equals the stored VAT
    // and keeps the mark as it was ("N" where it was blank), so saving a note alone does not turn
    // a computed VAT into a typed one.
    const QString hand = tax->value() != *stored ? QStringLiteral("Y") : (storedHand.isEmpty() ? QStringLiteral("N") : storedHand);
    // The SET values come first and the key values are appended, matching the order of the
    // question marks in the UPDATE.
    std::vector<db::Value> values{db::trimmedValue(tax->text()), db::trimmedOrNull(note), db::trimmedValue(hand), db::trimmedValue(userCode)};
    values.insert(values.end(), where.begin(), where.end());
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MONTH_ASK SET ASK_TAX = ?, NOTE = ?, HAND_TAX = ?, UP_DATE = GETDATE(), UP_SCODE = ? "
                                      "WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?"),
                       values))
        return failed(db, error, db.ErrorText());
    if (db.RowsAffected() != 1) return failed(db, error, fnWorkText(kNoClaimRow));
    if (!db.CommitTrans()) return failed(db, error, db.ErrorText());
    return true;
}

// Takes the same steps as fnSaveBillingRow, with the note as the one value compared and changed.
bool fnSaveYarnNote(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                    const QString& yarnCode, const QString& note, const QString& listedNote, const QString& userCode,
                    QString* error)
{
    if (!noteFits(note, error)) return false;
    const std::vector<db::Value> where{db::trimmedValue(month), db::trimmedValue(customer), db::trimmedValue(po), db::trimmedValue(yarnCode)};
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    const std::optional<bool> closed = fnIsMonthClosedFor(db, month, customer, error);
    if (!closed) return failed(db, error, *error);
    if (*closed) return failed(db, error, QStringLiteral("정산 마감된 자료 입니다. "));
    if (!db.OpenResult(QStringLiteral("SELECT NOTE FROM MK_MONTH_YARN WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ?"),
                       where))
        return failed(db, error, db.ErrorText());
    const bool exists = !db.EOF();
    const QString stored = exists ? db.GData(0) : QString();
    db.MClose();
    if (!exists) return failed(db, error, fnWorkText(kNoYarnLedgerRow));
    // Compares with the note as it was listed, not the new one; outer spaces do not count as a
    // change.
    if (stored.trimmed() != listedNote.trimmed())
        return failed(db, error, data::fnChangedByOtherText());
    std::vector<db::Value> values{db::trimmedOrNull(note), db::trimmedValue(userCode)};
    values.insert(values.end(), where.begin(), where.end());
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MONTH_YARN SET NOTE = ?, UP_DATE = GETDATE(), UP_SCODE = ? "
                                      "WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ?"),
                       values))
        return failed(db, error, db.ErrorText());
    if (db.RowsAffected() != 1) return failed(db, error, fnWorkText(kNoYarnLedgerRow));
    if (!db.CommitTrans()) return failed(db, error, db.ErrorText());
    return true;
}

// Reaching the order exactly is not past it: with 100 ordered and 60 billed before, 40 now gives
// false and 40.01 gives true. A blank order counts as 0, so any positive billing passes it.
bool fnBilledPastOrder(const QString& billedBefore, const QString& billedNow, const QString& ordered)
{
    const auto read = [](const QString& t) { return numberOrZero(t).value_or(Decimal()); };
    return read(ordered) < read(billedBefore) + read(billedNow);
}

} // namespace settlement
