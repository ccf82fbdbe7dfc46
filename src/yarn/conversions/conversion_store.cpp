/*
 * Moves yarn boxes in stock from one order to another, and modifies or cancels such conversions,
 * in two kinds. A customer conversion writes a MK_SYARN_CONV record, books the box on transfer
 * receipt lines and logs a minus and a plus row in MK_IPGO_LOG; an internal one writes
 * MK_SCONVERSION_LOG and rewrites the stock row, without receipts. The save, modify and cancel
 * functions check their input first, then go box by box inside steps::inTransaction, and the first
 * refusal ends the run. Modify and cancel work on a box's latest conversion, so several
 * conversions of one box are undone newest first.
 */
#include "yarn/conversions/conversion_store.h"
#include "data/code_references.h"

#include "data/sql_text.h"

#include <QSet>

#include "app/language.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/store_steps.h"

namespace yarn {
namespace {

using steps::Row;

const QString kSaveFail = QStringLiteral("저장실패");
// This title is also a marker: fnCustomerConvModify recognises a missing log pair from
// conversionPair by it and swaps in the save wording. Another failure returned there under this
// title would be replaced as well.
const QString kCancelFail = QStringLiteral("취소실패");

// The standard sentence is joined on directly, so the text passed in has to end with its own space
// or line break.
Outcome notSaved(const QString& title, const QString& text) { return {false, title, text + gsMsgNotSaved()}; }
// A statement the database refused: the standard message and the database's reason.
Outcome failedStatement(db::DbSession& db) { return {false, kSaveFail, gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()}; }
Outcome stockMissing(bool cancel)
{
    return {false, QStringLiteral("재고 누락"),
            cancel ? fnWorkText({"취소하고자 하는 원사의 재고 데이터가 존재하지 않습니다. 관리자에게 문의 바랍니다.",
                                  "Không có dữ liệu tồn kho của sợi cần hủy. Vui lòng liên hệ người quản lý."})
                   : QStringLiteral("창고재고가 존재하지 않습니다.\n") + gsMsgNotSaved()};
}
// A ticked box that left its listed order since the list (issued, or converted from another
// workstation): the conversion entries' failure box, once the save is rolled back, says why.
Outcome stockGone() { return {false, kSaveFail, QStringLiteral("창고재고가 존재하지 않습니다.\n") + gsMsgNotSaved()}; }
// A modify or cancel with no conversion ticked.
Outcome noConversion()
{
    return notSaved(fnWorkText({"전환 선택", "Chọn chuyển đổi"}), fnWorkText({"선택된 전환이 없습니다. ", "Chưa chọn chuyển đổi nào. "}));
}
// The box weighs otherwise than when it was converted (a part of it used since): moving the
// converted kilograms back would leave the receipt lines off the box.
Outcome weightDiffers(bool cancel)
{
    return {false, QStringLiteral("중량 불일치"),
            cancel ? QStringLiteral("취소하고자 하는 중량과 창고재고 중량이 일치하지 않습니다. 자료가 취소되지 않았습니다.")
                   : QStringLiteral("수정하고자 하는 중량과 창고재고 중량이 일치하지 않습니다. ") + gsMsgNotSaved()};
}
// The comparison has no tolerance. The conversion row took its weight from the stock row when the
// box was converted, so a box of 22.5 kg then and 20 kg now is refused.
bool sameWeight(const Row& conv, const Row& stock)
{
    return conv.value(QStringLiteral("YARN_KG")).toDouble() == stock.value(QStringLiteral("YARN_KG")).toDouble();
}
// Stands for a log row or receipt line that was expected and not found; `cancel` changes the title
// alone, the sentence stays the same.
Outcome dataMissing(bool cancel)
{
    return {false, cancel ? kCancelFail : kSaveFail,
            QStringLiteral(" 수정할 입고 데이터가 존재하지 않습니다. 관리자에게 문의 바랍니다. ")};
}
Outcome staleList(const ListedConv& c)
{
    return notSaved(kSaveFail, fnWorkText({"%1 (%2)의 전환 자료가 조회 후 바뀌었거나 없습니다. 다시 조회하여 주십시오.\n",
                                    "Dữ liệu chuyển đổi của %1 (%2) đã thay đổi sau khi tra cứu hoặc không còn. Vui lòng tra cứu lại.\n"})
                                   .arg(c.barcode, c.changeDate));
}
Outcome laterConversion(const ListedConv& c)
{
    return notSaved(kSaveFail, fnWorkText({"%1 박스는 %2 이후에 다시 전환되었습니다. 나중의 전환부터 취소하여 주십시오.\n",
                                    "Thùng %1 đã được chuyển đổi lại sau %2. Vui lòng hủy từ lần chuyển đổi sau trước.\n"})
                                   .arg(c.barcode, c.changeDate));
}

using steps::txt;
db::Value real(double v) { return v; }

// A prefix is read as a key range, whatever the collation does with other characters.
QString afterPrefix(const QString& prefix) { return fnPrefixUpperBound(prefix); }

// Guards the serials before they are bound through db::wholeValue. " 12 " passes because it is
// trimmed first; an empty text, "1.5" or "12a" does not.
bool isWholeNumber(const QString& s)
{
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok;
}

// A conversion receipt of `date` for the order and sample receipt: found by its month's number
// range, else numbered and made. `touched` collects the receipt for the run-end clean-up.
bool conversionReceipt(db::DbSession& db, const Stamp& stamp, const QString& date, const QString& com, const QString& po,
                       const QString& smp, QString* number, Outcome* failure)
{
    // The date must carry its year in the first four characters and its month in the sixth and
    // seventh: "2024-05-17" gives "202405", the prefix that receipt numbers of that month begin
    // with.
    const QString yyyymm = date.left(4) + date.mid(5, 2);
    Row found;
    // A receipt is shared by date, customer, order and sample number, so the boxes of one run that
    // agree in these land on one receipt. COALESCE lets a header with no sample number match an
    // empty `smp`. Should several fit, the lowest number is taken, which makes the choice
    // repeatable.
    if (!steps::readRow(db,
                        QStringLiteral("SELECT TOP 1 IPHA_NO FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = ? AND COM_CODE = ? AND "
                                       "PO_NO = ? AND COALESCE(SMP_NO, '') = ? AND IPHA_NO >= ? AND IPHA_NO < ? ORDER BY IPHA_NO"),
                        {txt(date), txt(com), txt(po), txt(smp), txt(yyyymm), txt(afterPrefix(yyyymm))},
                        &found)) {
        *failure = failedStatement(db);
        return false;
    }
    if (!found.isEmpty()) {
        *number = found.value(QStringLiteral("IPHA_NO"));
        return true;
    }
    // Reached when no receipt fits. The header is inserted before the caller books a line, and the
    // next box of the run with the same key then finds it through the query above instead of
    // taking another number.
    const Numbered next = fnConvReceiptNo(db, date);
    if (!next.ok()) {
        *failure = notSaved(kSaveFail, next.error + QLatin1Char('\n'));
        return false;
    }
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, SMP_NO, INS_DATE, "
                                      "INS_SCODE) VALUES (?, ?, ?, ?, ?, GETDATE(), ?)"),
                       {txt(next.value), txt(po), txt(com), txt(date), txt(smp), txt(stamp.user)})) {
        *failure = failedStatement(db);
        return false;
    }
    *number = next.value;
    return true;
}

