/*
 * Saves new and opened processing slips, corrects their lines, and corrects box sales, with each
 * save in one transaction that is either committed or given up through rollBack. Typed values are
 * checked before the transaction opens, while closed months, stock and the stored rows are checked
 * inside it. A slip line in MK_HS_YARN_SUB and its kind '4' rows in MK_CHULGO_LOG are found by the
 * same key values, and the saves keep the line's box count equal to the number of those rows.
 * Weights are rounded, compared and multiplied as whole hundredths of a kilogram. Correction saves
 * first make sure that the stored row is still the one the grid read.
 */
#include "yarn/processing/processing.h"
#include "app/language.h"
#include "data/code_references.h"
#include "db/value.h"
#include "gridtools/number_text.h"

#include <cmath>

#include "data/numbering.h"
#include "data/row_image.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "yarn/receipts/receipt_save.h"

namespace yarn {
namespace {

using Params = std::vector<db::Value>;


const QString kNothingToSave = QStringLiteral("저장할 내용이 없습니다.     ");
const QString kSaveFailed = QStringLiteral("저장중 에러가발생하여 저장되지 않았습니다. ");

// Kilograms kept as hundredths, so that sums and products carry no binary fractions.
qint64 cents(double kg) { return std::llround(kg * 100.0); }
// Convert back only after the arithmetic is done: 20.15 kg is 2015, three boxes are exactly 6045,
// and that becomes 60.45.
double fromCents(qint64 c) { return double(c) / 100.0; }

// The box identity as conditions on a stock row (`kgColumn` YARN_KG) or a log row (BOX_KG).
QString groupWhere(const QString& alias, const QString& kgColumn)
{
    // The eight placeholders stand in the order in which addGroup pushes its values, so a change
    // to one must be made in the other. Without an alias the column names stay bare, which suits
    // statements on a single table.
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return a + "COM_CODE = ? AND " + a + "PO_NO = ? AND " + a + "WS_SERL = ? AND " + a + "YARN_CODE = ? AND " + a
        + "LOT_NO = ? AND " + a + "CG_CODE = ? AND " + a + "BL_CODE = ? AND " + a + kgColumn + " = ?";
}
void addGroup(Params& p, const BoxGroup& g)
{
    // The order must stay that of groupWhere, since the values are bound by position only.
    for (const QString* v : {&g.comCode, &g.poNo, &g.wsSerl, &g.yarnCode, &g.lotNo, &g.cgCode, &g.blCode}) p.push_back(db::trimmedValue(*v));
    // The weight is bound as a number rounded to hundredths, so "20" and "20.00" find the same
    // boxes. A text that is no number would be bound as 0.
    p.emplace_back(fromCents(cents(g.boxKg.toDouble())));
}

// The line of a slip and the out-log rows of that line.
const QString kLineWhere = QStringLiteral("PAPER_NO = ? AND STD_DATE = ? AND ") + groupWhere({}, QStringLiteral("BOX_KG"));
// The log holds the slip's date in CHULGO_DATE. The placeholders otherwise match those of
// kLineWhere one for one, so a single lineParams list serves both conditions.
const QString kLineLogWhere =
    QStringLiteral("PAPER_NO = ? AND OUT_GUBUN = '4' AND CHULGO_DATE = ? AND ") + groupWhere({}, QStringLiteral("BOX_KG"));
// Gives slip number, date and then the eight identity values. Callers append further values behind
// these, so nothing may be inserted between them.
Params lineParams(const QString& paperNo, const QString& date, const BoxGroup& g)
{
    Params p{db::trimmedValue(paperNo), db::trimmedValue(date)};
    addGroup(p, g);
    return p;
}

// takeBoxes selects its values in exactly this order; a column added here needs its value at the
// same place there.
const QString kLogColumns = QStringLiteral(
    "PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, WS_SERL, IPGO_WS_SERL, YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, "
    "PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, CHULGO_DATE, CG_CODE, BL_CODE, IPHA_NO, HS_YN, SMP_YN, LONG_YN, "
    "INS_DATE, INS_SCODE, SMP_NO, BODY_GUBUN");

// Out-log rows of kind '4' for the `n` lowest barcodes of the identity in stock; the triggers
// take those boxes out of stock. Returns the rows written, -1 on failure.
long long takeBoxes(db::DbSession& db, const QString& paperNo, const QString& date, const BoxGroup& g, int n,
                    const QString& user)
{
    // Only the second literal holds %1, and arg applies to that literal alone, before the pieces
    // are joined. If fewer than `n` boxes are in stock the insert still succeeds with fewer rows,
    // so callers must compare the result with the count they asked for.
    const QString sql = QStringLiteral("INSERT INTO MK_CHULGO_LOG (") + kLogColumns + QStringLiteral(
                            ") SELECT TOP %1 ?, '4', A.BARCODE, A.PO_NO, A.COM_CODE, A.WS_SERL, A.WS_SERL, A.YARN_CODE, "
                            "A.JANSA_YN, A.SUNYUM, A.IPGO_COM, A.PASS_COM, A.LOT_NO, A.BRAND, A.YARN_KG, A.IPGO_DATE, ?, "
                            "A.CG_CODE, A.BL_CODE, A.IPHA_NO, A.HS_YN, A.SMP_YN, A.LONG_YN, GETDATE(), ?, B.SMP_NO, "
                            "A.BODY_GUBUN FROM MK_BLOCKSTATUS A LEFT JOIN MK_YARN_IPHA_MAIN B ON B.IPHA_NO = A.IPHA_NO "
                            "AND B.IPHA_DATE = A.IPGO_DATE WHERE ")
                                                   .arg(n)
        + groupWhere(QStringLiteral("A"), QStringLiteral("YARN_KG")) + QStringLiteral(" ORDER BY A.BARCODE");
    // Slip number, date and user belong to the select list, which comes before the WHERE clause,
    // so they go ahead of the identity.
    Params p{db::trimmedValue(paperNo), db::trimmedValue(date), db::trimmedValue(user)};
    addGroup(p, g);
    return db.ExecuteSql(sql, p) ? db.RowsAffected() : -1;
}

// The first field of the first row as a number; -1 when it cannot be read.
long long count(db::DbSession& db, const QString& sql, const Params& p)
{
    // A failed read gives -1 and an empty result 0, so callers can tell an error from "none". The
    // result is closed before returning, leaving the session free for the caller's next statement.
    if (!db.OpenResult(sql, p)) return -1;
    const long long n = db.EOF() ? 0 : db.GData(0).toLongLong();
    db.MClose();
    return n;
}

SaveOutcome refused(const QString& message) { return {false, message, {}}; }
// The save given up: rolled back, its message followed by the database's words when a statement
// failed (a refusal the program found itself comes after a statement that ran, and has none).
SaveOutcome rollBack(db::DbSession& db, const QString& message)
{
    // Fetched before the rollback, which is itself a call on the session and could replace the
    // text.
    const QString why = db.ErrorText();
    db.RollbackTrans();
    // The database's words are left out when the message already contains them, as it may when it
    // was passed on from a called function.
    return refused(why.isEmpty() || message.contains(why) ? message : message + QStringLiteral("\n") + why);
}

// An empty result means the value is acceptable. Blank input passes, because fnAmountOf reads it
// as 0.
QString amountRefusal(const QString& value, const QString& caption)
{
    return fnAmountOf(value) ? QString() : fnWorkText({"%1은(는) 0 이상의 숫자여야 합니다: %2", "%1 phải là số từ 0 trở lên: %2"}).arg(caption, value.trimmed());
}

} // namespace

// The saves dereference this result without a test, which holds only because amountRefusal has
// passed the same text first. Any new amount field therefore needs its refusal before it is saved.
std::optional<double> fnAmountOf(const QString& textValue)
{
    if (textValue.trimmed().isEmpty()) return 0.0;
    const std::optional<double> v = fnStrictNumber(textValue, 2);
    if (!v || *v < 0) return std::nullopt;
    return v;
}

std::optional<int> fnCountOf(const QString& textValue)
{
    if (textValue.trimmed().isEmpty()) return 0;
    const std::optional<double> v = fnStrictNumber(textValue, 0);
    // The upper bound is the largest 32-bit int, so the cast below cannot overflow.
    if (!v || *v < 0 || *v > 2147483647.0) return std::nullopt;
    return int(*v);
}

QString fnSaleKindRefusal(const QString& kind)
{
    return fnWorkText({"판매구분이 올바르지 않습니다: %1", "Loại bán không hợp lệ: %1"}).arg(kind.trimmed());
}

QString fnSlipRefusal(const Slip& slip)
{
    if (slip.date.trimmed().isEmpty()) return QStringLiteral("판매일자가 입력되지 않았습니다. ");
    if (slip.saleCom.trimmed().isEmpty()) return QStringLiteral("판매처가 선택되지 않았습니다. ");
    if (slip.saleCode.trimmed().isEmpty()) return QStringLiteral("판매구분이 선택되지 않았습니다. ");
    for (const auto& [value, caption] : {std::pair{slip.saleAmt, QStringLiteral("판매금액")}, {slip.saleVat, QStringLiteral("부가세")}})
        if (const QString r = amountRefusal(value, caption); !r.isEmpty()) return r;
    // An opened slip is done here: its save writes no lines, so the rows' counts and stock are not
    // looked at.
    if (!slip.paperNo.isEmpty()) return {};
    for (const SlipRow& row : slip.rows) {
        const auto n = fnCountOf(row.count);
        if (!n) return fnWorkText({"출고 BOX는 0 이상의 정수여야 합니다: %1", "BOX xuất phải là số nguyên từ 0 trở lên: %1"}).arg(row.count.trimmed());
        // Each row is held against the stock shown in the grid. The stock at the time of saving is
        // settled later, when takeBoxes must return the full count.
        if (*n > row.stock) return fnWorkText({"출고 BOX(%1)가 재고 BOX(%2)보다 많습니다.", "BOX xuất (%1) nhiều hơn BOX tồn (%2)."}).arg(*n).arg(row.stock);
        // A row left at 0 is not written, so it may lack a customer, a style or a valid weight.
        if (*n == 0) continue;
        if (row.group.comCode.trimmed().isEmpty()) return QStringLiteral("거래처가 선택되지 않았습니다. ");
        if (row.group.poNo.trimmed().isEmpty()) return QStringLiteral("스타일번호가 선택되지 않았습니다. ");
        if (const QString r = amountRefusal(row.group.boxKg, QStringLiteral("BOX중량")); !r.isEmpty()) return r;
    }
    // Reached when every row was blank or 0, or there were no rows.
    if (fnSlipLines(slip).empty()) return kNothingToSave;
    return {};
}

// Rows of one identity become one line, because the out-log rows can only be told apart by that
// identity. Two rows with 3 and 2 boxes that differ only in brand give one line of 5 with the
// first row's brand. A count that cannot be read is passed over here, so fnSlipRefusal has to run
// first.
std::vector<SlipLine> fnSlipLines(const Slip& slip)
{
    std::vector<SlipLine> lines;
    for (const SlipRow& row : slip.rows) {
        const int n = fnCountOf(row.count).value_or(0);
        if (n <= 0) continue;
        BoxGroup g = row.group;
        // Groups are compared as text, so the weight is brought to one spelling: "20" and "20.0"
        // both become "20.00" and merge.
        g.boxKg = QString::number(fromCents(cents(g.boxKg.toDouble())), 'f', 2);
        auto same = std::find_if(lines.begin(), lines.end(), [&](const SlipLine& l) { return l.first.group == g; });
        if (same != lines.end()) {
            same->count += n;
            continue;
        }
        // `first` keeps the typed count of its own row; the merged total is only in the line's
        // `count`.
        SlipLine line{row, n};
        line.first.group = g;
        lines.push_back(line);
    }
    return lines;
}

// A failed query gives -1 and so counts as "not a sale kind": the save is refused rather than let
// through.
bool fnIsSaleKind(db::DbSession& db, const QString& group, const QString& code)
{
    return count(db,
                 QStringLiteral("SELECT COUNT(*) FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = ? AND CLASS_CODE = ?"),
                 {db::trimmedValue(group), db::trimmedValue(code)})
        > 0;
}

// The message of a failed save may continue with the database's words after a line break, so it
// can begin with this text without being equal to it. A closed month or a failed numbering brings
// its own message instead.
QString fnSlipSaveFailedText() { return kSaveFailed; }

// A new slip passes the typed checks, the sale kind lookup, the closed-month check and the
// numbering before its header, lines and log rows are written. An opened slip leaves after the
// closed-month check with one update. The outcome carries the slip number in both cases.
SaveOutcome fnSaveProcessingSlip(db::DbSession& db, const Slip& slip, const QString& user)
{
    if (const QString r = fnSlipRefusal(slip); !r.isEmpty()) return refused(r);
    if (!fnIsSaleKind(db, QStringLiteral("40"), slip.saleCode))
        return refused(fnSaleKindRefusal(slip.saleCode));
    const std::vector<SlipLine> lines = fnSlipLines(slip);
    // Both amounts can be dereferenced because fnSlipRefusal has already turned down texts that do
    // not read as amounts.
    const double amt = *fnAmountOf(slip.saleAmt), vat = *fnAmountOf(slip.saleVat);

    if (!db.BeginTrans()) return refused(kSaveFailed);
    // The month is checked for the sale-to company and for the customer of every row, including
    // rows without a count.
    QStringList customers{slip.saleCom};
    for (const SlipRow& r : slip.rows) customers << r.group.comCode;
    if (const QString closed = fnMonthsClosedRefusal(db, slip.date, customers); !closed.isEmpty())
        return rollBack(db, closed + gsMsgNotSaved());
    // Exactly one header must be hit; a slip that is gone in the meantime affects no row and is
    // reported as a failed save.
    if (!slip.paperNo.isEmpty()) {
        // An opened slip keeps its number and date; only its sale kind and amounts change.
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_HS_YARN SET SALE_CODE = ?, SALE_AMT = ?, SALE_VAT = ? "
                                          "WHERE PAPER_NO = ? AND STD_DATE = ?"),
                           {db::trimmedValue(slip.saleCode), amt, vat, db::trimmedValue(slip.paperNo), db::trimmedValue(slip.date)})
            || db.RowsAffected() != 1)
            return rollBack(db, kSaveFailed);
        return db.CommitTrans() ? SaveOutcome{true, {}, slip.paperNo.trimmed()} : rollBack(db, kSaveFailed);
    }

    QString error;
    // Called inside the transaction, so a save that fails later rolls back along with whatever the
    // numbering did. An empty number means failure, with the reason in `error`.
    const QString paperNo = fnDailyPaperNo(db, QStringLiteral("MK_HS_YARN"), slip.date, &error);
    if (paperNo.isEmpty()) return rollBack(db, error);
    // An insert, never an update: a number taken meanwhile fails on its unique key.
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_HS_YARN (PAPER_NO, STD_DATE, SALE_CODE, SALE_COM, SALE_AMT, SALE_VAT, "
                                      "SALE_MAN, BIGO, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                       {db::trimmedValue(paperNo), db::trimmedValue(slip.date), db::trimmedValue(slip.saleCode), db::trimmedValue(slip.saleCom), amt, vat,
                        db::trimmedOrNull(slip.saleMan), db::trimmedOrNull(slip.bigo), db::trimmedValue(user)}))
        return rollBack(db, kSaveFailed);
    for (const SlipLine& line : lines) {
        const BoxGroup& g = line.first.group;
        // The insert binds the ten key values first, then supplier, spinner, brand, box count,
        // total weight and user. The pushes below must keep that order.
        Params p = lineParams(paperNo, slip.date, g);
        p.push_back(db::trimmedOrNull(line.first.ipgoCom));
        p.push_back(db::trimmedOrNull(line.first.passCom));
        p.push_back(db::trimmedOrNull(line.first.brand));
        p.emplace_back(qint64(line.count));
        // The box weight is multiplied as whole hundredths, so the stored total is the one
        // fnSaveLineChanges later recomputes to recognise the line.
        p.emplace_back(fromCents(cents(g.boxKg.toDouble()) * line.count));
        p.push_back(db::trimmedValue(user));
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, "
                                          "LOT_NO, CG_CODE, BL_CODE, BOX_KG, IPGO_COM, PASS_COM, BRAND, BOX_CNT, YARN_KG, "
                                          "INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                           p))
            return rollBack(db, kSaveFailed);
        // If another save took some of these boxes since the grid was filled, fewer rows are
        // written and the whole slip is given up. This keeps BOX_CNT equal to the line's log rows.
        if (takeBoxes(db, paperNo, slip.date, g, line.count, user) != line.count) return rollBack(db, kSaveFailed);
    }
    if (!db.CommitTrans()) return rollBack(db, kSaveFailed);
    return {true, {}, paperNo};
}

