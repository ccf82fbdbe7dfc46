/*
 * Saves, changes and deletes floor returns: a header row in MK_JANSA and, for a box, a content row
 * in MK_JANSA_CONTENT and an in-log row in MK_IPGO_LOG under the same barcode. A save refuses bad
 * input before it opens a transaction, then writes the header, finds the receipt of each line and
 * lets saveLine bring the stored boxes to the wanted count and weight. MK_BLOCKSTATUS is read but
 * not written here; a box with a row there counts as still in stock, and one without it blocks a
 * change or delete. The last functions build the SQL texts that show a return's lines and offer
 * blocks.
 */
#include "yarn/floor_returns/floor_return.h"
#include "app/language.h"
#include "data/code_references.h"
#include "data/dates.h"
#include "gridtools/number_text.h"

#include <cmath>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "yarn/box_numbers.h"
#include "yarn/store_steps.h"

namespace yarn {
namespace {

using Params = std::vector<db::Value>;
using steps::txt;

// Shared by the box changes and the delete, so a box that is out of stock is told the same way in
// both.
const QString kNoStockTitle = QStringLiteral("입고되지 않지 않은 원사");
const QString kNoStockText = QStringLiteral("자료를 변경할수 없습니다. 재고를 확인후 다시 저장하십시오.");

// A refusal carries no database text: the statements worked and the data forbids the step. Failed
// statements go through notSaved or notDeleted instead.
Outcome refusal(const QString& title, const QString& text) { return {false, title, text}; }
Outcome notSaved(db::DbSession& db)
{
    // The reason is read from the session, so this is called right where a statement failed,
    // before another one runs.
    return {false, QStringLiteral("저장 오류"), gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
}
// A statement of the delete the database refused: the delete's own words (a clerk who deleted is
// not told that something was not saved), the database's reason after them.
Outcome notDeleted(db::DbSession& db)
{
    return {false, QStringLiteral("자료삭제"), gsMsg(3) + QLatin1Char('\n') + db.ErrorText()};
}

// A weight or count the refusal has passed, read by the one strict reader.
double kgOf(const QString& s) { return fnStrictNumber(s, 2).value_or(0); }
// Text that cannot be read counts as 0 boxes. fnFloorReturnRefusal has refused such text on every
// line that is saved, so the 0 does not hide a typing error.
long long boxesOf(const QString& s) { return qint64(fnStrictNumber(s, 0).value_or(0)); }

// Reads the first column of the first row. False means the query failed; no row is a success with
// an empty value, and callers tell the two apart.
bool readText(db::DbSession& db, const QString& sql, const Params& p, QString* value)
{
    if (!db.OpenResult(sql, p)) return false;
    *value = db.EOF() ? QString() : db.GData(0).trimmed();
    // The result is closed before returning, so the caller can run its next statement on the same
    // session.
    db.MClose();
    return true;
}

// Everything a line's boxes are written with, read once per line.
struct LineWrite {
    // Both are references, so the header and the line must outlive this struct; fnSaveFloorReturn
    // builds it inside its line loop and drops it there.
    const FloorReturnHeader& h;
    const ReturnLine& l;
    // iphaNo is the receipt number found by receiptOf or, failing that, issuedReceiptOf. sunyum is
    // Y when the yarn code has a color and N otherwise.
    QString paperNo, iphaNo, sunyum;
    QString user;
};

// The content rows of the line's stored boxes of `flag` and weight `kg` (its block and issue line).
QString storedWhere(const QString& alias)
{
    // The alias is needed where the content rows are joined to MK_BLOCKSTATUS; the updates pass
    // none. The twelve placeholders stand in the order of storedParams, so a condition added here
    // needs its value at the same place there.
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return a + "PAPER_NO = ? AND " + a + "IPGO_DATE = ? AND " + a + "YI_PAPER_NO = ? AND " + a + "OUT_DATE = ? AND " + a
        + "YARN_CODE = ? AND " + a + "LOT_NO = ? AND ISNULL(" + a + "IPGO_COM, '') = ? AND " + a + "CG_CODE = ? AND " + a
        + "BL_CODE = ? AND ISNULL(" + a + "BRAND, '') = ? AND " + a + "JANSA_YN = ? AND " + a + "YARN_KG = ?";
}
Params storedParams(const QString& paperNo, const FloorReturnHeader& h, const ReturnLine& l, bool residual, double kg)
{
    // The flag and the weight are passed apart from the line, because the stored rows may still
    // carry other values than the line now asks for.
    return {txt(paperNo), txt(h.date), txt(l.yiPaperNo), txt(l.outDate), txt(l.yarnCode), txt(l.lotNo), txt(l.ipgoCom),
            txt(l.cgCode),  txt(l.blCode), txt(l.brand), txt(residual ? "Y" : "N"), db::Value(kg)};
}

// The line's receipt: the highest receipt number of the style's yarn, lot, supplier and worksheet.
bool receiptOf(db::DbSession& db, const FloorReturnHeader& h, const ReturnLine& l, QString* iphaNo)
{
    // MAX gives a row even when no receipt matches, so a missing receipt shows as an empty number
    // and not as a failure. The caller then tries issuedReceiptOf.
    QString sql = QStringLiteral(
        "SELECT MAX(L.IPHA_NO) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_NO = L.IPHA_NO AND H.IPHA_DATE = L.IPHA_DATE "
        "WHERE H.PO_NO = ? AND H.COM_CODE = ? AND ISNULL(H.SMP_NO, '') = ? AND ISNULL(L.BODY_GUBUN, '') = ? AND L.YARN_CODE = ? "
        "AND L.LOT_NO = ? AND L.IPGO_COM = ? AND L.WS_SERL = ?");
    Params p{txt(h.poNo), txt(h.comCode), txt(h.smpNo), txt(h.bodyGubun), txt(l.yarnCode), txt(l.lotNo), txt(l.ipgoCom), db::wholeValue(h.wsSerl)};
    // A line without a brand matches receipts of any brand; a brand narrows the search only when
    // the line has one. The same rule holds in issuedReceiptOf and baseBarcode.
    if (!l.brand.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND L.BRAND = ?");
        p.push_back(txt(l.brand));
    }
    return readText(db, sql, p, iphaNo);
}

// A box booked to another style since its receipt keeps its receipt number: the highest of the
// issue line's own boxes.
bool issuedReceiptOf(db::DbSession& db, const ReturnLine& l, QString* iphaNo)
{
    // Searches by the issue document and its yarn, not by style, which is why it still finds a box
    // whose receipt belongs to another style.
    QString sql = QStringLiteral(
        "SELECT MAX(IPHA_NO) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' AND PAPER_NO = ? AND CHULGO_DATE = ? AND YARN_CODE = ? "
        "AND LOT_NO = ? AND ISNULL(IPGO_COM, '') = ?");
    Params p{txt(l.yiPaperNo), txt(l.outDate), txt(l.yarnCode), txt(l.lotNo), txt(l.ipgoCom)};
    if (!l.brand.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND BRAND = ?");
        p.push_back(txt(l.brand));
    }
    return readText(db, sql, p, iphaNo);
}

// The barcode before the line's next box: the line's own highest of the date, else a new prefix.
Numbered baseBarcode(db::DbSession& db, const LineWrite& w)
{
    const FloorReturnHeader& h = w.h;
    const ReturnLine& l = w.l;
    // The values match what addBoxes writes to the in-log, including GUBUN '3', LOG_CNT 1 and the
    // fallback to the header's style and customer. If the two drift apart, a line no longer finds
    // its own series. Paper number, weight and flag are not compared, so boxes that differ only in
    // those share one series on the same date.
    QString sql = QStringLiteral(
        "SELECT MAX(BARCODE) FROM MK_IPGO_LOG WHERE GUBUN = '3' AND LOG_CNT = 1 AND CG_CODE = ? AND BL_CODE = ? AND IPHA_NO = ? "
        "AND PO_NO = ? AND COM_CODE = ? AND YARN_CODE = ? AND IPGO_COM = ? AND LOT_NO = ? AND IPGO_DATE = ? AND WS_SERL = ?");
    Params p{txt(l.cgCode), txt(l.blCode), txt(w.iphaNo), txt(l.poNo.trimmed().isEmpty() ? h.poNo : l.poNo),
             txt(l.comCode.trimmed().isEmpty() ? h.comCode : l.comCode), txt(l.yarnCode), txt(l.ipgoCom), txt(l.lotNo), txt(h.date),
             db::wholeValue(h.wsSerl)};
    if (!l.brand.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND BRAND = ?");
        p.push_back(txt(l.brand));
    }
    QString top;
    if (!readText(db, sql, p, &top)) return {{}, db.ErrorText()};
    if (!top.isEmpty()) return {top, {}};
    const Numbered prefix = fnNewBoxPrefix(db, h.date);
    if (!prefix.ok()) return prefix;
    // A new prefix gets serial 0000, a box that does not exist, so addBoxes can ask for the serial
    // after the base in both cases.
    return {prefix.value + QStringLiteral("-0000"), {}};
}

// Writes `count` new boxes of the line after its base barcode; "" or why not.
QString addBoxes(db::DbSession& db, const LineWrite& w, bool residual, double kg, long long count)
{
    // An empty text means success, so asking for no boxes succeeds without using up a barcode
    // prefix.
    if (count <= 0) return {};
    const Numbered base = baseBarcode(db, w);
    if (!base.ok()) return base.error;
    const Numbered next = fnNextBoxSerial(base.value);
    if (!next.ok()) return next.error;
    const int first = next.value.toInt();
    // The room for the whole count is checked before the first insert, so a series that is too
    // short is reported before a box of this call is written.
    if (const QString room = fnBoxSerialsRoom(first, int(count)); !room.isEmpty()) return room;
    const FloorReturnHeader& h = w.h;
    const ReturnLine& l = w.l;
    const QString flag = residual ? QStringLiteral("Y") : QStringLiteral("N");
    for (long long i = 0; i < count; ++i) {
        // The boxes keep the first 11 characters of the base and take consecutive serials: with
        // first 4 and count 2 they get serials 4 and 5.
        const QString barcode = fnBoxBarcode(base.value.left(11), first + int(i));
        // The content row ties the box to its return and to the issue document it left with. The
        // weight stands here and again in the in-log row, so a later change of weight has to reach
        // both tables.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, MACH_CODE, OUT_DATE, "
                                          "YARN_CODE, LOT_NO, IPGO_COM, PASS_COM, CG_CODE, BL_CODE, BRAND, YARN_KG, JANSA_YN, "
                                          "INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                           {txt(barcode), txt(w.paperNo), txt(h.date), txt(l.yiPaperNo), txt(h.machCode), txt(l.outDate),
                            txt(l.yarnCode), txt(l.lotNo), txt(l.ipgoCom), txt(l.passCom), txt(l.cgCode), txt(l.blCode),
                            txt(l.brand), db::Value(kg), txt(flag), txt(w.user)}))
            return db.ErrorText();
        // The in-log row holds the receipt, style and customer of the box. The line's own style
        // and customer win over the header's, as the yarn may belong to another style than the one
        // it was issued for.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                          "YARN_CODE, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, "
                                          "BODY_GUBUN, WS_SERL, INS_DATE, INS_SCODE) VALUES (?, '3', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                          "?, ?, ?, 'N', ?, ?, GETDATE(), ?)"),
                           {txt(barcode), txt(l.cgCode), txt(l.blCode), txt(w.iphaNo),
                            txt(l.poNo.trimmed().isEmpty() ? h.poNo : l.poNo), txt(l.comCode.trimmed().isEmpty() ? h.comCode : l.comCode),
                            txt(l.yarnCode), txt(flag), txt(w.sunyum), txt(l.ipgoCom), txt(l.passCom), txt(l.lotNo), txt(l.brand),
                            db::Value(kg), txt(h.date), db::Value(h.bodyGubun.toStdString()), db::wholeValue(h.wsSerl), txt(w.user)}))
            return db.ErrorText();
    }
    return {};
}