// The key of a transfer line.
struct LineKey {
    QString iphaNo, date, yarnCode, wsSerl, lotNo, cgCode, blCode;
    // The order here has to match the question marks of kConversionLineWhere one for one. A key
    // part added or moved in one place must be changed in the other too, or values are compared
    // with the wrong columns.
    std::vector<db::Value> values() const
    {
        return {txt(iphaNo), txt(date), txt(yarnCode), db::wholeValue(wsSerl), txt(lotNo), txt(cgCode), txt(blCode)};
    }
};
const char* kConversionLineWhere =
    " WHERE IPHA_NO = ? AND IPHA_DATE = ? AND YARN_CODE = ? AND WS_SERL = ? AND LOT_NO = ? AND CG_CODE = ? AND BL_CODE = ?";

// Adds `boxes` and `kg` to the line of `key`; false when no line has the key (or on failure,
// with `*failed` set).
bool addToLine(db::DbSession& db, const LineKey& key, int boxes, double kg, bool* failed)
{
    // The amounts to add come before the key because the SET part stands before the WHERE part in
    // the statement. Both may be negative: -1 and -22.5 take one box of 22.5 kg off the line.
    std::vector<db::Value> p = {static_cast<std::int64_t>(boxes), real(kg)};
    for (const db::Value& v : key.values()) p.push_back(v);
    // Rounded as the sum is made, as the receipt save does: box by box, a plain addition leaves a
    // stray last digit in a column that holds no decimals of its own.
    *failed = !db.ExecuteSql(QStringLiteral("UPDATE MK_YARN_IPHA SET BOX_SUM = BOX_SUM + ?, YARN_KG = ROUND(YARN_KG + ?, 2)")
                                 + QLatin1String(kConversionLineWhere),
                             p);
    return !*failed && db.RowsAffected() > 0;
}

// Adds one box (`sign` 1 or -1) to the transfer line of `key`, making it when missing; its other
// columns come from the box's stock row.
bool bookLine(db::DbSession& db, const Stamp& stamp, const LineKey& key, int sign, double kg, const QString& body,
              const QString& barcode)
{
    // The update is tried first and the insert follows when no line had the key. `failed` tells a
    // refused statement from a missing line; without it a database error would lead on to the
    // insert.
    bool failed = false;
    if (addToLine(db, key, sign, sign * kg, &failed)) return true;
    if (failed) return false;
    // A new line can start below zero: the first box of 22.5 kg leaving an order gives BOX_SUM -1
    // and YARN_KG -22.5, and a second one of 20 kg makes that -2 and -42.5. TRANS_YN 'Y' marks the
    // line as one that cleanUp may delete. If the barcode has no stock row, the SELECT yields
    // nothing and the row count turns that into a failure.
    return db.ExecuteSql(
        QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, YARN_CODE, WS_SERL, BRAND, LOT_NO, IPGO_COM, PASS_COM, ORDER_GUBUN, "
                       "YARN_KG, BOX_SUM, IPHA_DATE, INS_DATE, INS_SCODE, TRANS_YN, BODY_GUBUN, CG_CODE, BL_CODE) "
                       "SELECT ?, ?, ?, BRAND, ?, IPGO_COM, PASS_COM, SMP_YN, ?, ?, ?, GETDATE(), ?, 'Y', ?, ?, ? "
                       "FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
        {txt(key.iphaNo), txt(key.yarnCode), db::wholeValue(key.wsSerl), txt(key.lotNo), real(sign * kg),
         static_cast<std::int64_t>(sign), txt(key.date), txt(stamp.user), txt(body), txt(key.cgCode), txt(key.blCode),
         txt(barcode)})
        && db.RowsAffected() == 1;
}

// Removes the zero lines of the receipts a run touched, then those receipts' headers left
// without a line. A failed statement fails the run.
bool cleanUp(db::DbSession& db, const QSet<QPair<QString, QString>>& receipts)
{
    // Lines go before headers, since a header can be dropped once nothing hangs on it. The line
    // test looks at BOX_SUM and TRANS_YN, so a zero line without the transfer mark stays, and its
    // receipt with it. Callers run this after their last box, because a line emptied by one box
    // may be filled again by a later one.
    for (const auto& [no, date] : receipts) {
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN_IPHA WHERE IPHA_NO = ? AND IPHA_DATE = ? AND BOX_SUM = 0 "
                                          "AND TRANS_YN = 'Y'"),
                           {txt(no), txt(date)}))
            return false;
        QString error;
        if (!data::fnDropDocumentWhenFree(db, QStringLiteral("MK_YARN_IPHA_MAIN"),
                {{QStringLiteral("IPHA_NO"), data::SqlValue::quoted(no.trimmed())},
                 {QStringLiteral("IPHA_DATE"), data::SqlValue::quoted(date.trimmed())}}, &error))
            return false;
    }
    return true;
}

// Both SELECT lists in fnCustomerConvBoxes fill these columns by position, so a column added here
// needs a value at the same place in each of them. BOX_KG carries the sign that tells the two rows
// of a conversion apart: below zero for the row out of the old order, zero or more for the row
// into the new one.
const char* kInLogColumns = "BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, "
                            "JANSA_YN, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, INS_DATE, "
                            "INS_SCODE, BODY_GUBUN";