// `counts` is raised while the changes are applied and is not reset by a rollback, so it is
// meaningful only when the outcome is ok.
SaveOutcome fnSaveLineChanges(db::DbSession& db, const std::vector<LineChange>& changes, const QString& user,
                              LineChangeCounts* counts)
{
    *counts = {};
    // All typed counts are checked before the transaction opens, so one bad row stops the save
    // before any change. The count of a row to cancel is not read.
    for (const LineChange& c : changes)
        if (!c.cancel && !fnCountOf(c.newCount))
            return refused(fnWorkText({"처리 BOX는 0 이상의 정수여야 합니다: %1", "BOX xử lý phải là số nguyên từ 0 trở lên: %1"}).arg(c.newCount.trimmed()));
    if (changes.empty()) return refused(kNothingToSave);

    if (!db.BeginTrans()) return refused(gsMsgNotSaved());
    for (const LineChange& c : changes) {
        if (const QString closed = fnMonthsClosedRefusal(db, c.date, {c.group.comCode}); !closed.isEmpty())
            return rollBack(db, closed + gsMsgNotSaved());
        const qint64 boxCents = cents(c.group.boxKg.toDouble());
        const Params line = lineParams(c.paperNo, c.date, c.group);
        // The line must still be as queried.
        Params asQueried = line;
        // The stored total must equal box weight times the old count. The tolerance of 0.005 is
        // half a hundredth, which lets a floating-point difference pass but not a real one. The
        // same condition guards the delete and the update below, so the write itself hits only the
        // line as queried.
        asQueried.emplace_back(qint64(c.oldCount));
        asQueried.emplace_back(fromCents(boxCents * c.oldCount));
        const QString queried = kLineWhere + QStringLiteral(" AND BOX_CNT = ? AND ABS(YARN_KG - ?) < 0.005");
        // Both a changed or missing line and a failed query (-1) differ from 1 and end here.
        if (count(db, QStringLiteral("SELECT COUNT(*) FROM MK_HS_YARN_SUB WHERE ") + queried, asQueried) != 1)
            return rollBack(db, gsMsgNotSaved());

        if (c.cancel) {
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_HS_YARN_SUB WHERE ") + queried, asQueried) || db.RowsAffected() != 1)
                return rollBack(db, gsMsgNotSaved());
            // The header goes with its last line, then the line's boxes go back to stock.
            QString error;
            if (!data::fnDropDocumentWhenFree(db, QStringLiteral("MK_HS_YARN"),
                    {{QStringLiteral("PAPER_NO"), data::SqlValue::quoted(c.paperNo.trimmed())},
                     {QStringLiteral("STD_DATE"), data::SqlValue::quoted(c.date.trimmed())}}, &error))
                return rollBack(db, gsMsgNotSaved());
            // Uses the line's key without the old count and weight, since log rows are one per box
            // and carry no totals.
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULGO_LOG WHERE ") + kLineLogWhere, line))
                return rollBack(db, gsMsgNotSaved());
            // The line's count and its log must agree: a line of 5 boxes with only 4 log rows is
            // not cancelled, and the deletes above are rolled back too.
            if (db.RowsAffected() != c.oldCount)
                return rollBack(db, fnWorkText({"취소하려는 줄의 박스(%1)와 출고 기록(%2)이 맞지 않습니다. 저장되지 않았습니다. ", "Số thùng của dòng cần hủy (%1) không khớp với bản ghi xuất (%2). Chưa lưu. "})
                                        .arg(c.oldCount)
                                        .arg(db.RowsAffected()));
            ++counts->cancelled;
            continue;
        }

        const int newCount = *fnCountOf(c.newCount);
        // Going from 5 to 8 gives 3 boxes to take; from 8 to 5 gives -3, which is why the lowering
        // branch works with -n.
        const int n = newCount - c.oldCount;
        // An unchanged count writes nothing and is not counted as updated, though the line still
        // had to be as queried.
        if (n == 0) continue;
        if (n > 0) {
            Params stock;
            addGroup(stock, c.group);
            // Counted first so that "none in stock" and "too few" get their own messages. The
            // comparison after takeBoxes remains the deciding one, as the stock may change between
            // the two statements.
            const long long held = count(db, QStringLiteral("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE ")
                                                 + groupWhere({}, QStringLiteral("YARN_KG")), stock);
            if (held < 0) return rollBack(db, gsMsgNotSaved());
            if (held == 0) return rollBack(db, QStringLiteral("추가하려는 원사 재고가 없습니다. 저장되지 않았습니다. "));
            if (held < n) return rollBack(db, QStringLiteral("추가하려는 원사 재고가 부족합니다. 저장되지 않았습니다. "));
            if (takeBoxes(db, c.paperNo, c.date, c.group, n, user) != n) return rollBack(db, gsMsgNotSaved());
        } else {
            const long long logged = count(db, QStringLiteral("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE ") + kLineLogWhere, line);
            if (logged < 0) return rollBack(db, gsMsgNotSaved());
            if (logged == 0) return rollBack(db, QStringLiteral("삭제하려는 원사 재고가 없습니다. 저장되지 않았습니다. "));
            // The log may hold fewer boxes than the line claims; the delete needs at least -n of
            // them.
            if (logged < -n) return rollBack(db, QStringLiteral("삭제하려는 원사 재고가 부족합니다. 저장되지 않았습니다. "));
            // The line's newest boxes go back first.
            Params p = line;
            // The line condition stands twice in the statement, in the outer delete and in the
            // subquery that picks the barcodes, so its values are bound twice.
            p.insert(p.end(), line.begin(), line.end());
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHULGO_LOG WHERE ") + kLineLogWhere
                                   + QStringLiteral(" AND BARCODE IN (SELECT TOP %1 BARCODE FROM MK_CHULGO_LOG WHERE ").arg(-n)
                                   + kLineLogWhere + QStringLiteral(" ORDER BY BARCODE DESC)"),
                               p)
                || db.RowsAffected() != -n)
                return rollBack(db, gsMsgNotSaved());
        }
        // The new count and total come first because SET precedes WHERE. With 20.15 kg boxes, a
        // change from 3 to 5 stores 5 and 100.75 where 3 and 60.45 are expected.
        Params set{qint64(newCount), fromCents(boxCents * newCount)};
        set.insert(set.end(), asQueried.begin(), asQueried.end());
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_HS_YARN_SUB SET BOX_CNT = ?, YARN_KG = ? WHERE ") + queried, set)
            || db.RowsAffected() != 1)
            return rollBack(db, gsMsgNotSaved());
        ++counts->updated;
    }
    if (!db.CommitTrans()) return rollBack(db, gsMsgNotSaved());
    return {true, {}, {}};
}

