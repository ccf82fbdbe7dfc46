/*
 * Changes or cancels write-offs and offsets that are already stored. Both savers check the typed
 * cells first, then open one transaction, look up each row again and write it; an error inside the
 * transaction leaves through failed or refused, which roll the whole save back. An offset is three
 * things kept in step: its MK_SETOFF row and one receipt on each side, found again by the marks
 * fnPostOffsetReceipts wrote. After offset edits the MAGAM_SETOFF call, registered in
 * residual_stock.cpp, leads to fnRerunOffsetLedgers, still before the commit.
 */
#include "settlement/residual/residual_edits.h"

#include "app/language.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

using data::Decimal;

// Length limit handed to fnNoteRefusal; new write-offs are held to the same 100 in
// residual_writes.cpp.
constexpr int kNoteSize = 100;
const Decimal kGridKgLimit = Decimal(100000000LL); // the grid's range: below 100,000,000 either way
const QString kClosed = QStringLiteral("정산 마감된 자료 입니다. ");
// Must stay the same text as kOffsetNoteMark in residual_writes.cpp: it is compared with LOT_NO
// and cut out of NOTE to find an offset's receipts, so with a different text the lookup would end
// in kOffsetReceiptChanged.
const QString kOffsetMark = QStringLiteral("상계처리");
constexpr TextPair kNoResidualRow{"잔사처리 자료가 없습니다.", "Không có dữ liệu xử lý sợi tồn."};
constexpr TextPair kNoOffsetRow{"상계 자료가 없습니다.", "Không có dữ liệu bù trừ."};
constexpr TextPair kOffsetReceiptChanged{"상계 입고 자료가 변경되었습니다. 다시 조회하십시오.",
                                         "Dữ liệu nhập kho bù trừ đã thay đổi. Vui lòng tra cứu lại."};

// For errors after BeginTrans has succeeded: undoes the save and returns false, so a caller can
// return the call itself. Checks made before the transaction set the error directly, having
// nothing to roll back.
bool failed(db::DbSession& db, QString* error, const QString& why)
{
    db.RollbackTrans();
    *error = why;
    return false;
}

// A rule's refusal inside the transaction. The text goes to the outcome with its title as well as
// to error; failed alone leaves the outcome's refusal empty, which is how the two kinds of failure
// are told apart.
bool refused(db::DbSession& db, EditOutcome* outcome, QString* error, const QString& text, const QString& title)
{
    outcome->refusal = text;
    outcome->refusalTitle = title;
    return failed(db, error, text);
}

// Empty gives 0; text that is no whole number, or is outside 0 to 2147483647, gives nothing.
std::optional<long long> serialOf(const QString& typed) { return fnOffsetSerial(typed); }

// A weight cell: empty is 0; two decimals at most, within the grid's range.
std::optional<Decimal> weightOf(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return Decimal();
    const std::optional<Decimal> d = Decimal::parse(t);
    // 12.5 passes; 12.345 differs from its two-decimal rounding and is refused, not rounded.
    // 99999999.99 is the largest weight accepted, 100000000 is already out.
    if (!d || !d->valid() || d->rounded(2) != *d || !(*d < kGridKgLimit) || !(-kGridKgLimit < *d)) return std::nullopt;
    return d;
}

// Weights travel as text with two decimals, so no binary fraction gets between the typed and the
// stored amount.
db::Value kgValue(const Decimal& d) { return db::Value(d.text(2).toStdString()); }

} // namespace

