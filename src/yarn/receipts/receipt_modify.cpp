/*
 * Lists receipt lines with boxes still in stock and saves corrections to their box count and box
 * weight, or cancels them. A save checks the typed rows, parses them into Work items, opens a
 * transaction, refuses closed months, reads and locks the boxes of all rows, compares them with
 * the listed counts and then changes row by row. The box rows in MK_IPGO_LOG are changed first,
 * and the line in MK_YARN_IPHA is recounted from them. Any refusal or failure on the way rolls the
 * whole save back, so rows are saved together or not at all.
 */
#include "yarn/receipts/receipt_modify.h"
#include "app/language.h"
#include "app/messages.h"
#include "data/code_references.h"

#include <cmath>
#include <QRegularExpression>

#include "data/row_image.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "yarn/receipts/receipt_save.h"
#include "gridtools/number_text.h"
#include "yarn/box_numbers.h"

namespace yarn {
namespace {


// Counts and weights through the one strict reader: "20,5" is no weight (not 205 kg).
bool wholeNumber(const QString& typed, long long* n)
{
    const std::optional<double> v = fnStrictNumber(typed, 0);
    // The upper bound keeps the cast to an integer in range. On a refusal *n keeps its old value,
    // so a caller must look at the result before using it.
    if (!v || *v < 0 || *v > 999999999) return false;
    *n = static_cast<long long>(*v);
    return true;
}

// Does not test the sign or zero; the row check adds that rule for the new weight.
bool weight(const QString& typed, double* kg)
{
    const std::optional<double> v = fnStrictNumber(typed, 2);
    if (!v) return false;
    *kg = *v;
    return true;
}

// The conditions that pick one row's boxes: the receipt rows (F) of its keys, the values that
// tell like rows apart (dyed flag, spinning mill, body part) and the weight of one box as
// received, whose boxes are still in stock.
const QString kRowBoxes = QStringLiteral(
    "F.GUBUN = '1' AND F.LOG_CNT = 1 AND F.CG_CODE = ? AND F.BL_CODE = ? AND F.IPHA_NO = ? AND F.PO_NO = ? "
    "AND F.COM_CODE = ? AND F.WS_SERL = ? AND F.YARN_CODE = ? AND F.IPGO_COM = ? AND F.LOT_NO = ? "
    "AND ISNULL(F.BRAND, '') = ? AND F.IPGO_DATE = ? AND ISNULL(F.SUNYUM, '') = ? AND ISNULL(F.PASS_COM, '') = ? "
    "AND ISNULL(F.BODY_GUBUN, '') = ? AND F.BOX_KG = ?");

// One corrected row with its numbers parsed, plus the barcodes the save works on. The list is kept
// in step with the table while boxes are added and removed.
struct Work {
    // Points into the vector passed to the save, so that vector must stay unchanged while the work
    // list is in use.
    const ReceiptModifyRow* row;
    long long wsSerl, oldCnt, newCnt;
    double oldKg, newKg;
    QStringList boxes; // in stock when the save began, highest barcode first
};

// The values for kRowBoxes, in the order of its fifteen question marks; a condition added or moved
// there needs the same change here. The weight is the old one, since the boxes are stored under it
// until they are reweighed.
std::vector<db::Value> boxKeys(const Work& w)
{
    const ReceiptModifyRow& r = *w.row;
    return {db::trimmedValue(r.cgCode), db::trimmedValue(r.blCode), db::trimmedValue(r.iphaNo), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode), db::Value(std::int64_t(w.wsSerl)),
            db::trimmedValue(r.yarnCode), db::trimmedValue(r.ipgoCom), db::trimmedValue(r.lotNo), db::trimmedValue(r.brand), db::trimmedValue(r.ipgoDate), db::trimmedValue(r.sunyum),
            db::trimmedValue(r.passCom), db::trimmedValue(r.bodyGubun), db::Value(w.oldKg)};
}

// Carries out the single steps of a save on one session. Each step returns false on failure and
// leaves the reason in `error`. It neither begins nor ends a transaction: the caller must have one
// open and must roll it back when a step fails, since earlier steps may already have written.
class Saver {
public:
    Saver(db::DbSession& db, const QString& user) : db_(db), user_(user) {}
    QString error;