qint64 fnBoxSaleAmount(double kg, double price)
{
    // Both carry at most two decimals: their product in ten-thousandths is a whole number.
    const qint64 product = cents(kg) * std::llround(price * 100.0);
    // 12.50 kg at 0.20 is 1250 * 20 = 25000, so `whole` is 2 and `rest` 5000, which rounds to 3.
    // Integer division cuts towards zero and leaves `rest` with the sign of the product, hence the
    // separate test for negative values.
    const qint64 whole = product / 10000, rest = product % 10000;
    if (rest >= 5000) return whole + 1;
    if (rest <= -5000) return whole - 1;
    return whole;
}

// The 0 for a failed read looks the same as the 0 for no price, so a caller cannot tell the two
// apart. Dates are compared as the column's text form, and `date` must be given in that form.
double fnBoxPrice(db::DbSession& db, const QString& date, const QString& saleCode)
{
    if (date.trimmed().isEmpty() || saleCode.trimmed().isEmpty()) return 0;
    if (!db.OpenResult(QStringLiteral("SELECT TOP 1 STD_PRICE FROM MK_BOX_PRICE WHERE SALE_CODE = ? AND STD_DATE <= ? "
                                      "ORDER BY STD_DATE DESC"),
                       {db::trimmedValue(saleCode), db::trimmedValue(date)}))
        return 0;
    const double price = db.EOF() ? 0 : db.GData(0).toDouble();
    db.MClose();
    return price;
}