bool fnSaveResidualEdits(db::DbSession& db, const std::vector<ResidualEdit>& rows, const QString& userCode,
                         EditOutcome* outcome, QString* error)
{
    (void)userCode; // MK_JANSA_OFF keeps only who wrote the write-off
    *outcome = EditOutcome{};
    // Notes are checked for the whole list before the transaction opens, so one bad note stops the
    // save before any row is touched. A row to be cancelled is skipped because its note is not
    // written.
    for (const ResidualEdit& r : rows) {
        if (r.cancel) continue;
        const QString named = QStringLiteral("%1 / %2: ").arg(r.po.trimmed(), r.yarnCode.trimmed());
        if (const QString refusal = fnNoteRefusal(r.note, kNoteSize); !refusal.isEmpty())
            return (*error = named + refusal, outcome->refusal = *error, outcome->refusalTitle = QStringLiteral("입력항목 오류"),
                    false);
    }
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    for (const ResidualEdit& r : rows) {
        // The order follows the placeholders of the condition below; MK_JANSA_OFF and
        // MK_MONTH_CONSUME share these four columns, so one key and one condition serve both
        // tables.
        const std::vector<db::Value> key{db::trimmedValue(r.month), db::trimmedValue(r.customer), db::trimmedValue(r.po), db::trimmedValue(r.yarnCode)};
        const QString where = QStringLiteral(" WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ?");
        // The row is looked for first so that a vanished write-off gets its own message; the later
        // UPDATE could not tell it from a changed note.
        if (!db.OpenResult(QStringLiteral("SELECT DONEOFF_KG FROM MK_JANSA_OFF") + where, key)) return failed(db, error, db.ErrorText());
        const bool stored = !db.EOF();
        db.MClose();
        const QString named = QStringLiteral("%1 %2 / %3: ").arg(r.month.trimmed(), r.po.trimmed(), r.yarnCode.trimmed());
        if (!stored) return failed(db, error, named + fnWorkText(kNoResidualRow));
        // Only cancelling asks whether the month is closed, because a changed note leaves the
        // ledger as it is.
        if (r.cancel) {
            // the closed month's ledger holds the loss line: it stays as it was built
            const std::optional<bool> closed = fnIsMonthClosedFor(db, r.month, r.customer, error);
            if (!closed) return failed(db, error, *error);
            if (*closed) return refused(db, outcome, error, kClosed, QStringLiteral("에러"));
            // The loss line goes only while it carries no consumption; one with CONSUME_KG other
            // than 0 stays. The write-off is deleted last because RowsAffected below has to count
            // that statement, so a loss line that was not there does not fail the save.
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_MONTH_CONSUME") + where
                                   + QStringLiteral(" AND WS_SERL = 0 AND STEP = 0 AND ISNULL(CONSUME_KG, 0) = 0"),
                               key)
                || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA_OFF") + where, key))
                return failed(db, error, db.ErrorText());
            if (db.RowsAffected() != 1) return failed(db, error, named + fnWorkText(kNoResidualRow));
            ++outcome->cancelled;
            continue;
        }
        // another workstation's note since the listing is not overwritten
        std::vector<db::Value> values{r.note.trimmed().isEmpty() ? db::Value() : db::trimmedValue(r.note)};
        // The new note fills the SET placeholder, then comes the key, then the listed note if the
        // condition has a placeholder for it.
        values.insert(values.end(), key.begin(), key.end());
        // A note listed as empty matches NULL as well as blanks, and uses a condition without a
        // placeholder; that is why the value is added only for a listed text.
        const bool listedEmpty = r.listedNote.trimmed().isEmpty();
        if (!listedEmpty) values.push_back(db::trimmedValue(r.listedNote));
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_JANSA_OFF SET NOTE = ?") + where
                               + (listedEmpty ? QStringLiteral(" AND RTRIM(ISNULL(NOTE, '')) = ''")
                                              : QStringLiteral(" AND RTRIM(ISNULL(NOTE, '')) = ?")),
                           values))
            return failed(db, error, db.ErrorText());
        // The row existed a moment ago, so no hit means that its note no longer reads as listed.
        if (db.RowsAffected() != 1)
            return failed(db, error, named + fnWorkText({"다른 사용자가 비고를 변경하였습니다. 다시 조회하십시오.", "Người dùng khác đã thay đổi ghi chú. Vui lòng tra cứu lại."}));
        ++outcome->modified;
    }
    if (!db.CommitTrans()) return failed(db, error, db.ErrorText());
    return true;
}

// Opens no transaction of its own: within fnSaveOffsetEdits it works inside that save's
// transaction. With no ledger month found it does nothing and succeeds.
bool fnRerunOffsetLedgers(db::DbSession& db, const QString& month, const QString& customer, const QString& userCode,
                          QString* error)
{
    // The month may come as a full date, 2024/03/15 being cut to 2024/03. Year first and two-digit
    // months make the text comparison and the ORDER BY follow the calendar.
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT YYYYMM FROM MK_MONTH_YARN WHERE COM_CODE = ? AND YYYYMM >= ? ORDER BY YYYYMM"),
                       {db::trimmedValue(customer), db::trimmedValue(month.trimmed().left(7))}))
        return (*error = db.ErrorText(), false);
    // The months are collected and the result closed before the runs, which use the same session.
    QStringList months;
    for (; !db.EOF(); db.MoveNext()) months << db.GData(0).trimmed();
    db.MClose();
    // Ascending order matters because a month's stock is carried into the next one; the first
    // month that fails ends the loop.
    for (const QString& m : months)
        if (!fnRunFabricMonth(db, m, customer, QString(), userCode, false, error)) return false;
    return true;
}