// The stock row of a box still booked to `order` (worksheet serial and, when given, yarn).
bool stockUnder(db::DbSession& db, const QString& barcode, const BoxOrder& order, Row* row)
{
    // A serial that is no whole number can match no stock row, so the answer is an empty row with
    // true. Callers read false as a database failure and an empty row as a box that is no longer
    // there; the two lead to different messages.
    if (!isWholeNumber(order.wsSerl)) {
        row->clear();
        return true;
    }
    QString sql = QStringLiteral("SELECT * FROM MK_BLOCKSTATUS WHERE BARCODE = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ?");
    std::vector<db::Value> p = {txt(barcode), txt(order.poNo), txt(order.comCode), db::wholeValue(order.wsSerl)};
    // A null yarn code leaves the yarn out of the search, as the saves do, while an empty but
    // non-null one is still compared. The modify and cancel paths pass the yarn of the stored
    // conversion, so they also require that the box still holds it.
    if (!order.yarnCode.isNull()) {
        sql += QStringLiteral(" AND YARN_CODE = ?");
        p.push_back(txt(order.yarnCode));
    }
    return steps::readRow(db, sql, p, row);
}

// The in-log pair of a customer conversion of `date`: the row into the order (the box's latest
// of that date) and the one before it out of the old order.
bool conversionPair(db::DbSession& db, const ListedConv& c, Row* into, Row* outOf, Outcome* failure)
{
    // The pair is found by the numbering that fnCustomerConvBoxes gives it: the row out of the old
    // order has the count just below the row into the new one. If the latest plus row of the date
    // has LOG_CNT 6, the minus row must be 5. The sign of BOX_KG is checked on both, so two
    // neighbouring rows of different conversions are not taken for a pair.
    if (!steps::readRow(db,
                        QStringLiteral("SELECT TOP 1 * FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN = '4' AND IPGO_DATE = ? "
                                       "AND BOX_KG >= 0 ORDER BY LOG_CNT DESC"),
                        {txt(c.barcode), txt(c.changeDate)}, into)
        || into->isEmpty()
        || !steps::readRow(db,
                           QStringLiteral("SELECT * FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN = '4' AND LOG_CNT = ? "
                                          "AND BOX_KG < 0"),
                           {txt(c.barcode), static_cast<std::int64_t>(into->value(QStringLiteral("LOG_CNT")).toLongLong() - 1)},
                           outOf)
        || outOf->isEmpty()) {
        *failure = dataMissing(true);
        return false;
    }
    // A '4' row with a higher count means that the box was converted again after this pair.
    // Changing the older pair would leave the newer one starting from an order the box had never
    // reached, so it is refused.
    Row later;
    if (!steps::readRow(db, QStringLiteral("SELECT LOG_CNT FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN = '4' AND LOG_CNT > ?"),
                        {txt(c.barcode), db::wholeValue(into->value(QStringLiteral("LOG_CNT")))}, &later)) {
        *failure = dataMissing(true);
        return false;
    }
    if (!later.isEmpty()) {
        *failure = laterConversion(c);
        return false;
    }
    return true;
}

// The key is taken from the log row rather than from the stock row, because the log holds the lot,
// CG_CODE and BL_CODE under which the line was booked. The date comes from the caller, who passes
// the conversion date.
LineKey lineOf(const Row& inLog, const QString& date)
{
    return {inLog.value(QStringLiteral("IPHA_NO")),   date,
            inLog.value(QStringLiteral("YARN_CODE")), inLog.value(QStringLiteral("WS_SERL")),
            inLog.value(QStringLiteral("LOT_NO")),    inLog.value(QStringLiteral("CG_CODE")),
            inLog.value(QStringLiteral("BL_CODE"))};
}

// The stored conversion row of a listed one, refused when it is gone or points elsewhere now.
bool listedRow(db::DbSession& db, const QString& table, const ListedConv& c, Row* row, Outcome* failure)
{
    // Barcode and change date identify the row, and the after-side order is compared with the
    // listed one besides. A conversion modified to another order since the list was read thus
    // counts as stale, although its key still exists.
    if (!steps::readRow(db, QStringLiteral("SELECT * FROM %1 WHERE BARCODE = ? AND CHANGE_DATE = ?").arg(table),
                        {txt(c.barcode), txt(c.changeDate)}, row)
        || row->isEmpty() || row->value(QStringLiteral("C_PO_NO")).trimmed() != c.targetPoNo.trimmed()) {
        *failure = staleList(c);
        return false;
    }
    return true;
}

// Describes where the box should stand now if nothing happened after the conversion. The last
// member stays empty, as stockUnder does not read it.
BoxOrder targetOrder(const Row& conv)
{
    return {conv.value(QStringLiteral("C_COM_CODE")), conv.value(QStringLiteral("C_PO_NO")),
            conv.value(QStringLiteral("C_YARN_CODE")), conv.value(QStringLiteral("C_WS_SERL")), QString()};
}

} // namespace

// Touches no database and reports the first thing missing, in the order customer, style, yarn,
// sample receipt, serial. The two flags choose the wording alone; the conditions are the same for
// the four callers. Passing it ensures that the serial is a whole number, which the statements
// that bind it through db::wholeValue rely on.
Outcome fnConvTargetCheck(const ConvTarget& t, bool internal, bool modify)
{
    const bool after = internal && modify; // the internal list's modify says "변경후" throughout
    if (t.order.comCode.trimmed().isEmpty())
        return notSaved(QStringLiteral("거래처 선택"), after ? QStringLiteral("변경후 거래처를 선택하지 않았습니다. ")
                                                            : QStringLiteral("거래처를 선택하지 않았습니다. "));
    if (t.order.poNo.trimmed().isEmpty())
        return notSaved(QStringLiteral("스타일 선택"), after      ? QStringLiteral("변경후 스타일을 선택하지 않았습니다. ")
                                                         : internal ? QStringLiteral("스타일을 선택하지 않았습니다. ")
                                                         : modify   ? QStringLiteral("변경 후 스타일번호를 선택하지 않았습니다. ")
                                                                    : QStringLiteral("스타일번호를 선택하지 않았습니다. "));
    if (t.order.yarnCode.trimmed().isEmpty())
        return internal ? notSaved(QStringLiteral("원사명 선택"), after ? QStringLiteral("변경후 원사명을 선택하지 않았습니다. ")
                                                                      : QStringLiteral("원사명을 선택하지 않았습니다. "))
                        : notSaved(QStringLiteral("원사 선택"), QStringLiteral("원사를 선택하지 않았습니다. "));
    // A sample target takes its serial from the sample receipt chosen: without one, the sample
    // number (shown) is what is missing, not the fabric list (hidden in sample mode).
    if (t.styleNo.contains(QStringLiteral("샘플")) && (t.smpNo.trimmed().isEmpty() || t.smpNoFull.trimmed().isEmpty()))
        return notSaved(QStringLiteral("샘플 접수번호 입력"), QStringLiteral("샘플 접수 번호가 입력되지 않았습니다. "));
    if (!isWholeNumber(t.order.wsSerl))
        return notSaved(fnWorkText({"작지 선택", "Chọn lệnh sản xuất"}), fnWorkText({"작지(순번)를 선택하지 않았습니다. ", "Chưa chọn lệnh sản xuất (số thứ tự). "}));
    return {true, {}, {}};
}