    bool readBoxes(Work& w)
    {
        // The join to MK_BLOCKSTATUS limits the result to boxes that still have a stock row under
        // the same receipt number. Descending order puts the highest barcode at the front, which
        // is where saveRow takes boxes away.
        if (!db_.OpenLocked(QStringLiteral("SELECT F.BARCODE FROM MK_IPGO_LOG F JOIN MK_BLOCKSTATUS A ON A.BARCODE = F.BARCODE "
                                           "AND A.IPHA_NO = F.IPHA_NO WHERE ")
                                + kRowBoxes + QStringLiteral(" ORDER BY F.BARCODE DESC"),
                            boxKeys(w)))
            return fail(fnWorkText({"재고 박스를 읽지 못하였습니다", "Không đọc được thùng tồn kho"}));
        // Appends, so it has to run once per Work, on an empty list; a second run would double the
        // count that is compared with the listed one.
        for (; !db_.EOF(); db_.MoveNext()) w.boxes << db_.GData(0).trimmed();
        db_.MClose();
        return true;
    }

    // Removes a box of the row: its receipt row, and so (by the stock rule) its stock row.
    bool removeBox(const Work& w, const QString& barcode)
    {
        // Names the receipt entry of the box by GUBUN and LOG_CNT, so other log rows with the same
        // barcode are not touched by this statement.
        if (!db_.ExecuteSql(QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN = '1' AND LOG_CNT = 1 AND IPHA_NO = ?"),
                            {db::trimmedValue(barcode), db::trimmedValue(w.row->iphaNo)}))
            return fail(fnWorkText({"박스 %1을(를) 지우지 못하였습니다", "Không xóa được thùng %1"}).arg(barcode));
        return true;
    }