// Removes one box: its in-log rows, then its content row.
bool removeBox(db::DbSession& db, const QString& barcode)
{
    // The row count belongs to the second delete, the content row: a barcode whose content row is
    // already gone makes this false. The number of in-log rows deleted is not tested.
    return db.ExecuteSql(QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE BARCODE = ?"), {txt(barcode)})
        && db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA_CONTENT WHERE BARCODE = ?"), {txt(barcode)}) && db.RowsAffected() == 1;
}

// The line's stored boxes (`inStock`: only those still in stock), highest first.
bool storedBoxes(db::DbSession& db, const QString& paperNo, const FloorReturnHeader& h, const ReturnLine& l, bool residual,
                 double kg, bool inStock, QStringList* barcodes)
{
    barcodes->clear();
    // The join to MK_BLOCKSTATUS drops boxes that are out of stock. The descending order matters
    // to saveLine, which takes the boxes to remove from the front of the list and so gives up the
    // highest barcodes first.
    const QString sql = QStringLiteral("SELECT A.BARCODE FROM MK_JANSA_CONTENT A ")
        + (inStock ? QStringLiteral("JOIN MK_BLOCKSTATUS B ON B.BARCODE = A.BARCODE ") : QString()) + QStringLiteral("WHERE ")
        + storedWhere(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.BARCODE DESC");
    if (!db.OpenResult(sql, storedParams(paperNo, h, l, residual, kg))) return false;
    // The barcodes are copied out before the result is closed, so the caller can delete boxes
    // while it walks the list.
    for (; !db.EOF(); db.MoveNext()) *barcodes << db.GData(0);
    db.MClose();
    return true;
}

// Brings one line's stored boxes to what the line asks for: first the flag or weight of the boxes
// already there, then the count. With 5 stored, a wanted 7 adds 2 boxes and a wanted 3 removes 2.
// The stored count comes from the database, not from the screen.
Outcome saveLine(db::DbSession& db, const LineWrite& w, bool stored)
{
    const FloorReturnHeader& h = w.h;
    const ReturnLine& l = w.l;
    const double kg = kgOf(l.kg);
    const long long wanted = boxesOf(l.box);
    long long have = 0;
    // A line added to a stored return has no stored weight. It keeps have at 0 and its boxes are
    // written as new.
    if (stored && !l.storedKg.trimmed().isEmpty()) {
        // The boxes are looked up by the weight and flag they were stored with, because the rows
        // do not carry the new values yet.
        const double storedKg = kgOf(l.storedKg);
        QStringList all, held;
        if (!storedBoxes(db, w.paperNo, h, l, l.storedResidual, storedKg, false, &all)
            || !storedBoxes(db, w.paperNo, h, l, l.storedResidual, storedKg, true, &held))
            return notSaved(db);
        // have counts the stored boxes whether or not they are in stock, while held counts those
        // still in stock; the difference is what has left the block again.
        have = all.size();
        const bool reflag = l.storedResidual != l.residual;
        // Weights are compared in whole hundredths, so 12.5 and 12.50 are both 1250 and rounding
        // noise in a double does not pass for a change.
        if (reflag || std::llround(storedKg * 100) != std::llround(kg * 100)) {
            // A box that went back to a machine keeps what it was.
            if (held.size() != all.size()) return refusal(kNoStockTitle, kNoStockText);
            if (reflag) {
                // The flag is part of the box as it came in: the stored boxes go, the count comes in anew.
                for (const QString& b : all)
                    if (!removeBox(db, b)) return notSaved(db);
                // With have at 0 the step below adds the full wanted count under the new flag.
                have = 0;
            } else {
                // The new weight goes in front of the twelve key values, since the SET placeholder
                // comes before those of the WHERE. The key still holds the old weight.
                const Params p = storedParams(w.paperNo, h, l, l.storedResidual, storedKg);
                Params set{db::Value(kg)};
                set.insert(set.end(), p.begin(), p.end());
                // The in-log goes first: its subquery finds the boxes by their old weight in
                // MK_JANSA_CONTENT. Were the content rows changed first, the subquery would no
                // longer match them and the in-log would keep the old weight.
                if (!db.ExecuteSql(QStringLiteral("UPDATE MK_IPGO_LOG SET BOX_KG = ? WHERE GUBUN = '3' AND BARCODE IN "
                                                  "(SELECT BARCODE FROM MK_JANSA_CONTENT WHERE ")
                                       + storedWhere({}) + QStringLiteral(")"),
                                   set)
                    || !db.ExecuteSql(QStringLiteral("UPDATE MK_JANSA_CONTENT SET YARN_KG = ? WHERE ") + storedWhere({}), set))
                    return notSaved(db);
            }
        }
    }
    if (wanted > have) {
        if (const QString error = addBoxes(db, w, l.residual, kg, wanted - have); !error.isEmpty())
            return {false, QStringLiteral("저장 오류"), gsMsgNotSaved() + QLatin1Char('\n') + error};
    } else if (wanted < have) {
        // Boxes are left to remove only if the flag did not change, and by now they carry the new
        // weight, so the search uses the line's own flag and weight.
        QStringList held;
        if (!storedBoxes(db, w.paperNo, h, l, l.residual, kg, true, &held)) return notSaved(db);
        // Only boxes still in stock can be taken back. With 5 stored and 3 in stock, lowering to 3
        // removes 2, while lowering to 1 would need 4 and is refused. Earlier lines may have been
        // written by now, so the refusal must leave through the transaction as a failed outcome.
        if (held.size() < have - wanted) return refusal(kNoStockTitle, kNoStockText);
        for (long long i = 0; i < have - wanted; ++i)
            if (!removeBox(db, held[int(i)])) return notSaved(db);
    }
    return {true, {}, {}};
}

} // namespace

// The serial goes on from the highest paper number of the return date, but the leading digits come
// from today, and the two dates may differ. A highest number ending in 0012 gives today's digits
// followed by 0013. An empty result comes with the reason in error.
QString fnFloorReturnPaperNo(db::DbSession& db, const QString& date, const QString& today, QString* error)
{
    QString top;
    if (!readText(db, QStringLiteral("SELECT MAX(PAPER_NO) FROM MK_JANSA WHERE IPGO_DATE = ?"), {txt(date)}, &top)) {
        *error = db.ErrorText();
        return {};
    }
    const QString next = fnNextCode(top.right(4), 4);
    if (next.isEmpty()) {
        *error = fnWorkText({"%1 반입일자의 송장번호를 모두 사용하였습니다.", "Đã dùng hết số hóa đơn của ngày nhập lại %1."}).arg(date);
        return {};
    }
    error->clear();
    return QString(today).remove(QLatin1Char('/')) + next;
}

// Checks a return without writing anything, so it can run ahead of the transaction. Plain input is
// tested before the machine is looked up, and the first problem found is the one reported.
Outcome fnFloorReturnRefusal(db::DbSession& db, const FloorReturnHeader& h, const std::vector<ReturnLine>& lines, bool stored)
{
    const struct {
        // A reference into the header, good only during this call. The order of the rows decides
        // which missing value is named first.
        const QString& value;
        const char* title;
        const char* text;
    } required[] = {
        {h.date, "반입일누락", "반입일을 입력후 다시 저장하여 주십시오."},
        {h.poNo, "스타일 누락", "스타일 번호를 입력후 다시 저장하여 주십시오."},
        {h.comCode, "거래처 누락", "거래처를 입력후 다시 저장하여 주십시오."},
        {h.wsSerl, "원단명누락", "원단명이 선택되지 않았습니다. "},
        {h.nameNo, "콤보누락", "콤보를 선택후 다시 저장하여 주입시오."},
        {h.machCode, "호기누락", "호기를 입력 후 다시 저장하여 주십시오."},
    };
    for (const auto& r : required)
        if (r.value.trimmed().isEmpty()) return refusal(QString::fromUtf8(r.title), QString::fromUtf8(r.text));
    const QString inputTitle = QStringLiteral("입력값 오류");
    // The check against the issue date below compares the dates as text, which gives the order of
    // days only when both have the strict form.
    if (!data::fnIsStrictDate(h.date.trimmed()))
        return refusal(inputTitle, fnWorkText({"반입일이 올바른 날짜가 아닙니다: %1", "Ngày nhập lại không phải là ngày hợp lệ: %1"}).arg(h.date.trimmed()));
    // Both are written as whole numbers, so text that is no number has to be stopped here.
    for (const QString* n : {&h.wsSerl, &h.nameNo}) {
        bool ok = false;
        n->trimmed().toLongLong(&ok);
        if (!ok) return refusal(inputTitle, fnWorkText({"원단과 콤보 번호는 숫자여야 합니다: %1", "Số vải và số combo phải là số: %1"}).arg(n->trimmed()));
    }
    QString found;
    if (!readText(db, QStringLiteral("SELECT MACH_CODE FROM MK_MACHINE WHERE MACH_CODE = ?"), {txt(h.machCode)}, &found))
        return notSaved(db);
    if (found.isEmpty()) return refusal(inputTitle, fnWorkText({"등록되지 않은 호기입니다: %1", "Máy chưa được đăng ký: %1"}).arg(h.machCode.trimmed()));
    for (const ReturnLine& l : lines) {
        // A line without an issue document is an empty row. The box sum below and the save loop
        // skip it by the same test; if the tests differed, an unchecked line could be written.
        if (l.yiPaperNo.trimmed().isEmpty()) continue;
        // Yarn comes back from the floor after it went out to it, never before.
        if (const QString issued = l.outDate.trimmed(); data::fnIsStrictDate(issued) && h.date.trimmed() < issued)
            return refusal(fnWorkText({"반입일 오류", "Lỗi ngày trả lại"}),
                           fnWorkText({"반입일(%1)이 원사투입일(%2)보다 앞설 수 없습니다.",
                                       "Ngày trả lại (%1) không thể trước ngày xuất sợi (%2)."})
                               .arg(h.date.trimmed(), issued));
        // Zero is allowed: on a stored return it takes the line's boxes away. The weight must be
        // above 0 even then.
        const std::optional<double> count = fnStrictNumber(l.box, 0);
        if (!count || *count < 0) return refusal(inputTitle, fnWorkText({"BOX수는 0 이상의 정수여야 합니다: %1", "Số BOX phải là số nguyên từ 0 trở lên: %1"}).arg(l.box.trimmed()));
        const std::optional<double> kg = fnStrictNumber(l.kg, 2);
        if (!kg || !(*kg > 0))
            return refusal(inputTitle, fnWorkText({"BOX 중량은 0보다 큰 숫자여야 합니다: %1", "Trọng lượng BOX phải là số lớn hơn 0: %1"}).arg(l.kg.trimmed()));
    }
    // The paper number is half of the key that a change is written under; a new return gets its
    // number during the save.
    if (stored && h.paperNo.trimmed().isEmpty()) return refusal(QStringLiteral("저장 오류"), fnWorkText({"송장번호가 없습니다.", "Không có số hóa đơn."}));
    // A new return of no box would be an empty header.
    long long boxes = 0;
    for (const ReturnLine& l : lines)
        if (!l.yiPaperNo.trimmed().isEmpty()) boxes += boxesOf(l.box);
    // A stored return may go down to no boxes at all; its header then stays until the return is
    // deleted.
    if (!stored && boxes == 0) return refusal(inputTitle, fnWorkText({"반입할 BOX가 없습니다. BOX수를 입력하십시오.", "Không có BOX nào để nhập lại. Hãy nhập số BOX."}));
    return {true, {}, {}};
}

// The picture of a stored return that save and delete compare with what the caller read earlier,
// to notice a change made in between. The fixed order of the box rows keeps two readings of the
// same data alike.
std::vector<data::ImageQuery> fnFloorReturnImage(const QString& paperNo, const QString& date)
{
    const Params key{txt(paperNo), txt(date)};
    return {{QStringLiteral("SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, SMP_NO, BODY_GUBUN, REQ_MAN, GOT_MAN, NOTE, "
                            "UP_SCODE, UP_DATE FROM MK_JANSA WHERE PAPER_NO = ? AND IPGO_DATE = ?"),
             key},
            {QStringLiteral("SELECT BARCODE, YI_PAPER_NO, MACH_CODE, OUT_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, JANSA_YN, YARN_KG "
                            "FROM MK_JANSA_CONTENT WHERE PAPER_NO = ? AND IPGO_DATE = ? ORDER BY BARCODE"),
             key},
            // the boxes' weights as they came in, which a save of a new weight writes too
            {QStringLiteral("SELECT L.BARCODE, L.LOG_CNT, L.BOX_KG FROM MK_IPGO_LOG L JOIN MK_JANSA_CONTENT C ON C.BARCODE = L.BARCODE "
                            "WHERE C.PAPER_NO = ? AND C.IPGO_DATE = ? AND L.GUBUN = '3' ORDER BY L.BARCODE, L.LOG_CNT"),
             key}};
}

// A new return is numbered here; a stored one is changed under its paper number and date, which
// the update leaves as they are. paperNo may be null and is set only on success. read is used only
// for a stored return.
Outcome fnSaveFloorReturn(db::DbSession& db, const FloorReturnHeader& header, const std::vector<ReturnLine>& lines, bool stored,
                          const QString& today, const QString& user, QString* paperNo, const data::KeptImage& read)
{
    if (const Outcome r = fnFloorReturnRefusal(db, header, lines, stored); !r.ok) return r;
    // The transaction body fills this in for a new return, and it is handed to the caller after
    // the outcome is known.
    QString numbered = header.paperNo.trimmed();
    const Outcome outcome = steps::inTransaction(db, [&]() -> Outcome {
        const FloorReturnHeader& h = header;
        if (stored)
            if (const Outcome o = steps::unchangedSince(db, fnFloorReturnImage(numbered, h.date), read); !o.ok) return o;
        QString storedCustomer;
        // The customer may have been changed on the screen, so the month is tested for the stored
        // customer as well as the new one. For a new return the stored one stays empty.
        if (stored && !readText(db, QStringLiteral("SELECT COM_CODE FROM MK_JANSA WHERE PAPER_NO = ? AND IPGO_DATE = ?"),
                                {txt(numbered), txt(h.date)}, &storedCustomer))
            return notSaved(db);
        if (const Outcome o = steps::closedMonth(db, h.date, {h.comCode, storedCustomer}); !o.ok) return o;
        if (!stored) {
            QString error;
            numbered = fnFloorReturnPaperNo(db, h.date, today, &error);
            if (numbered.isEmpty()) return {false, QStringLiteral("번호 오류"), error};
            QString taken;
            // The highest number of the date was read in an earlier statement, so the new number
            // is looked up once more before the header is inserted.
            if (!readText(db, QStringLiteral("SELECT PAPER_NO FROM MK_JANSA WHERE PAPER_NO = ? AND IPGO_DATE = ?"),
                          {txt(numbered), txt(h.date)}, &taken))
                return notSaved(db);
            if (!taken.isEmpty())
                return refusal(QStringLiteral("저장 오류"), fnWorkText({"송장번호 %1 은(는) 이미 사용중입니다.", "Số hóa đơn %1 đã được sử dụng."}).arg(numbered));
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, "
                                              "REQ_MAN, GOT_MAN, NOTE, INS_DATE, INS_SCODE, SMP_NO, BODY_GUBUN) VALUES (?, ?, ?, ?, ?, ?, "
                                              "?, ?, ?, ?, GETDATE(), ?, ?, ?)"),
                               {txt(numbered), txt(h.date), txt(h.poNo), txt(h.comCode), db::wholeValue(h.wsSerl), db::wholeValue(h.nameNo),
                                txt(h.machCode), db::trimmedOrNull(h.reqMan), db::trimmedOrNull(h.gotMan), db::trimmedOrNull(h.note), txt(user),
                                txt(h.smpNo), txt(h.bodyGubun)}))
                return notSaved(db);
        } else {
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_JANSA SET PO_NO = ?, COM_CODE = ?, WS_SERL = ?, NAME_NO = ?, MACH_CODE = ?, "
                                              "SMP_NO = ?, BODY_GUBUN = ?, REQ_MAN = ?, GOT_MAN = ?, NOTE = ?, UP_DATE = GETDATE(), "
                                              "UP_SCODE = ? WHERE PAPER_NO = ? AND IPGO_DATE = ?"),
                               {txt(h.poNo), txt(h.comCode), db::wholeValue(h.wsSerl), db::wholeValue(h.nameNo), txt(h.machCode), txt(h.smpNo),
                                txt(h.bodyGubun), db::trimmedOrNull(h.reqMan), db::trimmedOrNull(h.gotMan), db::trimmedOrNull(h.note), txt(user),
                                txt(numbered), txt(h.date)}))
                return notSaved(db);
            // The count belongs to the header update, so it is tested before the next statement
            // runs. No row means that the return is no longer there.
            if (db.RowsAffected() != 1)
                return refusal(QStringLiteral("저장 오류"), fnWorkText({"저장된 반입 자료가 없습니다. 다시 조회하여 주십시오.", "Không có dữ liệu nhập lại đã lưu. Vui lòng tra cứu lại."}));
            // Every box of a return carries the return's machine.
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_JANSA_CONTENT SET MACH_CODE = ? WHERE PAPER_NO = ? AND IPGO_DATE = ?"),
                               {txt(h.machCode), txt(numbered), txt(h.date)}))
                return notSaved(db);
        }
        for (const ReturnLine& l : lines) {
            if (l.yiPaperNo.trimmed().isEmpty()) continue;
            LineWrite w{h, l, numbered, {}, {}, user};
            // The style's own receipts come first and the boxes of the issue line second. The line
            // is refused when neither gives a number, because the in-log row of a box is written
            // with one.
            if (!receiptOf(db, h, l, &w.iphaNo)) return notSaved(db);
            if (w.iphaNo.isEmpty() && !issuedReceiptOf(db, l, &w.iphaNo)) return notSaved(db);
            if (w.iphaNo.isEmpty()) return refusal(kNoStockTitle, QStringLiteral("입고된적이 없는 원사입니다. "));
            QString color;
            // The color is read through the yarns of the header's style. A yarn that is not listed
            // there gives no row, so an empty color and the mark N.
            if (!readText(db, QStringLiteral("SELECT ISNULL(Y.COLOR, '') FROM MK_SYARN S JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                                             "WHERE S.PO_NO = ? AND S.COM_CODE = ? AND S.YARN_CODE = ?"),
                          {txt(h.poNo), txt(h.comCode), txt(l.yarnCode)}, &color))
                return notSaved(db);
            w.sunyum = color.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
            // The first line that fails ends the save with its own message; the lines after it are
            // not tried.
            if (const Outcome o = saveLine(db, w, stored); !o.ok) return o;
        }
        return {true, gsMsgSavedTitle(), gsMsgSaved()};
    });
    if (outcome.ok && paperNo) *paperNo = numbered;
    return outcome;
}