// Gives the highest number of the month plus one, within the month of `date`. For "2024-05-17" it
// looks at numbers beginning with "202405" on dates beginning with "2024-05-"; with "2024050012"
// as the highest, the result is "2024050013". The number is not reserved: it counts as taken once
// the caller has inserted the header.
Numbered fnConvReceiptNo(db::DbSession& db, const QString& date)
{
    const QString yyyymm = date.left(4) + date.mid(5, 2);
    if (!db.OpenResult(QStringLiteral("SELECT MAX(IPHA_NO) FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO >= ? AND IPHA_NO < ? "
                                      "AND IPHA_DATE >= ? AND IPHA_DATE < ?"),
                       {txt(yyyymm), txt(afterPrefix(yyyymm)), txt(date.left(8)), txt(afterPrefix(date.left(8)))}))
        return {{}, fnWorkText({"전환 입고번호를 읽을 수 없습니다: %1", "Không đọc được số nhập kho chuyển đổi: %1"}).arg(db.ErrorText())};
    const QString top = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    // A month without a receipt starts from 0, so its first number ends in 0001. The serial is the
    // last four digits, and the refusal at 9999 keeps the number at ten characters; a longer one
    // would break both this reading and the text order that MAX depends on.
    const int serial = top.isEmpty() ? 0 : top.right(4).toInt();
    if (serial >= 9999) return {{}, fnWorkText({"%1월의 전환 입고번호를 모두 사용하였습니다.", "Đã dùng hết số nhập kho chuyển đổi của tháng %1."}).arg(date.left(7))};
    return {yyyymm + QStringLiteral("%1").arg(serial + 1, 4, 10, QLatin1Char('0')), {}};
}

// Target and choice are refused before a transaction is begun. The box work is left to
// fnCustomerConvBoxes, with an empty paper number.
Outcome fnCustomerConvSave(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedBox>& boxes)
{
    if (Outcome o = fnConvTargetCheck(target, false); !o.ok) return o;
    if (boxes.isEmpty()) return notSaved(QStringLiteral("원사 선택"), fnWorkText({"선택된 원사가 없습니다. ", "Chưa chọn sợi nào. "}));
    return steps::inTransaction(db, [&]() { return fnCustomerConvBoxes(db, stamp, target, boxes, {}); });
}