    // Gives the new box the next number of its lot and stores it with the row's own keys. It goes
    // in under the old weight; when the weight changes too, saveRow reweighs it along with the
    // others.
    bool addBox(Work& w)
    {
        const ReceiptModifyRow& r = *w.row;
        QString barcode;
        // The highest barcode is looked for over the whole lot, without block, brand or weight,
        // because boxes of the lot in other blocks share the same run of numbers. Looking in one
        // block could yield a number already used in another.
        if (!db_.OpenResult(QStringLiteral("SELECT MAX(BARCODE) FROM MK_IPGO_LOG WHERE IPHA_NO = ? AND PO_NO = ? AND COM_CODE = ? "
                                           "AND WS_SERL = ? AND YARN_CODE = ? AND IPGO_COM = ? AND LOT_NO = ? AND IPGO_DATE = ?"),
                            {db::trimmedValue(r.iphaNo), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode), db::Value(std::int64_t(w.wsSerl)), db::trimmedValue(r.yarnCode),
                             db::trimmedValue(r.ipgoCom), db::trimmedValue(r.lotNo), db::trimmedValue(r.ipgoDate)}))
            return fail(fnWorkText({"박스 번호를 읽지 못하였습니다", "Không đọc được số thùng"}));
        // MAX gives one row even when nothing matches, with no value in it, so the text is tested
        // for being empty as well as the result for having a row.
        const QString top = db_.EOF() ? QString() : db_.GData(0).trimmed();
        db_.MClose();
        if (!top.isEmpty()) {
            // The lot continues its numbering: the first eleven characters of the top barcode stay
            // and the serial after it is used. If the lot's top serial is 12, the new box gets 13.
            const Numbered next = fnNextBoxSerial(top);
            if (!next.ok()) return fail(next.error, false);
            barcode = fnBoxBarcode(top.left(11), next.value.toInt());
        } else {
            // No box of the lot is left in the log, so there is no barcode to continue from. A new
            // prefix is taken for the receipt date and numbering starts at 1.
            const Numbered prefix = fnNewBoxPrefix(db_, r.ipgoDate.trimmed());
            if (!prefix.ok()) return fail(prefix.error, false);
            barcode = fnBoxBarcode(prefix.value, 1);
        }
        // The dyed flag and brand are stored as null when blank, and kRowBoxes compares both
        // through ISNULL, so a null and a blank count as the same value there. The user is written
        // twice, as worker and as the one who inserted the row.
        if (!db_.ExecuteSql(QStringLiteral(" INSERT INTO MK_IPGO_LOG(BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                           "WS_SERL, YARN_CODE, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, WORK_ID, "
                                           "INS_DATE, INS_SCODE, BODY_GUBUN) VALUES (?, '1', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                           "?, ?, GETDATE(), ?, ?)"),
                            {db::trimmedValue(barcode), db::trimmedValue(r.cgCode), db::trimmedValue(r.blCode), db::trimmedValue(r.iphaNo), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode),
                             db::Value(std::int64_t(w.wsSerl)), db::trimmedValue(r.yarnCode), db::trimmedOrNull(r.sunyum), db::trimmedValue(r.ipgoCom), db::trimmedValue(r.passCom),
                             db::trimmedValue(r.lotNo), db::trimmedOrNull(r.brand), db::Value(w.oldKg), db::trimmedValue(r.ipgoDate), db::trimmedValue(user_), db::trimmedValue(user_),
                             db::trimmedValue(r.bodyGubun)}))
            return fail(fnWorkText({"박스 %1을(를) 더하지 못하였습니다", "Không thêm được thùng %1"}).arg(barcode));
        // Goes to the front because the list runs from the highest barcode down. Being in the list
        // is also what lets the reweighing reach the new box.
        w.boxes.prepend(barcode);
        return true;
    }

    bool reweigh(const Work& w, const QString& barcode)
    {
        // Changes the weight as received, which is part of what kRowBoxes selects by. After this
        // the old weight no longer finds the box, so the barcodes have to be read beforehand.
        if (!db_.ExecuteSql(QStringLiteral("UPDATE MK_IPGO_LOG SET BOX_KG = ? WHERE BARCODE = ? AND GUBUN = '1' AND LOG_CNT = 1"),
                            {db::Value(w.newKg), db::trimmedValue(barcode)}))
            return fail(fnWorkText({"박스 %1의 중량을 고치지 못하였습니다", "Không sửa được trọng lượng của thùng %1"}).arg(barcode));
        return true;
    }

    // The receipt line from its receipt rows; with `dropEmpty` an empty line is deleted, and its
    // header when it was the last line of its number and date.
    bool recount(const Work& w, bool dropEmpty)
    {
        const ReceiptModifyRow& r = *w.row;
        // Counts receipt rows without joining the stock, so boxes that have left it still belong
        // to the line. If 30 came in and the 10 still in stock are cancelled, the line becomes 20
        // boxes and is not deleted.
        if (!db_.OpenResult(QStringLiteral(" SELECT COUNT(BARCODE), SUM(BOX_KG) FROM MK_IPGO_LOG WHERE GUBUN = '1' AND LOG_CNT = 1 "
                                           "AND IPHA_NO = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND YARN_CODE = ? "
                                           "AND LOT_NO = ? AND IPGO_DATE = ? AND CG_CODE = ? AND BL_CODE = ?"),
                            {db::trimmedValue(r.iphaNo), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode), db::Value(std::int64_t(w.wsSerl)), db::trimmedValue(r.yarnCode),
                             db::trimmedValue(r.lotNo), db::trimmedValue(r.ipgoDate), db::trimmedValue(r.cgCode), db::trimmedValue(r.blCode)}))
            return fail(fnWorkText({"입고 내역을 다시 세지 못하였습니다", "Không đếm lại được chi tiết phiếu nhập"}));
        const long long count = db_.EOF() ? 0 : db_.GData(0).toLongLong();
        const double kg = db_.EOF() ? 0 : db_.GData(1).toDouble();
        db_.MClose();
        // Shared by the UPDATE and the DELETE below, in the order of the question marks in
        // `where`. The row's ipgoDate is compared with IPHA_DATE, the line's name for the same
        // date.
        const std::vector<db::Value> line = {db::trimmedValue(r.iphaNo), db::Value(std::int64_t(w.wsSerl)), db::trimmedValue(r.yarnCode), db::trimmedValue(r.lotNo),
                                             db::trimmedValue(r.ipgoDate), db::trimmedValue(r.cgCode), db::trimmedValue(r.blCode)};
        const QString where = QStringLiteral(" WHERE IPHA_NO = ? AND WS_SERL = ? AND YARN_CODE = ? AND LOT_NO = ? AND IPHA_DATE = ? "
                                             "AND CG_CODE = ? AND BL_CODE = ?");
        // A line that still has boxes is updated even on a cancel. Without `dropEmpty` a line
        // reduced to nothing stays, with 0 boxes and 0 kg.
        if (count > 0 || !dropEmpty) {
            // Rounds the sum to two decimals, so a floating point remainder is not stored:
            // 60.3000001 becomes 60.3. These two values stand before the key values because SET
            // precedes WHERE in the statement.
            std::vector<db::Value> params = {db::Value(std::int64_t(count)), db::Value(std::round(kg * 100.0) / 100.0)};
            params.insert(params.end(), line.begin(), line.end());
            if (!db_.ExecuteSql(QStringLiteral(" UPDATE MK_YARN_IPHA SET BOX_SUM = ?, YARN_KG = ?") + where, params))
                return fail(fnWorkText({"입고 내역을 고치지 못하였습니다", "Không sửa được chi tiết phiếu nhập"}));
            // The line the boxes came in on must be there: a recount that finds none saved nothing.
            if (db_.RowsAffected() != 1)
                return fail(fnWorkText({"입고 내역(%1, %2-%3)을 찾지 못하였습니다. 다시 조회하십시오.", "Không tìm thấy chi tiết phiếu nhập (%1, %2-%3). Vui lòng tra cứu lại."})
                                .arg(r.iphaNo.trimmed(), r.cgCode.trimmed(), r.blCode.trimmed()),
                            false);
            return true;
        }
        if (!db_.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN_IPHA") + where, line))
            return fail(fnWorkText({"입고 내역을 지우지 못하였습니다", "Không xóa được chi tiết phiếu nhập"}));
        // The header goes with the last line and box naming it.
        QString error;
        // Needs the line to be deleted already, since a header still named by a line is to be
        // kept. The helper's own reason goes into the message, so no database text is added to it.
        if (!data::fnDropDocumentWhenFree(db_, QStringLiteral("MK_YARN_IPHA_MAIN"),
                {{QStringLiteral("IPHA_NO"), data::SqlValue::quoted(r.iphaNo.trimmed())},
                 {QStringLiteral("IPHA_DATE"), data::SqlValue::quoted(r.ipgoDate.trimmed())}}, &error))
            return fail(fnWorkText({"입고 헤더를 지우지 못하였습니다: ", "Không xóa được phần đầu phiếu nhập: "}) + error, false);
        return true;
    }