QString fnBoxSaleChangesRefusal(const std::vector<BoxSaleChange>& changes)
{
    for (const BoxSaleChange& c : changes) {
        if (c.cancel) continue;
        for (const auto& [value, caption] : {std::pair{c.kg, QStringLiteral("박스중량")}, {c.amount, QStringLiteral("판매금액")},
                                             {c.vat, QStringLiteral("부가세")}})
            if (const QString r = amountRefusal(value, caption); !r.isEmpty()) return r;
    }
    return {};
}

SaveOutcome fnSaveBoxSaleChanges(db::DbSession& db, const std::vector<BoxSaleChange>& changes, LineChangeCounts* counts)
{
    *counts = {};
    // Checks all rows before the transaction opens, which also makes the dereferences of kg,
    // amount and VAT further down valid.
    if (const QString r = fnBoxSaleChangesRefusal(changes); !r.isEmpty()) return refused(r);
    if (changes.empty()) return refused(kNothingToSave);
    if (!db.BeginTrans()) return refused(gsMsgNotSaved());
    for (const BoxSaleChange& c : changes) {
        // Slip number, then date: the order is used by the read and the delete, and by index in
        // the update.
        const Params key{db::trimmedValue(c.paperNo), db::trimmedValue(c.date)};
        // Read locked on a server: a sale another workstation is saving is waited for and compared
        // as it committed it.
        if (!db.OpenLocked(QStringLiteral("SELECT SALE_COM, BOX_KG, SALE_AMT, SALE_VAT FROM MK_BOX_SALE "
                                          "WHERE PAPER_NO = ? AND STD_DATE = ?"),
                           key))
            return rollBack(db, gsMsgNotSaved());
        const bool found = !db.EOF();
        // The company comes from the stored sale, as the change does not carry it, and it is
        // needed for the closed-month check. That check therefore has to follow the read.
        const QString saleCom = found ? db.GData(0).trimmed() : QString();
        // The sale must still hold the weight, amount and VAT the grid read: one another workstation
        // corrected since would otherwise lose that correction to the values of this grid (or be
        // deleted by a tick given to the sale as it was).
        const bool asRead = found && cents(db.GData(1).toDouble()) == cents(fnAmountOf(c.storedKg).value_or(0))
                            && std::round(db.GData(2).toDouble()) == std::round(fnAmountOf(c.storedAmount).value_or(0))
                            && std::round(db.GData(3).toDouble()) == std::round(fnAmountOf(c.storedVat).value_or(0));
        // The values needed were taken out above, so the result can be closed before the next
        // statement or a rollback.
        db.MClose();
        if (!found) return rollBack(db, gsMsgNotSaved());
        if (!asRead) return rollBack(db, data::fnChangedElsewhereText());
        if (const QString closed = fnMonthsClosedRefusal(db, c.date, {saleCom}); !closed.isEmpty())
            return rollBack(db, closed + gsMsgNotSaved());
        if (c.cancel) {
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_BOX_SALE WHERE PAPER_NO = ? AND STD_DATE = ?"), key)
                || db.RowsAffected() != 1)
                return rollBack(db, gsMsgNotSaved());
            ++counts->cancelled;
            continue;
        }
        // Weight is brought to hundredths and both amounts to whole units, the same precision at
        // which the stored values are compared.
        const double kg = fromCents(cents(*fnAmountOf(c.kg)));
        const double amount = std::round(*fnAmountOf(c.amount)), vat = std::round(*fnAmountOf(c.vat));
        // A row whose values only differ in spelling, such as 31.25 and 31.250, is neither written
        // nor counted.
        if (cents(kg) == cents(fnAmountOf(c.storedKg).value_or(0)) && amount == std::round(fnAmountOf(c.storedAmount).value_or(0))
            && vat == std::round(fnAmountOf(c.storedVat).value_or(0)))
            continue;
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_BOX_SALE SET BOX_KG = ?, SALE_AMT = ?, SALE_VAT = ? "
                                          "WHERE PAPER_NO = ? AND STD_DATE = ?"),
                           {kg, amount, vat, key[0], key[1]})
            || db.RowsAffected() != 1)
            return rollBack(db, gsMsgNotSaved());
        ++counts->updated;
    }
    if (!db.CommitTrans()) return rollBack(db, gsMsgNotSaved());
    return {true, {}, {}};
}

QString fnLineChangeSummary(const LineChangeCounts& counts)
{
    // Nothing to report when each marked row turned out to be unchanged. Otherwise only the kinds
    // of change that occurred get a line.
    if (counts.updated == 0 && counts.cancelled == 0) return {};
    QStringList lines = {QStringLiteral("저장하였습니다.     "), QStringLiteral("------------------------------     ")};
    if (counts.updated > 0) lines << QStringLiteral("[수정] .......... %1 건").arg(counts.updated);
    if (counts.cancelled > 0) lines << QStringLiteral("[삭제] .......... %1 건").arg(counts.cancelled);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace yarn