// Reads only, so it can be asked before the clerk confirms; fnDeleteFloorReturn asks again inside
// its transaction, where the answer counts.
Outcome fnFloorReturnDeleteRefusal(db::DbSession& db, const QString& paperNo, const QString& date)
{
    const Params key{txt(paperNo), txt(date)};
    QString out;
    if (!readText(db, QStringLiteral("SELECT COUNT(*) FROM MK_JANSA WHERE PAPER_NO = ? AND IPGO_DATE = ?"), key, &out))
        return notDeleted(db);
    // Deleted already (the screen still shows it): its boxes are no longer in stock, and the
    // clerk is told so before being asked to delete what is gone.
    if (out.toLongLong() == 0) return refusal(kNoStockTitle, kNoStockText);
    // The month is tested for the customer in the stored header, as the caller passes only paper
    // number and date.
    if (!readText(db, QStringLiteral("SELECT COM_CODE FROM MK_JANSA WHERE PAPER_NO = ? AND IPGO_DATE = ?"), key, &out))
        return notDeleted(db);
    if (const Outcome o = steps::closedMonth(db, date, {out}); !o.ok) return o;
    // Counts the boxes without a row in MK_BLOCKSTATUS. One is enough to refuse: of 5 boxes with 1
    // out of stock the count is 1 and the whole return stays.
    if (!readText(db, QStringLiteral("SELECT COUNT(*) FROM MK_JANSA_CONTENT A WHERE A.PAPER_NO = ? AND A.IPGO_DATE = ? AND NOT "
                                     "EXISTS (SELECT 1 FROM MK_BLOCKSTATUS B WHERE B.BARCODE = A.BARCODE)"),
                  key, &out))
        return notDeleted(db);
    if (out.toLongLong() != 0) return refusal(kNoStockTitle, kNoStockText);
    return {true, {}, {}};
}