private:
    // Returns false in every case, so a step can end with return fail(...). Pass `withError` as
    // false when the text already gives the whole reason, as with a numbering error or a line not
    // found.
    bool fail(const QString& what, bool withError = true)
    {
        // The database's text is taken at the moment of failure, before the caller rolls back.
        error = withError ? what + QStringLiteral(": ") + db_.ErrorText() : what;
        return false;
    }
    db::DbSession& db_;
    QString user_;
};

// Applies one row in a fixed order: add, remove, reweigh, recount. With 10 boxes of 20 kg
// corrected to 12 of 21, two boxes are added at 20, all twelve are set to 21, and the recount then
// sees the final state. Reweighing before adding would leave the new boxes at 20.
bool saveRow(Saver& s, Work& w)
{
    // A cancel takes out the row's listed boxes and ignores the typed count and weight.
    if (w.row->cancel) {
        for (const QString& b : w.boxes)
            if (!s.removeBox(w, b)) return false;
        return s.recount(w, true);
    }
    // The change is counted from what the user saw; boxes that left the stock since are not
    // removed twice.
    for (long long i = w.oldCnt; i < w.newCnt; ++i)
        if (!s.addBox(w)) return false;
    // Going from 10 to 7 removes the three highest barcodes. Each one leaves the list as well, so
    // the reweighing below does not touch a deleted box.
    for (long long i = w.newCnt; i < w.oldCnt && !w.boxes.isEmpty(); ++i) {
        if (!s.removeBox(w, w.boxes.front())) return false;
        w.boxes.removeFirst();
    }
    if (w.newKg != w.oldKg)
        for (qsizetype i = 0; i < w.boxes.size() && i < w.newCnt; ++i)
            if (!s.reweigh(w, w.boxes[i])) return false;
    // A count corrected to 0 is not a cancel: the receipt line and its header stay.
    return s.recount(w, false);
}

} // namespace