// Does the work of a customer conversion without opening a transaction or checking the target. A
// caller has to run it inside a transaction, as a refusal at the third box leaves the statements
// of the first two executed, and has to pass a target that fnConvTargetCheck accepted. An empty
// list succeeds without doing anything.
Outcome fnCustomerConvBoxes(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedBox>& boxes,
                            const QString& paperNo)
{
    const BoxOrder& to = target.order;
    {
        for (const ListedBox& box : boxes) {
            // The box is read again under its listed order before anything is written, and the
            // rest of the pass relies on this row rather than on the list. The yarn is passed as
            // null, so it takes no part in the match.
            Row stock;
            if (!stockUnder(db, box.barcode, {box.order.comCode, box.order.poNo, QString(), box.order.wsSerl, {}}, &stock))
                return failedStatement(db);
            if (stock.isEmpty()) return stockGone();
            auto s = [&](const char* c) { return stock.value(QLatin1String(c)); };
            // Both customers' transfer receipt lines of the date are written.
            if (Outcome o = steps::closedMonth(db, stamp.date, {s("COM_CODE"), to.comCode}); !o.ok) return o;
            // The conversion date may not be the box's receipt date. The test after it compares
            // order numbers alone, trimmed, and so refuses a target with the box's own number
            // whatever its yarn or serial.
            if (s("IPGO_DATE") == stamp.date)
                return {false, kSaveFail, QStringLiteral(" 당일 입고된 원사는 전환할 수 없습니다.  ")};
            if (s("PO_NO").trimmed() == to.poNo.trimmed())
                return {false, kSaveFail, QStringLiteral(" 같은 스타일로는 전환할 수 없습니다.  ")};
            const double kg = s("YARN_KG").toDouble();
            // The before side is copied from the stock row inside the statement. The IPGO_DATE and
            // P_IPHA_NO kept here are what fnCustomerConvCancel later puts back on the box, and
            // YARN_KG is the weight that modify and cancel compare with the stock. A blank paper
            // number is bound as a default value instead of text.
            if (!db.ExecuteSql(
                    QStringLiteral("INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, "
                                   "C_PO_NO, C_COM_CODE, C_YARN_CODE, C_WS_SERL, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, LOT_NO, "
                                   "BRAND, IPGO_DATE, YARN_KG, P_IPHA_NO, C_PAPER_NO, INS_DATE, INS_SCODE) SELECT BARCODE, ?, PO_NO, COM_CODE, "
                                   "YARN_CODE, WS_SERL, ?, ?, ?, ?, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, LOT_NO, BRAND, IPGO_DATE, "
                                   "YARN_KG, IPHA_NO, ?, GETDATE(), ? FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
                    {txt(stamp.date), txt(to.poNo), txt(to.comCode), txt(to.yarnCode), db::wholeValue(to.wsSerl),
                     paperNo.trimmed().isEmpty() ? db::Value() : txt(paperNo), txt(stamp.user), txt(box.barcode)}))
                return failedStatement(db);
            // The sample number the box list shows beside the box: its receipt's latest header on or
            // before its receipt date (a box back from the floor keeps its receipt number under a
            // later date), of the order it is booked to.
            Row origin;
            if (!steps::readRow(db,
                                QStringLiteral("SELECT SMP_NO FROM MK_YARN_IPHA_MAIN F WHERE F.IPHA_NO = ? AND F.COM_CODE = ? "
                                               "AND F.PO_NO = ? AND F.IPHA_DATE = (SELECT MAX(F2.IPHA_DATE) FROM "
                                               "MK_YARN_IPHA_MAIN F2 WHERE F2.IPHA_NO = F.IPHA_NO AND F2.IPHA_DATE <= ?)"),
                                {txt(s("IPHA_NO")), txt(s("COM_CODE")), txt(s("PO_NO")), txt(s("IPGO_DATE"))}, &origin))
                return failedStatement(db);
            // `from` is the receipt of the old order and carries the sample number found above,
            // empty when no header was found; `into` is that of the target and carries the
            // target's full sample number. Both are dated with the conversion date, not with the
            // box's receipt date.
            QString from, into;
            Outcome failure;
            if (!conversionReceipt(db, stamp, stamp.date, s("COM_CODE"), s("PO_NO"), origin.value(QStringLiteral("SMP_NO")),
                                   &from, &failure)
                || !conversionReceipt(db, stamp, stamp.date, to.comCode, to.poNo, target.smpNoFull, &into, &failure))
                return failure;
            // The same weight is booked twice with opposite signs, so the two lines cancel out: a
            // box of 22.5 kg adds -1 and -22.5 to the old order's line and 1 and 22.5 to the new
            // one's. Lot, CG_CODE and BL_CODE are the box's own on both sides; yarn and serial
            // differ.
            if (!bookLine(db, stamp, {from, stamp.date, s("YARN_CODE"), s("WS_SERL"), s("LOT_NO"), s("CG_CODE"), s("BL_CODE")},
                          -1, kg, s("BODY_GUBUN"), box.barcode)
                || !bookLine(db, stamp, {into, stamp.date, to.yarnCode, to.wsSerl, s("LOT_NO"), s("CG_CODE"), s("BL_CODE")}, 1,
                             kg, to.bodyGubun, box.barcode))
                return failedStatement(db);
            // A box with only its birth row starts the pair at 1; else after its highest log count.
            Row last;
            if (!steps::readRow(db,
                                QStringLiteral("SELECT MAX(CASE WHEN GUBUN IN ('2', '3', '4') THEN 1 ELSE 0 END) AS MOVED, "
                                               "MAX(LOG_CNT) AS TOP_CNT FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN IN "
                                               "('1', '2', '3', '4')"),
                                {txt(box.barcode)}, &last))
                return failedStatement(db);
            // MOVED is 1 when the box has a log row of kind '2', '3' or '4'. With a highest count
            // of 4 the pair becomes 5 and 6. With kind '1' alone, or no row, it becomes 1 and 2,
            // whatever count the birth row has.
            const qint64 n = last.value(QStringLiteral("MOVED")) == QLatin1String("1")
                ? last.value(QStringLiteral("TOP_CNT")).toLongLong() + 1
                : 1;
            // The minus row gets n and the receipt `from`, the plus row n + 1 and the receipt
            // `into`. conversionPair depends on both the neighbouring counts and the signs, so
            // neither may change here alone.
            const QString insert = QStringLiteral("INSERT INTO MK_IPGO_LOG (%1) ").arg(QLatin1String(kInLogColumns));
            if (!db.ExecuteSql(insert
                                   + QStringLiteral("SELECT BARCODE, '4', ?, CG_CODE, BL_CODE, ?, PO_NO, COM_CODE, YARN_CODE, "
                                                    "WS_SERL, JANSA_YN, IPGO_COM, PASS_COM, LOT_NO, BRAND, -YARN_KG, ?, HS_YN, "
                                                    "SMP_YN, GETDATE(), ?, BODY_GUBUN FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
                               {static_cast<std::int64_t>(n), txt(from), txt(stamp.date), txt(stamp.user), txt(box.barcode)})
                || !db.ExecuteSql(insert
                                      + QStringLiteral("SELECT BARCODE, '4', ?, CG_CODE, BL_CODE, ?, ?, ?, ?, ?, JANSA_YN, "
                                                       "IPGO_COM, PASS_COM, LOT_NO, BRAND, YARN_KG, ?, HS_YN, SMP_YN, GETDATE(), "
                                                       "?, ? FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
                                  {static_cast<std::int64_t>(n + 1), txt(into), txt(to.poNo), txt(to.comCode),
                                   txt(to.yarnCode), db::wholeValue(to.wsSerl), txt(stamp.date), txt(stamp.user), txt(to.bodyGubun),
                                   txt(box.barcode)}))
                return failedStatement(db);
        }
        return {true, {}, {}};
    }
}

// Points an existing customer conversion to another target on its original date. The checks come
// first for each conversion: stored as listed, months open, a different order, latest pair, box in
// stock at the same weight. Then the record, the old target's line, the new target's line and the
// plus row in the log are rewritten. The minus row and the old order's receipt line stay as they
// are, since the box still left the same order.
Outcome fnCustomerConvModify(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedConv>& convs)
{
    if (Outcome o = fnConvTargetCheck(target, false, true); !o.ok) return o;
    if (convs.isEmpty()) return noConversion();
    const BoxOrder& to = target.order;
    return steps::inTransaction(db, [&]() -> Outcome {
        QSet<QPair<QString, QString>> touched;
        for (const ListedConv& c : convs) {
            Row conv, stock, into, outOf;
            Outcome failure;
            if (!listedRow(db, QStringLiteral("MK_SYARN_CONV"), c, &conv, &failure)) return failure;
            // The box leaves the old target's receipt line of the date for the new target's.
            if (Outcome o = steps::closedMonth(db, c.changeDate, {conv.value(QStringLiteral("C_COM_CODE")), to.comCode}); !o.ok)
                return o;
            // Two orders are excluded: the present target, where the modify would change no style,
            // and the order the box came from, which would make it a conversion to itself.
            if (to.poNo.trimmed() == conv.value(QStringLiteral("C_PO_NO")).trimmed())
                return notSaved(QStringLiteral("스타일 선택"), QStringLiteral("변경 후 스타일번호와 선택된 스타일 번호가 동일합니다. "));
            if (to.poNo.trimmed() == conv.value(QStringLiteral("P_PO_NO")).trimmed())
                return {false, kSaveFail, QStringLiteral(" 같은 스타일로는 전환할 수 없습니다.  ")};
            // conversionPair words its missing data for a cancel, so that outcome is exchanged for
            // the save wording here. The refusal because of a later conversion has another title
            // and passes through unchanged.
            if (!conversionPair(db, c, &into, &outOf, &failure)) return failure.title == kCancelFail ? dataMissing(false) : failure;
            if (!stockUnder(db, c.barcode, targetOrder(conv), &stock)) return failedStatement(db);
            if (stock.isEmpty())
                return {false, QStringLiteral("재고 누락"),
                        QStringLiteral("수정하고자 하는 원사의 재고 데이터가 존재하지 않습니다. 관리자에게 문의 바랍니다.")};
            if (!sameWeight(conv, stock)) return weightDiffers(false);
            // The conversion record first: the old screens asked the clerk to save again when it
            // was not rewritten.
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_SYARN_CONV SET C_PO_NO = ?, C_COM_CODE = ?, C_YARN_CODE = ?, "
                                              "C_WS_SERL = ?, UP_DATE = GETDATE(), UP_SCODE = ? WHERE BARCODE = ? AND "
                                              "CHANGE_DATE = ?"),
                               {txt(to.poNo), txt(to.comCode), txt(to.yarnCode), db::wholeValue(to.wsSerl), txt(stamp.user),
                                txt(c.barcode), txt(c.changeDate)}))
                return {false, kSaveFail,
                        gsMsgNotSaved() + QStringLiteral(" 다시 저장하여 주시기바랍니다. ") + QLatin1Char('\n') + db.ErrorText()};
            // The weight comes from the plus row of the log, the amount that was booked on the
            // line, and the key from the same row. When no line has that key the run ends with the
            // missing-data message instead of creating a negative line, which is why addToLine is
            // called here and not bookLine.
            const double kg = into.value(QStringLiteral("BOX_KG")).toDouble();
            const LineKey old = lineOf(into, c.changeDate);
            bool failed = false;
            if (!addToLine(db, old, -1, -kg, &failed)) return failed ? failedStatement(db) : dataMissing(false);
            // The old receipt is noted for cleanUp, as this box may have been the last on its
            // line.
            touched.insert({old.iphaNo, old.date});
            QString receipt;
            if (!conversionReceipt(db, stamp, c.changeDate, to.comCode, to.poNo, target.smpNoFull, &receipt, &failure))
                return failure;
            // Lot, CG_CODE and BL_CODE are carried over from the old line, so the box changes
            // order but not its place in the books. The log row keeps its LOG_CNT, which leaves
            // the pair intact for a later modify or cancel; exactly one row has to be hit,
            // otherwise the run fails.
            if (!bookLine(db, stamp, {receipt, c.changeDate, to.yarnCode, to.wsSerl, old.lotNo, old.cgCode, old.blCode}, 1, kg,
                          to.bodyGubun, c.barcode)
                || !db.ExecuteSql(QStringLiteral("UPDATE MK_IPGO_LOG SET IPHA_NO = ?, PO_NO = ?, COM_CODE = ?, YARN_CODE = ?, "
                                                 "WS_SERL = ?, BODY_GUBUN = ? WHERE BARCODE = ? AND GUBUN = '4' AND LOG_CNT = ?"),
                                  {txt(receipt), txt(to.poNo), txt(to.comCode), txt(to.yarnCode), db::wholeValue(to.wsSerl),
                                   txt(to.bodyGubun), txt(c.barcode), db::wholeValue(into.value(QStringLiteral("LOG_CNT")))})
                || db.RowsAffected() != 1)
                return failedStatement(db);
        }
        if (!cleanUp(db, touched)) return failedStatement(db);
        return {true, {}, {}};
    });
}