Outcome fnDeleteFloorReturn(db::DbSession& db, const QString& paperNo, const QString& date, const data::KeptImage& read)
{
    return steps::inTransaction(db, [&]() -> Outcome {
        const Params key{txt(paperNo), txt(date)};
        // The comparison comes before the other checks, so a return changed since it was read is
        // reported as such.
        if (const Outcome o = steps::unchangedSince(db, fnFloorReturnImage(paperNo, date), read); !o.ok) return o;
        if (const Outcome o = fnFloorReturnDeleteRefusal(db, paperNo, date); !o.ok) return o;
        // The content rows are the list of barcodes that the in-log delete works from, so they go
        // second. The header goes last, after the search for other documents that name it.
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE BARCODE IN (SELECT BARCODE FROM MK_JANSA_CONTENT WHERE "
                                          "PAPER_NO = ? AND IPGO_DATE = ?)"),
                           key)
            || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA_CONTENT WHERE PAPER_NO = ? AND IPGO_DATE = ?"), key))
            return notDeleted(db);
        // Its own boxes gone, nothing else may still name the return. A count that could not be
        // read is the delete failing, told as its other failures are, not as a refusal.
        QString unreadCount;
        const QString held = data::fnDocumentInUse(db, QStringLiteral("MK_JANSA"),
                                                   {{QStringLiteral("PAPER_NO"), data::SqlValue::quoted(paperNo.trimmed())},
                                                    {QStringLiteral("IPGO_DATE"), data::SqlValue::quoted(date.trimmed())}},
                                                   &unreadCount);
        if (!unreadCount.isEmpty()) return {false, QStringLiteral("자료삭제"), gsMsg(3) + QLatin1Char('\n') + unreadCount};
        if (!held.isEmpty()) return refusal(fnWorkText({"삭제불가", "Không xóa được"}), held);
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA WHERE PAPER_NO = ? AND IPGO_DATE = ?"), key))
            return notDeleted(db);
        // Leaving the transaction with success takes exactly one deleted header.
        if (db.RowsAffected() != 1) return refusal(QStringLiteral("자료삭제"), QStringLiteral("삭제할 자료가 없습니다."));
        return {true, QStringLiteral("자료삭제"), gsMsg(2)};
    });
}