// Customer and style match from their beginning, the lot anywhere in its text, and both dates of
// the period are included. Since the stock is joined, OLD_CNT is the number of boxes still in
// stock, the figure the save later compares with. On a failed read `lines` keeps its earlier
// content.
bool fnReceiptModifyList(db::DbSession& db, const QString& from, const QString& to, const QString& customer,
                         const QString& style, const QString& lot, std::vector<ReceiptModifyLine>* lines)
{
    // Driven by the receipt rows of the period (date index), each joined to its box in stock. A
    // line is keyed by the receipt row its boxes came in on (block, order, weight as received),
    // never by where the boxes are now: a box moved by cart or converted to another order since
    // is still corrected in the receipt line it belongs to. A sample's fabric comes from the
    // header of the receipt number dated last on or before the boxes' receipt date.
    const QString sql = QStringLiteral(
        "SELECT F.COM_CODE, C.SNAME AS COM_NAME, F.PO_NO, H.STYLE_NO, E.YARN_NAME, F.YARN_CODE, F.WS_SERL, "
        "CASE H.STYLE_NO WHEN N'샘플' THEN J.WS_NAME ELSE G.WS_NAME END AS WS_NAME, F.LOT_NO, ISNULL(F.BRAND, '') AS BRAND, "
        "F.CG_CODE, F.BL_CODE, B.BL_NAME, F.IPGO_COM, D.SNAME AS IPGO_NAME, F.IPHA_NO, F.IPGO_DATE, F.SUNYUM, "
        "COUNT(F.BARCODE) AS OLD_CNT, F.BOX_KG AS OLD_KG, SUM(F.BOX_KG) AS SUM_KG, F.PASS_COM, F.BODY_GUBUN "
        "FROM MK_IPGO_LOG F JOIN MK_BLOCKSTATUS A ON A.BARCODE = F.BARCODE AND A.IPHA_NO = F.IPHA_NO "
        "LEFT JOIN MK_BLOCK B ON F.CG_CODE = B.CG_CODE AND F.BL_CODE = B.BL_CODE "
        "LEFT JOIN TSL15 C ON F.COM_CODE = C.CODE LEFT JOIN TSL15 D ON F.IPGO_COM = D.CODE "
        "LEFT JOIN MK_YARN_CODE E ON F.YARN_CODE = E.YARN_CODE "
        "LEFT JOIN MK_JSTYLE H ON H.PO_NO = F.PO_NO AND H.COM_CODE = F.COM_CODE "
        "LEFT JOIN MK_WORKSHEET G ON G.PO_NO = F.PO_NO AND G.COM_CODE = F.COM_CODE AND G.WS_SERL = F.WS_SERL "
        "LEFT JOIN MK_YARN_IPHA_MAIN J1 ON J1.IPHA_NO = F.IPHA_NO AND J1.IPHA_DATE = "
        "(SELECT MAX(S.IPHA_DATE) FROM MK_YARN_IPHA_MAIN S WHERE S.IPHA_NO = J1.IPHA_NO AND S.IPHA_DATE <= F.IPGO_DATE) "
        "LEFT JOIN SMP_REQ J ON J.SMP_NO = J1.SMP_NO AND J.SERL = F.WS_SERL AND J.BODY_GUBUN = F.BODY_GUBUN "
        "WHERE F.IPGO_DATE BETWEEN ? AND ? AND F.GUBUN = '1' AND F.LOG_CNT = 1 AND F.COM_CODE LIKE '%1%' "
        "AND ISNULL(H.STYLE_NO, '') LIKE '%2%' AND F.LOT_NO LIKE '%%3%' "
        "GROUP BY F.CG_CODE, F.BL_CODE, B.BL_NAME, F.IPHA_NO, F.PO_NO, H.STYLE_NO, F.COM_CODE, C.SNAME, F.YARN_CODE, E.YARN_NAME, "
        "F.WS_SERL, G.WS_NAME, J.WS_NAME, F.IPGO_COM, D.SNAME, F.LOT_NO, ISNULL(F.BRAND, ''), F.BOX_KG, F.IPGO_DATE, F.SUNYUM, "
        "F.PASS_COM, F.BODY_GUBUN "
        "ORDER BY F.COM_CODE, C.SNAME, H.STYLE_NO COLLATE KOREAN_WANSUNG_BIN, G.WS_NAME, F.YARN_CODE, F.LOT_NO, ISNULL(F.BRAND, ''), F.IPHA_NO, F.CG_CODE, "
        "F.BL_CODE, F.BOX_KG")
                            .arg(fnSqlLikeText(customer.trimmed()), fnSqlLikeText(style.trimmed()), fnSqlLikeText(lot.trimmed()));
    // The three search texts were put in by a single arg() call, which does not expand a "%2"
    // typed by the user as a further place marker. The dates are bound as parameters.
    if (!db.OpenResult(sql, {db::trimmedValue(from), db::trimmedValue(to)})) return false;
    lines->clear();
    for (; !db.EOF(); db.MoveNext()) {
        const auto f = [&db](int i) { return db.GData(i); };
        ReceiptModifyLine l;
        // The indexes follow the SELECT list, so a column inserted there shifts all those after
        // it. The new count and weight start equal to the old ones, so a line saved unedited adds,
        // removes and reweighs nothing.
        l.row = {.comCode = f(0), .poNo = f(2), .yarnCode = f(5), .wsSerl = f(6), .lotNo = f(8), .brand = f(9), .cgCode = f(10),
                 .blCode = f(11), .ipgoCom = f(13), .iphaNo = f(15), .ipgoDate = f(16), .sunyum = f(17), .passCom = f(21),
                 .bodyGubun = f(22), .oldCnt = f(18), .newCnt = f(18), .oldKg = f(19), .newKg = f(19)};
        l.comName = f(1);
        l.styleNo = f(3);
        l.yarnName = f(4);
        l.wsName = f(7);
        l.blName = f(12);
        l.ipgoName = f(14);
        l.sumKg = f(20);
        lines->push_back(l);
    }
    db.MClose();
    return true;
}