// Takes a customer conversion back: the box comes off the target's line and returns to the
// source's, the log pair and the record are deleted, and the stock row gets its former receipt
// data again. When the list holds two conversions of one box, the later has to come first. The
// other way round, the earlier one meets its successor in conversionPair and the run is refused.
Outcome fnCustomerConvCancel(db::DbSession& db, const QList<ListedConv>& convs)
{
    if (convs.isEmpty()) return noConversion();
    // A statement that failed: the cancel's own sentence, the database's reason (when it gave
    // one) on the line after it.
    const auto statement = [&db] {
        const QString why = db.ErrorText();
        return Outcome{false, kCancelFail,
                       QStringLiteral(" 취소에 실패하였습니다. 다시 취소하여주시기바랍니다. ") + (why.isEmpty() ? QString() : QLatin1Char('\n') + why)};
    };
    return steps::inTransaction(db, [&]() -> Outcome {
        QSet<QPair<QString, QString>> touched;
        for (const ListedConv& c : convs) {
            Row conv, stock, into, outOf;
            Outcome failure;
            if (!listedRow(db, QStringLiteral("MK_SYARN_CONV"), c, &conv, &failure)) return failure;
            // The cancel rewrites both customers' transfer receipt lines of the conversion date:
            // a month closed for either keeps them.
            if (const QString closed = fnMonthsClosedRefusal(db, c.changeDate,
                                                             {conv.value(QStringLiteral("P_COM_CODE")),
                                                              conv.value(QStringLiteral("C_COM_CODE"))});
                !closed.isEmpty())
                return {false, kCancelFail, closed};
            if (!conversionPair(db, c, &into, &outOf, &failure)) return failure;
            if (!stockUnder(db, c.barcode, targetOrder(conv), &stock)) return statement();
            if (stock.isEmpty()) return stockMissing(true);
            if (!sameWeight(conv, stock)) return weightDiffers(true);
            const double kg = into.value(QStringLiteral("BOX_KG")).toDouble();
            // The two keys come from the two log rows: the plus row names the target's line, the
            // minus row the source's.
            const LineKey target = lineOf(into, c.changeDate), source = lineOf(outOf, c.changeDate);
            bool failed = false;
            // Both lines must exist already. The source line goes up because the conversion had
            // lowered it: -1 box and -22.5 kg become 0 and 0, and cleanUp then deletes the line.
            // If other boxes left by the same line, it stays with what remains of them.
            if (!addToLine(db, target, -1, -kg, &failed) || !addToLine(db, source, 1, kg, &failed))
                return failed ? statement() : dataMissing(true);
            touched.insert({target.iphaNo, target.date});
            touched.insert({source.iphaNo, source.date});
            // Exactly two log rows have to go, otherwise half a pair would be left behind. The
            // stock row then takes its receipt date and number from the conversion record and its
            // BODY_GUBUN from the minus row, which had copied it before the conversion. The record
            // goes last; its values are already in `conv` by then.
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN = '4' AND LOG_CNT IN (?, ?)"),
                               {txt(c.barcode), db::wholeValue(outOf.value(QStringLiteral("LOG_CNT"))),
                                db::wholeValue(into.value(QStringLiteral("LOG_CNT")))})
                || db.RowsAffected() != 2
                || !db.ExecuteSql(QStringLiteral("UPDATE MK_BLOCKSTATUS SET IPGO_DATE = ?, IPHA_NO = ?, BODY_GUBUN = ? WHERE BARCODE = ?"),
                                  {txt(conv.value(QStringLiteral("IPGO_DATE"))), txt(conv.value(QStringLiteral("P_IPHA_NO"))),
                                   db::Value(outOf.value(QStringLiteral("BODY_GUBUN")).toStdString()), txt(c.barcode)})
                || db.RowsAffected() != 1
                || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_SYARN_CONV WHERE BARCODE = ? AND CHANGE_DATE = ?"),
                                  {txt(c.barcode), txt(c.changeDate)}))
                return statement();
        }
        // Both receipts of each conversion were noted, as either may have lost its last line.
        if (!cleanUp(db, touched)) return statement();
        return {true, {}, {}};
    });
}