namespace {
// The content rows of one return with their names; the issue line's boxes summed over its blocks.
const QString kContentFrom = QStringLiteral(
    "\n FROM MK_JANSA_CONTENT R"
    "\n JOIN MK_JANSA A1 ON A1.PAPER_NO = R.PAPER_NO AND A1.IPGO_DATE = R.IPGO_DATE"
    "\n LEFT JOIN MK_YARN_CODE A ON A.YARN_CODE = R.YARN_CODE"
    "\n LEFT JOIN TSL15 B ON B.CODE = R.IPGO_COM"
    "\n LEFT JOIN MK_BLOCK C ON C.CG_CODE = R.CG_CODE AND C.BL_CODE = R.BL_CODE"
    "\n LEFT JOIN (SELECT PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, ISNULL(BRAND, '') AS BRAND, "
    "ISNULL(IPGO_COM, '') AS IPGO_COM, SUM(BOX_CNT) AS BOX_CNT FROM MK_YI_CONTENT GROUP BY PAPER_NO, OUT_DATE, PO_NO, COM_CODE, "
    "MACH_CODE, YARN_CODE, LOT_NO, ISNULL(BRAND, ''), ISNULL(IPGO_COM, '')) D ON D.PAPER_NO = R.YI_PAPER_NO AND D.OUT_DATE = R.OUT_DATE "
    "AND D.PO_NO = A1.PO_NO AND D.COM_CODE = A1.COM_CODE AND D.MACH_CODE = R.MACH_CODE AND D.YARN_CODE = R.YARN_CODE "
    "AND D.LOT_NO = R.LOT_NO AND D.BRAND = ISNULL(R.BRAND, '') AND D.IPGO_COM = ISNULL(R.IPGO_COM, '')"
    "\n WHERE R.PAPER_NO = ? AND R.IPGO_DATE = ?");
// The leading columns of both line queries. Their order is the order of the result, so a column
// put in between moves those behind it in both.
const QString kLineFields = QStringLiteral(
    "R.YI_PAPER_NO, R.YARN_CODE, A.YARN_NAME, R.OUT_DATE, R.IPGO_COM, B.SNAME, R.BRAND, R.LOT_NO, D.BOX_CNT AS TUIP_BOX");
// Holds the plain columns of both line queries, since SQL Server refuses a selected column that is
// neither grouped nor aggregated. A column added to kLineFields has to be added here too.
const QString kLineGroup = QStringLiteral(
    "R.YI_PAPER_NO, R.YARN_CODE, A.YARN_NAME, R.OUT_DATE, R.IPGO_COM, B.SNAME, R.BRAND, R.LOT_NO, D.BOX_CNT, R.CG_CODE, R.BL_CODE, "
    "C.BL_NAME, R.JANSA_YN, A1.PO_NO, A1.COM_CODE, R.PASS_COM");
} // namespace