// Checks the typed values first and the listed ones last. An outcome with no text means the row
// passed. It needs no database, so it can run before a save starts.
ReceiptModifyOutcome fnReceiptModifyRowRefusal(const ReceiptModifyRow& r, int rowNo)
{
    const QString where = fnReceiptRowWhere(rowNo);
    long long n = 0;
    // A blank or unreadable count ends here too, with the same message as a negative one. Zero is
    // accepted.
    if (!wholeNumber(r.newCnt, &n))
        return {QStringLiteral("입력값 오류"), QStringLiteral("박스수가 0보다 작을 수 없습니다. ") + gsMsgNotSaved() + where};
    if (n > 9999) return {QStringLiteral("입력값 오류"), fnWorkText({"박스수는 9999를 넘을 수 없습니다.", "Số thùng không được vượt quá 9999."}) + where};
    double kg = 0;
    // Zero and negative weights parse as numbers, so they are refused by the comparison.
    if (!weight(r.newKg, &kg) || kg <= 0)
        return {QStringLiteral("입력값 오류"), fnWorkText({"박스 중량은 0보다 큰 숫자로 입력하십시오.", "Hãy nhập trọng lượng thùng là số lớn hơn 0."}) + where};
    // These values came from the list and were not typed, so the message asks for a new search.
    // `n` and `kg` merely take the results here; what counts is that each text parses, because the
    // save reads them again without checking.
    if (!weight(r.oldKg, &kg) || !wholeNumber(r.wsSerl, &n) || !wholeNumber(r.oldCnt, &n))
        return {QStringLiteral("입력값 오류"), fnWorkText({"조회된 행이 올바르지 않습니다. 다시 조회하십시오.", "Dòng đã tra cứu không đúng. Vui lòng tra cứu lại."}) + where};
    return {};
}