// Moves boxes between orders where one side is the own account. The change is written to
// MK_SCONVERSION_LOG and straight onto the stock row; receipts and MK_IPGO_LOG are not touched,
// and the box keeps its receipt date and number. The date is checked here because
// fnConvTargetCheck looks at the target alone.
Outcome fnInternalConvSave(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedBox>& boxes)
{
    if (stamp.date.trimmed().isEmpty())
        return notSaved(QStringLiteral("일자 누락"), QStringLiteral("일자가 입력되지 않았습니다. "));
    if (Outcome o = fnConvTargetCheck(target, true); !o.ok) return o;
    if (boxes.isEmpty()) return notSaved(QStringLiteral("원사 선택"), QStringLiteral("원사를 선택하지 않았습니다. "));
    const BoxOrder& to = target.order;
    return steps::inTransaction(db, [&]() -> Outcome {
        for (const ListedBox& box : boxes) {
            // It is enough that one side is kOwnAccount, the target or the box's present customer.
            // The test uses the listed customer, which the stock search below then confirms, since
            // it looks for the box under that same customer.
            if (to.comCode.trimmed() != kOwnAccount && box.order.comCode.trimmed() != kOwnAccount)
                return {false, kSaveFail, QStringLiteral(" 내부 스타일 전환에 해당되지 않습니다. \n") + gsMsgNotSaved()};
            Row stock;
            if (!stockUnder(db, box.barcode, {box.order.comCode, box.order.poNo, QString(), box.order.wsSerl, {}}, &stock))
                return failedStatement(db);
            if (stock.isEmpty()) return stockGone();
            if (Outcome o = steps::closedMonth(db, stamp.date, {stock.value(QStringLiteral("COM_CODE")), to.comCode}); !o.ok)
                return o;
            if (stock.value(QStringLiteral("PO_NO")).trimmed() == to.poNo.trimmed())
                return {false, kSaveFail, QStringLiteral(" 같은 스타일로는 전환할 수 없습니다.  ")};
            // The log row has to be written before the stock row changes: its SELECT takes the
            // before side from MK_BLOCKSTATUS, and after the update it would find the new order
            // there. P_BODY_GUBUN and IPGO_DATE are kept for fnInternalConvCancel to restore. The
            // row count belongs to the update, which must hit one box.
            if (!db.ExecuteSql(
                    QStringLiteral("INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, "
                                   "P_WS_SERL, C_PO_NO, C_COM_CODE, C_YARN_CODE, C_WS_SERL, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, "
                                   "LOT_NO, BRAND, IPGO_DATE, YARN_KG, JANSA_YN, SAMPLE_YN, P_BODY_GUBUN, INS_DATE, INS_SCODE) "
                                   "SELECT BARCODE, ?, PO_NO, COM_CODE, YARN_CODE, WS_SERL, ?, ?, ?, ?, CG_CODE, BL_CODE, IPGO_COM, "
                                   "PASS_COM, LOT_NO, BRAND, IPGO_DATE, YARN_KG, JANSA_YN, SMP_YN, BODY_GUBUN, GETDATE(), ? "
                                   "FROM MK_BLOCKSTATUS WHERE BARCODE = ?"),
                    {txt(stamp.date), txt(to.poNo), txt(to.comCode), txt(to.yarnCode), db::wholeValue(to.wsSerl), txt(stamp.user),
                     txt(box.barcode)})
                || !db.ExecuteSql(QStringLiteral("UPDATE MK_BLOCKSTATUS SET PO_NO = ?, COM_CODE = ?, YARN_CODE = ?, WS_SERL = ?, "
                                                 "BODY_GUBUN = ? WHERE BARCODE = ?"),
                                  {txt(to.poNo), txt(to.comCode), txt(to.yarnCode), db::wholeValue(to.wsSerl),
                                   db::Value(to.bodyGubun.trimmed().toStdString()), txt(box.barcode)})
                || db.RowsAffected() != 1)
                return failedStatement(db);
        }
        return {true, {}, {}};
    });
}