// Builds the condition that offers blocks by a part of their name, without those already used.
// Nothing typed leaves the pattern '%%', which matches any name that is not NULL. The NOT IN is
// left out when no name is used, because an empty list is no valid SQL.
QString fnReturnBlockWhere(const QString& typed, const QStringList& usedNames)
{
    QString where = QStringLiteral("RTRIM(BL_NAME) LIKE '%") + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%'");
    QStringList used;
    for (const QString& n : usedNames)
        if (!n.trimmed().isEmpty()) used << fnSqlStr(n.trimmed());
    if (!used.isEmpty()) where += QStringLiteral(" AND RTRIM(BL_NAME) NOT IN (") + used.join(QStringLiteral(", ")) + QLatin1Char(')');
    return where;
}

// One row for a line, block and residual flag, whatever its boxes weigh: 3 boxes of 12.00 and 2 of
// 10.50 give one row of 5 boxes and 57.00 kg. The parameters are the paper number, then the return
// date.
QString fnFloorReturnIssueLinesSql()
{
    return QStringLiteral("SELECT ") + kLineFields
        + QStringLiteral(", COUNT(R.YARN_KG) AS BOX_CNT, SUM(R.YARN_KG) AS YARN_KG, R.CG_CODE, R.BL_CODE, RTRIM(C.BL_NAME) AS CGBL_NAME, "
                         "CASE WHEN R.JANSA_YN = 'Y' THEN 1 ELSE 0 END AS JANSA_YN, A1.PO_NO, A1.COM_CODE, R.YARN_CODE AS YARN_CODE2, "
                         "R.PASS_COM")
        + kContentFrom + QStringLiteral("\n GROUP BY ") + kLineGroup + QStringLiteral("\n ORDER BY R.YI_PAPER_NO, R.YARN_CODE, R.LOT_NO, R.CG_CODE, R.BL_CODE");
}