ReceiptModifyOutcome fnReceiptModifyRefusal(const std::vector<ReceiptModifyRow>& rows)
{
    // Stops at the first refused row. Row numbers in messages start at 1, hence int(i) + 1.
    for (size_t i = 0; i < rows.size(); ++i)
        if (ReceiptModifyOutcome refused = fnReceiptModifyRowRefusal(rows[i], int(i) + 1); !refused.ok()) return refused;
    return {};
}

// The vector must not change during the call, since the work items point into it. An outcome
// without a refusal means everything was committed.
ReceiptModifyOutcome fnReceiptModifySave(db::DbSession& db, const std::vector<ReceiptModifyRow>& rows, const QString& user)
{
    if (ReceiptModifyOutcome refused = fnReceiptModifyRefusal(rows); !refused.ok()) return refused;
    std::vector<Work> work;
    for (const ReceiptModifyRow& r : rows) {
        Work w{&r, 0, 0, 0, 0, 0, {}};
        // The results of these five reads can be ignored because the refusal check above has
        // already parsed the same texts with the same functions.
        wholeNumber(r.wsSerl, &w.wsSerl);
        wholeNumber(r.oldCnt, &w.oldCnt);
        wholeNumber(r.newCnt, &w.newCnt);
        weight(r.oldKg, &w.oldKg);
        weight(r.newKg, &w.newKg);
        work.push_back(w);
    }
    // The way out for a failed step: it undoes everything written so far and then builds the
    // message around the given reason.
    const auto failed = [&db](const QString& why) {
        db.RollbackTrans();
        return ReceiptModifyOutcome{QStringLiteral("저장에러"),
                                    gsMsgNotSaved() + QStringLiteral("\n확인후 다시 저장하여주십시오.\n") + why};
    };
    if (!db.BeginTrans()) return failed(db.ErrorText());
    // Every row's receipt date is tested for its customer before any box is read, so one row in a
    // closed month refuses the whole save.
    for (const ReceiptModifyRow& r : rows)
        if (const QString closed = fnMonthsClosedRefusal(db, r.ipgoDate, {r.comCode}); !closed.isEmpty()) {
            db.RollbackTrans();
            return {QStringLiteral("에러"), closed, true};
        }
    Saver saver(db, user);
    // Each row's boxes are chosen before any row changes, so no row acts on another's boxes.
    for (Work& w : work)
        if (!saver.readBoxes(w)) return failed(saver.error);
    // A line whose boxes in stock are no longer the ones listed (another workstation corrected,
    // issued or moved them since) is refused whole: its counts were typed against the list.
    for (const Work& w : work)
        if (w.boxes.size() != w.oldCnt) {
            // Nothing has been written at this point; the rollback ends the transaction and with
            // it the locks taken while reading the boxes.
            db.RollbackTrans();
            return {QStringLiteral("저장실패"), data::fnChangedElsewhereText()};
        }
    // Starts once all rows have passed the comparison. A failure in a later row also undoes the
    // rows before it.
    for (Work& w : work)
        if (!saveRow(saver, w)) return failed(saver.error);
    // A failed commit is reported like any other failure, so the user is not told that the rows
    // were saved.
    if (!db.CommitTrans()) return failed(db.ErrorText());
    return {};
}

} // namespace yarn