namespace {

// A listed internal conversion that may still be changed: stored as listed, the box in stock
// under its target, and no later conversion of the box (internal, or a customer one since).
bool latestInternal(db::DbSession& db, const ListedConv& c, Row* conv, Outcome* failure)
{
    if (!listedRow(db, QStringLiteral("MK_SCONVERSION_LOG"), c, conv, failure)) return false;
    Row stock, later;
    // The UNION looks in both places where a later conversion can stand, the internal log and the
    // '4' rows of the customer conversions; one row from either is enough.
    if (!stockUnder(db, c.barcode, targetOrder(*conv), &stock)
        || !steps::readRow(db,
                           QStringLiteral("SELECT BARCODE FROM MK_SCONVERSION_LOG WHERE BARCODE = ? AND CHANGE_DATE > ? UNION ALL "
                                          "SELECT BARCODE FROM MK_IPGO_LOG WHERE BARCODE = ? AND GUBUN = '4' AND IPGO_DATE > ?"),
                           {txt(c.barcode), txt(c.changeDate), txt(c.barcode), txt(c.changeDate)}, &later)) {
        *failure = failedStatement(db);
        return false;
    }
    // This answer comes before the one about missing stock on purpose. A box converted onward no
    // longer stands under this target, so `stock` may be empty as well, and the clerk would be
    // told that the stock is missing instead of which conversion to cancel first.
    if (!later.isEmpty()) {
        *failure = laterConversion(c);
        return false;
    }
    if (stock.isEmpty()) {
        *failure = stockMissing(false);
        return false;
    }
    return true;
}

} // namespace

// Gives an internal conversion a new date and a new target. The before side in the log stays, so a
// later cancel still leads back to the order the box came from.
Outcome fnInternalConvModify(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedConv>& convs)
{
    if (stamp.date.trimmed().isEmpty())
        return notSaved(QStringLiteral("일자 누락"), QStringLiteral("변경후 전환일자가 입력되지 않았습니다. "));
    if (Outcome o = fnConvTargetCheck(target, true, true); !o.ok) return o;
    if (convs.isEmpty()) return noConversion();
    const BoxOrder& to = target.order;
    return steps::inTransaction(db, [&]() -> Outcome {
        for (const ListedConv& c : convs) {
            Row conv;
            Outcome failure;
            if (!latestInternal(db, c, &conv, &failure)) return failure;
            // The conversion leaves its old date and customers for the new ones.
            const QStringList customers{conv.value(QStringLiteral("P_COM_CODE")), conv.value(QStringLiteral("C_COM_CODE")), to.comCode};
            if (Outcome o = steps::closedMonth(db, c.changeDate, customers); !o.ok) return o;
            if (Outcome o = steps::closedMonth(db, stamp.date, customers); !o.ok) return o;
            // The before side is read from the stored conversion, not from the stock row, which
            // already stands under the old target. The same goes for the next test: the new order
            // may not be the one the box came from, while the present target is accepted, so a
            // modify can change the date, yarn or serial alone.
            if (to.comCode.trimmed() != kOwnAccount && conv.value(QStringLiteral("P_COM_CODE")).trimmed() != kOwnAccount)
                return {false, kSaveFail, QStringLiteral(" 내부 스타일 전환에 해당되지 않습니다. \n") + gsMsgNotSaved()};
            if (conv.value(QStringLiteral("P_PO_NO")).trimmed() == to.poNo.trimmed())
                return {false, kSaveFail, QStringLiteral(" 같은 스타일로는 전환할 수 없습니다.  ")};
            // CHANGE_DATE is part of the key, so the listed date finds the row while the new one
            // is set. The stock row is then moved to the same target, which keeps it in step with
            // the log; latestInternal requires that agreement the next time.
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_SCONVERSION_LOG SET CHANGE_DATE = ?, C_PO_NO = ?, C_COM_CODE = ?, "
                                              "C_YARN_CODE = ?, C_WS_SERL = ? WHERE BARCODE = ? AND CHANGE_DATE = ?"),
                               {txt(stamp.date), txt(to.poNo), txt(to.comCode), txt(to.yarnCode), db::wholeValue(to.wsSerl),
                                txt(c.barcode), txt(c.changeDate)})
                || !db.ExecuteSql(QStringLiteral("UPDATE MK_BLOCKSTATUS SET PO_NO = ?, COM_CODE = ?, YARN_CODE = ?, WS_SERL = ?, "
                                                 "BODY_GUBUN = ? WHERE BARCODE = ?"),
                                  {txt(to.poNo), txt(to.comCode), txt(to.yarnCode), db::wholeValue(to.wsSerl),
                                   db::Value(to.bodyGubun.trimmed().toStdString()), txt(c.barcode)})
                || db.RowsAffected() != 1)
                return failedStatement(db);
        }
        return {true, {}, {}};
    });
}

// Puts the box back to the before side of its log row. Two internal conversions of one box can be
// cancelled in one run if the later is listed first: its log row is then deleted and the stock row
// stands under the earlier target when the earlier one is checked.
Outcome fnInternalConvCancel(db::DbSession& db, const QList<ListedConv>& convs)
{
    if (convs.isEmpty()) return noConversion();
    return steps::inTransaction(db, [&]() -> Outcome {
        for (const ListedConv& c : convs) {
            Row conv;
            Outcome failure;
            if (!latestInternal(db, c, &conv, &failure)) return failure;
            // The month of the conversion date must be open for both customers, the one the box
            // returns to and the one it leaves.
            if (Outcome o = steps::closedMonth(db, c.changeDate,
                                               {conv.value(QStringLiteral("P_COM_CODE")), conv.value(QStringLiteral("C_COM_CODE"))});
                !o.ok)
                return o;
            auto v = [&](const char* col) { return db::Value(conv.value(QLatin1String(col)).toStdString()); };
            // The log row can be deleted first because its values were read into `conv`
            // beforehand. The stock row gets back its receipt date, order, customer, yarn, serial
            // and BODY_GUBUN; the receipt number is left alone, as the internal save does not
            // change it.
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_SCONVERSION_LOG WHERE BARCODE = ? AND CHANGE_DATE = ?"),
                               {txt(c.barcode), txt(c.changeDate)})
                || !db.ExecuteSql(QStringLiteral("UPDATE MK_BLOCKSTATUS SET IPGO_DATE = ?, PO_NO = ?, COM_CODE = ?, YARN_CODE = ?, "
                                                 "WS_SERL = ?, BODY_GUBUN = ? WHERE BARCODE = ?"),
                                  {v("IPGO_DATE"), v("P_PO_NO"), v("P_COM_CODE"), v("P_YARN_CODE"),
                                   db::wholeValue(conv.value(QStringLiteral("P_WS_SERL"))), v("P_BODY_GUBUN"), txt(c.barcode)})
                || db.RowsAffected() != 1)
                return failedStatement(db);
        }
        return {true, {}, {}};
    });
}

} // namespace yarn