// Groups by box weight too, so the 3 boxes of 12.00 and 2 of 10.50 become two rows. That fits
// saveLine, which finds stored boxes by one weight and one flag. The NEW and OLD columns start out
// equal, so a changed count or weight can be told from the stored one.
QString fnFloorReturnLinesSql()
{
    // The residual flag comes last, after the grid's columns, so that two lines alike but for it stay apart.
    return QStringLiteral("SELECT ") + kLineFields
        + QStringLiteral(", COUNT(R.YARN_KG) AS BOX_CNT, SUM(R.YARN_KG) AS YARN_KG, R.CG_CODE, R.BL_CODE, RTRIM(C.BL_NAME) AS CGBL_NAME, "
                         "COUNT(R.YARN_KG) AS NEW_CNT, R.YARN_KG AS NEW_KG, COUNT(R.YARN_KG) AS OLD_CNT, R.YARN_KG AS OLD_KG, "
                         "A1.PO_NO, A1.COM_CODE, R.YARN_CODE AS YARN_CODE2, R.PASS_COM, R.JANSA_YN")
        + kContentFrom + QStringLiteral("\n GROUP BY ") + kLineGroup + QStringLiteral(", R.YARN_KG")
        + QStringLiteral("\n ORDER BY R.YI_PAPER_NO, R.YARN_CODE, R.LOT_NO, R.CG_CODE, R.BL_CODE, R.YARN_KG");
}

} // namespace yarn