bool fnSaveOffsetEdits(db::DbSession& db, const std::vector<OffsetEdit>& rows, const QString& userCode,
                       EditOutcome* outcome, QString* error)
{
    *outcome = EditOutcome{};
    // The loop after BeginTrans dereferences weightOf and serialOf without asking again, relying
    // on what is refused here.
    for (const OffsetEdit& r : rows) {
        const std::optional<Decimal> kg = weightOf(r.kg), listed = weightOf(r.listedKg);
        // Tested before the general weight check so that a negative weight gets the advice to swap
        // the two sides. A cancelled row's typed weight is ignored.
        if (!r.cancel && kg && kg->sign() < 0) {
            outcome->refusal = QStringLiteral("중량을 0보다 작은 값을 입력할 수 없습니다.\n반품 S/#과 입고 S/#를 바꾸고 0보다 큰값으로 입력하십시오.");
            outcome->refusalTitle = QStringLiteral("입력항목 오류");
            return (*error = outcome->refusal, false);
        }
        // The listed weight has to parse even for a cancellation, since the receipts are found by
        // it.
        if ((!r.cancel && !kg) || !listed || !serialOf(r.from.wsSerl) || !serialOf(r.to.wsSerl)) {
            outcome->refusal = QStringLiteral("%1 / %2: ").arg(r.from.styleNo.trimmed(), r.to.styleNo.trimmed()) + fnWorkText(kResidualWeightText);
            outcome->refusalTitle = QStringLiteral("입력항목 오류");
            return (*error = outcome->refusal, false);
        }
    }
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    QString lastMonth, lastCustomer;
    for (const OffsetEdit& r : rows) {
        const std::optional<bool> closed = fnOffsetMonthsClosed(db, r.date, r.customer, error);
        if (!closed) return failed(db, error, *error);
        if (*closed) return refused(db, outcome, error, kClosed, QStringLiteral("에러"));
        const Decimal listed = *weightOf(r.listedKg);
        // Date and customer, then the giving side in the P_ columns and the receiving side in the
        // C_ columns, in the order of keyWhere.
        const std::vector<db::Value> key{db::trimmedValue(r.date),
                                         db::trimmedValue(r.customer),
                                         db::trimmedValue(r.from.po),
                                         db::Value(std::int64_t(*serialOf(r.from.wsSerl))),
                                         db::trimmedValue(r.from.yarnCode),
                                         db::trimmedValue(r.to.po),
                                         db::Value(std::int64_t(*serialOf(r.to.wsSerl))),
                                         db::trimmedValue(r.to.yarnCode)};
        const QString keyWhere = QStringLiteral(" WHERE CHANGE_DATE = ? AND COM_CODE = ? AND P_PO_NO = ? AND P_WS_SERL = ? "
                                                "AND P_YARN_CODE = ? AND C_PO_NO = ? AND C_WS_SERL = ? AND C_YARN_CODE = ?");
        const QString named = QStringLiteral("%1 %2 -> %3: ").arg(r.date.trimmed(), r.from.styleNo.trimmed(), r.to.styleNo.trimmed());
        if (!db.OpenResult(QStringLiteral("SELECT YARN_KG FROM MK_SETOFF") + keyWhere, key)) return failed(db, error, db.ErrorText());
        const bool stored = !db.EOF();
        db.MClose();
        if (!stored) return failed(db, error, named + fnWorkText(kNoOffsetRow));

        // each side's receipt line as the offset posted it, holding the listed kilograms
        struct Side {
            // References into the current row r, valid for this pass of the loop only.
            const OffsetSide& side;
            const OffsetSide& other;
            // The giving side's receipt holds the weight as a negative, the receiving side's as a
            // positive.
            int sign;
            // Filled by the lookup below; the deletes and updates address the receipt by it.
            QString iphaNo;
        } sides[] = {{r.from, r.to, -1, {}}, {r.to, r.from, 1, {}}};
        // The posted note is the other side's style number, a blank and the mark. For style A100,
        // cutting out the mark leaves "A100 ", and RTRIM makes it A100, which is compared with the
        // listed style.
        const QString lineWhere = QStringLiteral("L.WS_SERL = ? AND L.YARN_CODE = ? AND L.LOT_NO = ? "
                                                 "AND RTRIM(REPLACE(L.NOTE, ?, '')) = ? AND ISNULL(L.TRANS_YN, '') = 'S' "
                                                 "AND L.YARN_KG = CAST(? AS DECIMAL(12,2))");
        for (Side& s : sides) {
            // Six values in the order of lineWhere's placeholders; the mark appears twice, once
            // for LOT_NO and once for the REPLACE.
            const std::vector<db::Value> line{db::Value(std::int64_t(*serialOf(s.side.wsSerl))), db::trimmedValue(s.side.yarnCode),
                                              db::Value(kOffsetMark.toStdString()), db::Value(kOffsetMark.toStdString()),
                                              db::trimmedValue(s.other.styleNo), kgValue(s.sign < 0 ? -listed : listed)};
            std::vector<db::Value> values{db::trimmedValue(r.customer), db::trimmedValue(s.side.po), db::trimmedValue(r.date)};
            values.insert(values.end(), line.begin(), line.end());
            if (!db.OpenResult(QStringLiteral("SELECT M.IPHA_NO FROM MK_YARN_IPHA_MAIN M INNER JOIN MK_YARN_IPHA L "
                                              "ON L.IPHA_NO = M.IPHA_NO AND L.IPHA_DATE = M.IPHA_DATE "
                                              "WHERE M.COM_CODE = ? AND M.PO_NO = ? AND M.IPHA_DATE = ? AND ")
                                   + lineWhere + QStringLiteral(" ORDER BY M.IPHA_NO"),
                               values))
                return failed(db, error, db.ErrorText());
            // If several receipts fit, the lowest number is taken, as the query is sorted by it.
            if (!db.EOF()) s.iphaNo = db.GData(0).trimmed();
            db.MClose();
            if (s.iphaNo.isEmpty())
                return failed(db, error, named + fnWorkText(kOffsetReceiptChanged));
        }

        // Both receipts have been found by now, so a cancellation cannot remove the offset and
        // leave an unknown receipt behind.
        if (r.cancel) {
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_SETOFF") + keyWhere, key)) return failed(db, error, db.ErrorText());
            for (const Side& s : sides)
                if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN_IPHA WHERE IPHA_NO = ? AND IPHA_DATE = ?"),
                                   {db::trimmedValue(s.iphaNo), db::trimmedValue(r.date)})
                    || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = ? AND IPHA_DATE = ?"),
                                      {db::trimmedValue(s.iphaNo), db::trimmedValue(r.date)}))
                    return failed(db, error, db.ErrorText());
            ++outcome->cancelled;
        } else {
            // An emptied cell arrives here as 0: the offset and its receipts are kept with no
            // weight.
            const Decimal kg = *weightOf(r.kg);
            std::vector<db::Value> values{kgValue(kg)};
            values.insert(values.end(), key.begin(), key.end());
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_SETOFF SET YARN_KG = ?") + keyWhere, values))
                return failed(db, error, db.ErrorText());
            if (db.RowsAffected() != 1) return failed(db, error, named + fnWorkText(kNoOffsetRow));
            // Hundredths of a kilogram for the box count: 68.04 becomes 6804. At most two decimals
            // were let through, so the conversion is exact.
            const long long cents = *kg.units(2);
            for (const Side& s : sides) {
                // New weight, boxes and user come first, then the receipt's key and lineWhere's
                // values. The last one is the old weight: changing 45.36 to 68.04 looks for -45.36
                // on the giving side and writes -68.04 with -3 boxes.
                std::vector<db::Value> set{kgValue(s.sign < 0 ? -kg : kg), db::Value(std::int64_t(fnOffsetBoxes(s.sign * cents))),
                                           db::trimmedValue(userCode), db::trimmedValue(s.iphaNo), db::trimmedValue(r.date),
                                           db::Value(std::int64_t(*serialOf(s.side.wsSerl))), db::trimmedValue(s.side.yarnCode),
                                           db::Value(kOffsetMark.toStdString()), db::Value(kOffsetMark.toStdString()),
                                           db::trimmedValue(s.other.styleNo), kgValue(s.sign < 0 ? -listed : listed)};
                // The UPDATE has no alias, so the L. prefixes are stripped; other text containing
                // "L." must not be added to lineWhere.
                QString w = lineWhere;
                w.replace(QStringLiteral("L."), QString());
                if (!db.ExecuteSql(QStringLiteral("UPDATE MK_YARN_IPHA SET YARN_KG = CAST(? AS DECIMAL(12,2)), BOX_SUM = ?, "
                                                  "UP_SCODE = ?, UP_DATE = GETDATE() WHERE IPHA_NO = ? AND IPHA_DATE = ? AND ")
                                       + w,
                                   set))
                    return failed(db, error, db.ErrorText());
                // The receipt number alone may cover several lines; exactly one has to fit,
                // otherwise the save is undone.
                if (db.RowsAffected() != 1)
                    return failed(db, error, named + fnWorkText(kOffsetReceiptChanged));
            }
            ++outcome->modified;
        }
        lastMonth = r.date.trimmed().left(7);
        lastCustomer = r.customer.trimmed();
    }
    // Runs before the commit so that edits whose ledgers cannot be rebuilt are rolled back with
    // them. A save without rows skips it.
    if (outcome->modified + outcome->cancelled > 0
        && !db.ExecuteSql(QStringLiteral(" EXEC MAGAM_SETOFF \r\n%1, \r\n%2, \r\n'', \r\n%3")
                              .arg(fnSqlStr(lastMonth), fnSqlStr(lastCustomer), fnSqlStr(userCode.trimmed()))))
        return failed(db, error, db.ErrorText());
    if (!db.CommitTrans()) return failed(db, error, db.ErrorText());
    return true;
}

} // namespace settlement
