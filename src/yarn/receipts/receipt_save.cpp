/*
 * Checks a yarn receipt as typed and writes it in one transaction: the header, its lines, and one
 * stock row for each box. fnIphaSave runs the refusals first, opens the transaction, takes a new
 * number if asked, then calls the header, line and box writers in turn and reads back the header's
 * stamp. The writers open no transaction themselves and report through a false return and an error
 * text, on which fnIphaSave rolls everything back. fnTruckFeeSave is a second, smaller transaction
 * for the header's fee fields alone. Both compare the stamp the screen read, where it has one, to
 * notice another user's change.
 */
#include "yarn/receipts/receipt_save.h"
#include "app/language.h"
#include "app/messages.h"
#include "db/value.h"
#include "gridtools/number_text.h"

#include <cmath>
#include <optional>
#include <QRegularExpression>

#include "db/connection.h"
#include "db/db_session.h"
#include "yarn/box_numbers.h"
#include "yarn/receipts/receipt_entry.h"

namespace yarn {
namespace {

const QString kSaveError = QStringLiteral("저장오류");

// A number bound as it stands, never NULL: a blank fee or count has been read as 0.
db::Value numberValue(double d) { return db::Value(d); }
// The cast names one exact type: std::int64_t is not the same type as long long on every platform.
db::Value whole(long long n) { return db::Value(std::int64_t(n)); }

// A whole number as typed (digits only); -1 when it is none.
long long wholeNumber(const QString& typed)
{
    // Nine digits at most, so the result also fits an int. "12" and " 12 " give 12, while "1,200",
    // "-3", "1.5" and a blank give -1.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const QString t = typed.trimmed();
    return digits.match(t).hasMatch() ? t.toLongLong() : -1;
}

// A number as typed, blank counting as 0 when `blankIsZero`; false when it is none.
// Weights, fees and counts keep two decimals.
bool decimalNumber(const QString& typed, bool blankIsZero, double* value)
{
    // The value is set to 0 here even when a blank is refused, so a caller has to look at the
    // return, not at the value, to tell a blank from a typed 0.
    if (typed.trimmed().isEmpty()) {
        *value = 0;
        return blankIsZero;
    }
    const std::optional<double> v = fnStrictNumber(typed, 2);
    *value = v.value_or(0);
    // Text that is no number also leaves 0 behind. The writers ignore this return, so the refusals
    // must have run before them, or a mistyped fee would be stored as 0.
    return v.has_value();
}

// Kilograms to the two decimals the columns keep.
double roundedKg(double kg) { return std::round(kg * 100.0) / 100.0; }

// One typed row in the form the writers use: codes trimmed, boxKg the weight of a single box and
// not of the row.
struct Row {
    QString cg, bl;
    long long boxes;
    double boxKg;
};

// The checked rows (fnReceiptRowsRefusal has passed).
std::vector<Row> parsedRows(const std::vector<ReceiptBlockRow>& rows)
{
    // Nothing is checked again here: on unchecked rows a bad count would come through as -1 and a
    // bad weight as 0. The line and box writers both parse through this function, so they work
    // from the same counts and rounded weights.
    std::vector<Row> out;
    for (const ReceiptBlockRow& r : rows) {
        double kg = 0;
        decimalNumber(r.boxKg, false, &kg);
        out.push_back({r.cgCode.trimmed(), r.blCode.trimmed(), wholeNumber(r.boxCount), roundedKg(kg)});
    }
    return out;
}

// Returns false in every case, so that a writer can fill the error and leave in one statement. The
// session's error text is taken at once, before a rollback or another statement runs on the
// session.
bool failed(db::DbSession& db, const QString& what, QString* error)
{
    *error = what + QStringLiteral(": ") + db.ErrorText();
    return false;
}

ReceiptOutcome refuse(const QString& title, const QString& text) { return {title, text}; }

QString headerChanged()
{
    return fnWorkText({"다른 사용자가 입고 헤더를 변경하였습니다. 다시 조회하십시오. ",
                       "Người dùng khác đã thay đổi phần đầu phiếu nhập. Vui lòng tra cứu lại. "});
}

// The narrowing of an update of the header to the one the screen read: none where it read none.
QString headerAsRead(const ReceiptHeader& h, std::vector<db::Value>* values)
{
    // The stamp is UP_DATE, or INS_DATE where UP_DATE is null. Without a stamp read, the update
    // goes by number and date alone.
    if (h.readStamp.trimmed().isEmpty()) return {};
    // The value is appended last because the condition is added at the end of the statement; the
    // caller must have put in all its other values before the call.
    values->push_back(db::trimmedValue(h.readStamp));
    return QStringLiteral(" AND ISNULL(UP_DATE, INS_DATE) = ?");
}

// The header's stamp as the save left it.
bool readHeaderStamp(db::DbSession& db, const ReceiptHeader& h, QString* stamp, QString* error)
{
    // Run after the writes and before the commit, so it sees the stamp this transaction has just
    // set. The expression is the one headerAsRead compares with, so the result can serve as the
    // readStamp of a later save. No row gives an empty stamp, not a failure.
    if (!db.OpenResult(QStringLiteral("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = ? AND IPHA_DATE = ?"),
                       {db::trimmedValue(h.iphaNo), db::trimmedValue(h.iphaDate)}))
        return failed(db, fnWorkText({"입고 헤더를 읽지 못하였습니다", "Không đọc được phần đầu phiếu nhập"}), error);
    *stamp = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    return true;
}

} // namespace

QString fnReceiptRowWhere(int row) { return fnWorkText({" (%1번째 행)", " (dòng %1)"}).arg(row); }

QString fnReceiptHeaderMissingText()
{
    return fnWorkText({"저장된 입고 헤더가 없습니다. 입고를 먼저 저장하십시오. ", "Chưa có phần đầu phiếu nhập đã lưu. Hãy lưu phiếu nhập trước. "});
}

// Goes through the rows in order and returns the first refusal, naming the row counted from 1. A
// default outcome means the rows passed; fnIphaSave relies on that before parsedRows is used.
ReceiptOutcome fnReceiptRowsRefusal(const std::vector<ReceiptBlockRow>& rows)
{

    if (rows.empty()) return refuse(QStringLiteral("BLOCK 누락"), fnWorkText({"저장할 블럭 행이 없습니다. ", "Không có dòng block nào để lưu. "}));
    long long total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReceiptBlockRow& r = rows[i];
        const QString where = fnReceiptRowWhere(int(i) + 1);
        if (r.cgCode.trimmed().isEmpty() || r.blCode.trimmed().isEmpty())
            return refuse(QStringLiteral("BLOCK 누락"), QStringLiteral("블럭정보가 입력되지 않아 저장되지 않습니다. ") + where);
        const long long boxes = wholeNumber(r.boxCount);
        if (boxes <= 0)
            return refuse(fnWorkText({"박스수 오류", "Lỗi số thùng"}), fnWorkText({"박스수는 1 이상의 정수로 입력하십시오. ", "Hãy nhập số thùng là số nguyên từ 1 trở lên. "}) + where);
        // Rounded before the comparison because the rounded weight is what gets stored: a weight
        // that comes to 0.00 is refused although the typed figure is above 0.
        double kg = 0;
        if (!decimalNumber(r.boxKg, false, &kg) || roundedKg(kg) <= 0)
            return refuse(fnWorkText({"중량 오류", "Lỗi trọng lượng"}), fnWorkText({"박스 중량은 0보다 큰 숫자로 입력하십시오. ", "Hãy nhập trọng lượng thùng là số lớn hơn 0. "}) + where);
        total += boxes;
        // Past this total the sum is high enough for the check below, and further rows are not
        // added. Rows of 6000 and 5000 boxes stop here with 11000.
        if (total > 9999) break;
    }
    // A single row may carry up to 999999999 boxes, so the total is capped at 1000000 before it is
    // narrowed to int. Any text that comes back is the refusal.
    if (const QString room = fnBoxSerialsRoom(1, int(std::min<long long>(total, 1000000))); !room.isEmpty())
        return refuse(fnWorkText({"박스수 오류", "Lỗi số thùng"}), room);
    return {};
}

// Empty text means the month is open for this customer. A query that fails also returns text, so a
// month whose state can't be read is treated as one that must not be written. No row found counts
// as open.
QString fnMonthClosedRefusal(db::DbSession& db, const QString& date, const QString& customer)
{
    // The customer is bound twice, as the row's key and as the last argument of the function that
    // turns the date into a month, so the month is worked out per customer.
    if (!db.OpenResult(QStringLiteral(" SELECT GUBN FROM MK_MAGAM_JUNG  WHERE COM_CODE = ? AND YYYYMM = DBO.MAGAM_YYYYMM(?, ?)"),
                       {db::trimmedValue(customer), db::trimmedValue(date), db::trimmedValue(customer)}))
        return fnWorkText({"마감 여부를 확인하지 못하였습니다: ", "Không kiểm tra được tình trạng chốt sổ: "}) + db.ErrorText();
    // The flag compares as the server compares text: blind to case and trailing blanks.
    const bool closed = !db.EOF() && db.GData(0).trimmed().toUpper() == QLatin1String("Y");
    db.MClose();
    return closed ? QStringLiteral("정산 마감된 자료 입니다. ") : QString();
}

QString fnMonthsClosedRefusal(db::DbSession& db, const QString& date, const QStringList& customers)
{
    // Customers already asked about, after trimming, so that each costs one query: "A01", " A01 "
    // and a blank lead to a single query for A01. The first customer with a refusal ends the
    // search.
    QStringList seen;
    for (const QString& c : customers) {
        const QString customer = c.trimmed();
        if (customer.isEmpty() || seen.contains(customer)) continue;
        seen << customer;
        if (const QString closed = fnMonthClosedRefusal(db, date.trimmed(), customer); !closed.isEmpty())
            return QStringLiteral("%1 %2: %3").arg(date.trimmed(), customer, closed);
    }
    return {};
}

// Adds the header or updates the one already stored under this number and date. It expects
// fnReceiptHeaderRefusal to have passed and a transaction to be open, since its caller undoes a
// half-done save by rolling back.
bool fnIphaMain_Save(db::DbSession& db, const ReceiptInput& in, QString* error)
{
    const ReceiptHeader& h = in.header;
    double fee = 0, count = 0;
    decimalNumber(h.truckFee, true, &fee);
    decimalNumber(h.rcpCnt, true, &count);
    if (!db.OpenResult(QStringLiteral("SELECT PO_NO, COM_CODE FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = ? AND IPHA_DATE = ?"),
                       {db::trimmedValue(h.iphaNo), db::trimmedValue(h.iphaDate)}))
        return failed(db, fnWorkText({"입고 헤더를 읽지 못하였습니다", "Không đọc được phần đầu phiếu nhập"}), error);
    const bool found = !db.EOF();
    const QString po = found ? db.GData(0).trimmed() : QString();
    const QString com = found ? db.GData(1).trimmed() : QString();
    db.MClose();
    // A stored header may take further yarn only for the same style number and customer. Without
    // this stop, the new lines and boxes would be hung on another customer's or style's receipt.
    if (found && (po != h.poNo.trimmed() || com != h.comCode.trimmed())) {
        *error = fnWorkText({"입고번호 %1은(는) %2에 다른 스타일(%3) 또는 거래처(%4)의 입고로 저장되어 있습니다.", "Số phiếu nhập %1 đã được lưu ngày %2 cho style (%3) hoặc khách hàng (%4) khác."})
                     .arg(h.iphaNo.trimmed(), h.iphaDate.trimmed(), po, com);
        return false;
    }
    // Only the fee fields, SMP_NO and the change marks are updated. The arrival and leaving times,
    // truck and paper number given with this save are not written to an existing header.
    if (found) {
        std::vector<db::Value> values{numberValue(fee), numberValue(count), db::trimmedOrNull(h.feeGubun), db::trimmedOrNull(h.taxGubun),
                                      db::trimmedOrNull(h.smpNo), db::trimmedValue(in.user), db::trimmedValue(h.iphaNo), db::trimmedValue(h.iphaDate)};
        const QString asRead = headerAsRead(h, &values);
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_YARN_IPHA_MAIN SET TRUCK_FEE = ?, RCP_CNT = ?, FEE_GUBUN = ?, TAX_GUBUN = ?, "
                                          "SMP_NO = ?, UP_DATE = GETDATE(), UP_SCODE = ? WHERE IPHA_NO = ? AND IPHA_DATE = ?")
                               + asRead,
                           values))
            return failed(db, fnWorkText({"입고 헤더를 고치지 못하였습니다", "Không sửa được phần đầu phiếu nhập"}), error);
        // The row was found a moment ago, so no match here means that its stamp is no longer the
        // one the screen read. The save stops instead of overwriting the other user's values.
        if (db.RowsAffected() != 1) {
            *error = headerChanged();
            return false;
        }
        return true;
    }
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, ARRIVAL_TIME, "
                                      "LEAVING_TIME, WORK_ID, START_TIME, END_TIME, TRUCK, TRUCK_NO, INS_DATE, INS_SCODE, "
                                      "CUST_PAPER_NO, TRUCK_FEE, FEE_GUBUN, RCP_CNT, TAX_GUBUN, SMP_NO) VALUES (?, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, GETDATE(), ?, ?, ?, ?, ?, ?, ?)"),
                       {db::trimmedValue(h.iphaNo), db::trimmedValue(h.poNo), db::trimmedValue(h.comCode), db::trimmedValue(h.iphaDate), db::trimmedOrNull(h.arrivalTime),
                        db::trimmedOrNull(h.leavingTime), db::trimmedOrNull(h.workId), db::trimmedOrNull(h.startTime), db::trimmedOrNull(h.endTime), db::trimmedOrNull(h.truck), db::trimmedOrNull(h.truckNo),
                        db::trimmedValue(in.user), db::trimmedOrNull(h.custPaperNo), numberValue(fee), db::trimmedOrNull(h.feeGubun), numberValue(count), db::trimmedOrNull(h.taxGubun),
                        db::trimmedOrNull(h.smpNo)}))
        return failed(db, fnWorkText({"입고 헤더를 저장하지 못하였습니다", "Không lưu được phần đầu phiếu nhập"}), error);
    return true;
}

// Adds each typed row to the line with the same seven key values, or inserts a new line. Two typed
// rows may share a key: the second then finds the line the first has just made. With 3 boxes of
// 22.68 and 2 boxes of 20, the line ends with 5 boxes and 68.04 + 40 = 108.04 kg.
bool fnIphaLines_Save(db::DbSession& db, const ReceiptInput& in, QString* error)
{
    const ReceiptHeader& h = in.header;
    const ReceiptYarn& y = in.yarn;
    const long long serl = wholeNumber(y.wsSerl);
    // The flag is Y when a colour name is given. fnIpgoLog_Insert works it out by the same rule,
    // and the two must stay alike for a new line and its boxes to agree.
    const QString sunyum = y.colorName.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
    const QString key = QStringLiteral("IPHA_NO = ? AND YARN_CODE = ? AND WS_SERL = ? AND LOT_NO = ? AND IPHA_DATE = ? "
                                       "AND CG_CODE = ? AND BL_CODE = ?");
    for (const Row& r : parsedRows(in.rows)) {
        // In the order of the question marks in the key text; a change to one needs the same
        // change in the other.
        const std::vector<db::Value> keys = {db::trimmedValue(h.iphaNo), db::trimmedValue(y.yarnCode), whole(serl), db::trimmedValue(y.lotNo),
                                             db::trimmedValue(h.iphaDate), db::trimmedValue(r.cg),      db::trimmedValue(r.bl)};
        const double rowKg = roundedKg(double(r.boxes) * r.boxKg);
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_YARN_IPHA WHERE ") + key, keys))
            return failed(db, fnWorkText({"입고 내역을 읽지 못하였습니다", "Không đọc được chi tiết phiếu nhập"}), error);
        const bool found = db.GData(0).toInt() > 0;
        db.MClose();
        if (found) {
            std::vector<db::Value> params = {numberValue(rowKg), whole(r.boxes), db::trimmedValue(in.user)};
            // The keys follow the three SET values, since the WHERE part stands last in the
            // statement. The line's brand, flags and companies stay as they were first stored.
            params.insert(params.end(), keys.begin(), keys.end());
            // Rounded as the sum is made: a plain addition can leave a stray last digit in a column
            // that holds no decimals of its own (22.68 three times adds up to 68.039999...).
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_YARN_IPHA SET YARN_KG = ROUND(YARN_KG + ?, 2), BOX_SUM = BOX_SUM + ?, "
                                              "UP_DATE = GETDATE(), UP_SCODE = ? WHERE ")
                                   + key,
                               params))
                return failed(db, fnWorkText({"입고 내역(%1-%2)을 더하지 못하였습니다", "Không thêm được chi tiết phiếu nhập (%1-%2)"}).arg(r.cg, r.bl), error);
            continue;
        }
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, YARN_CODE, WS_SERL, LOT_NO, IPGO_COM, PASS_COM, "
                                          "ORDER_GUBUN, YARN_KG, BOX_SUM, BRAND, IPHA_DATE, SUNYUM, INS_DATE, INS_SCODE, CG_CODE, "
                                          "BL_CODE, BODY_GUBUN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?, ?)"),
                           {db::trimmedValue(h.iphaNo), db::trimmedValue(y.yarnCode), whole(serl), db::trimmedValue(y.lotNo), db::trimmedOrNull(h.ipgoCom), db::trimmedOrNull(h.passCom),
                            db::trimmedOrNull(h.orderGubun), numberValue(rowKg), whole(r.boxes), db::trimmedValue(y.brand), db::trimmedValue(h.iphaDate), db::trimmedValue(sunyum),
                            db::trimmedValue(in.user), db::trimmedValue(r.cg), db::trimmedValue(r.bl), db::trimmedValue(y.bodyGubun)}))
            return failed(db, fnWorkText({"입고 내역(%1-%2)을 저장하지 못하였습니다", "Không lưu được chi tiết phiếu nhập (%1-%2)"}).arg(r.cg, r.bl), error);
    }
    return true;
}

// Writes one stock row for each box, numbered on from a prefix taken for the receipt date. It is
// called inside fnIphaSave's transaction, so boxes from earlier statements disappear too when a
// later one fails.
bool fnIpgoLog_Insert(db::DbSession& db, const ReceiptInput& in, QString* error)
{
    const ReceiptHeader& h = in.header;
    const ReceiptYarn& y = in.yarn;
    const Numbered prefix = fnNewBoxPrefix(db, h.iphaDate.trimmed());
    if (!prefix.ok()) {
        *error = prefix.error;
        return false;
    }
    const QString sunyum = y.colorName.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
    // Main work ("R") or sample work ("S"): the first of the work kinds is main work, as the screen's
    // work-kind list reads it (code "R" too, as before). Taken by the code "R" alone, every box of a
    // main-work receipt under the codes "001"/"002" went into the stock as a sample's.
    const QString kind = h.orderGubun.trimmed();
    // The test for a blank kind is needed because value(0) of an empty list is an empty string,
    // which would equal a blank kind and make it main work. A blank kind is stored as sample work.
    const bool mainWork = kind == QLatin1String("R") || (!kind.isEmpty() && fnReceiptWorkKinds(db).value(0) == kind);
    const QString smpYn = mainWork ? QStringLiteral("R") : QStringLiteral("S");
    // The boxes go many rows to a statement: one statement a box spent most of the save in the
    // statements' own round (and on a server opened a savepoint for each box). The statements
    // hold 64, 16, 4 or 1 rows, so that their few texts are translated once and kept, whatever
    // the number of boxes. A failed statement is run again a box at a time to name the box that
    // fails and why.
    const QString columns = QStringLiteral("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, "
                                           "COM_CODE, YARN_CODE, WS_SERL, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, "
                                           "BOX_KG, IPGO_DATE, HS_YN, SMP_YN, LONG_YN, WORK_ID, INS_DATE, INS_SCODE, BODY_GUBUN) VALUES ");
    // Nineteen question marks, matched by the nineteen values built for each box below. A full
    // statement of 64 rows thus binds 64 * 19 = 1216 values.
    const QString row = QStringLiteral("(?, '1', 1, ?, ?, ?, ?, ?, ?, ?, 'N', ?, ?, ?, ?, ?, ?, ?, 'N', ?, 'N', ?, GETDATE(), ?, ?)");
    // Each entry holds the barcode, kept for the error message, and the values of that box's row.
    std::vector<std::pair<QString, std::vector<db::Value>>> boxes;
    int counter = 0;
    // The counter runs on across the typed rows: 3 boxes and then 2 boxes get 1 to 3 and 4 to 5.
    // The braces evaluate from left to right, so ++counter has taken effect before the second
    // fnBoxBarcode reads it, and both texts are the same.
    for (const Row& r : parsedRows(in.rows)) {
        for (long long b = 0; b < r.boxes; ++b)
            boxes.push_back({fnBoxBarcode(prefix.value, ++counter),
                             {db::trimmedValue(fnBoxBarcode(prefix.value, counter)), db::trimmedValue(r.cg), db::trimmedValue(r.bl), db::trimmedValue(h.iphaNo), db::trimmedValue(h.poNo),
                              db::trimmedValue(h.comCode), db::trimmedValue(y.yarnCode), whole(wholeNumber(y.wsSerl)), db::trimmedValue(sunyum), db::trimmedOrNull(h.ipgoCom),
                              db::trimmedOrNull(h.passCom), db::trimmedOrNull(y.lotNo), db::trimmedOrNull(y.brand), numberValue(r.boxKg), db::trimmedOrNull(h.iphaDate), db::trimmedValue(smpYn),
                              db::trimmedOrNull(h.workId), db::trimmedValue(in.user), db::trimmedValue(y.bodyGubun)}});
    }
    // The size only shrinks, each time the boxes left are fewer than a full statement. For 150
    // boxes the statements hold 64, 64, 16, 4, 1 and 1 rows.
    for (std::size_t first = 0, size = 64; first < boxes.size(); first += size) {
        while (size > 1 && first + size > boxes.size()) size /= 4;
        const std::size_t last = first + size;
        QStringList rows;
        std::vector<db::Value> values;
        for (std::size_t i = first; i < last; ++i) {
            rows << row;
            values.insert(values.end(), boxes[i].second.begin(), boxes[i].second.end());
        }
        {
            // A refused statement of many boxes is answered box by box inside the same save.
            std::optional<db::Connection::MayFail> goesOn;
            // goesOn covers the joint statement alone: its block closes before the single
            // statements run. Without a connection object it stays empty and the statement runs
            // all the same.
            if (db.connection()) goesOn.emplace(*db.connection());
            if (db.ExecuteSql(columns + rows.join(QStringLiteral(", ")), values)) continue;
        }
        for (std::size_t i = first; i < last; ++i)
            if (!db.ExecuteSql(columns + row, boxes[i].second))
                return failed(db, fnWorkText({"박스 %1을(를) 입고하지 못하였습니다", "Không nhập kho được thùng %1"}).arg(boxes[i].first), error);
        // Reached when every box went in singly after the joint statement had failed. The result
        // is still a failure, named by the first box of the group, and the caller's rollback
        // removes these rows as well.
        return failed(db, fnWorkText({"박스 %1을(를) 입고하지 못하였습니다", "Không nhập kho được thùng %1"}).arg(boxes[first].first), error);
    }
    return true;
}

// Checks the header and yarn fields without writing, and returns the first refusal found. The
// closed month is looked up in the database; the other checks look at the typed values.
ReceiptOutcome fnReceiptHeaderRefusal(db::DbSession& db, const ReceiptInput& in)
{
    const ReceiptHeader& h = in.header;
    if (h.passCom.trimmed().isEmpty()) return refuse(QStringLiteral("방직처 누락"), QStringLiteral("방직처가 누락되었습니다. "));
    if (const QString closed = fnMonthClosedRefusal(db, h.iphaDate.trimmed(), h.comCode); !closed.isEmpty()) {
        ReceiptOutcome out = refuse(QStringLiteral("에러"), closed);
        out.plain = true;
        return out;
    }
    // A new receipt's number is checked in its place: eight digits taken by the save and the suffix.
    const QString number = in.newNumber ? QStringLiteral("00000000") + h.iphaNo : h.iphaNo;
    // For a new receipt h.iphaNo holds just the suffix, so the suffix has to be two characters
    // long: 8 + 2 = 10.
    if (number.size() != 10) return refuse(QStringLiteral("에러"), QStringLiteral("입고번호를 확인하세요. "));
    const struct {
        QString value, text, title;
    } fields[] = {
        {number, QStringLiteral("입고번호가 설정되지 않아 자료가 저장되지 않습니다. "), QStringLiteral("입고번호 누락")},
        {h.poNo, QStringLiteral("스타일 번호가 입력되지 않았습니다. 입력 후 다시 저장하십시오."), QStringLiteral("스타일번호 누락")},
        {h.comCode, QStringLiteral("거래처가 입력되지 않았습니다. 입력후 다시 저장하십시오."), QStringLiteral("거래처 정보 누락")},
        {h.ipgoCom, QStringLiteral("입고처가 입력되지 않았습니다. 입력후 다시 저장하십시오."), QStringLiteral("입고처 정보 누락")},
        {in.yarn.yarnCode, QStringLiteral("원사를 선택하지 않아 저장되지 않습니다. "), QStringLiteral("원사 정보 누락")},
        {in.yarn.lotNo, QStringLiteral("LOT_NO가 입력되지 않아 저장되지 않습니다. "), QStringLiteral("LOT_NO 누락")},
        {in.yarn.brand, QStringLiteral("BRAND가 입력되지 않아 저장되지 않습니다. "), QStringLiteral("BRAND 누락")},
    };
    // The order of the table decides which message appears when several fields are blank.
    for (const auto& f : fields)
        if (f.value.trimmed().isEmpty()) return refuse(f.title, f.text);
    // A blank or non-numeric value gives -1 and is refused, while 0 is accepted. The writers
    // convert the same text again without a check.
    if (wholeNumber(in.yarn.wsSerl) < 0)
        return refuse(QStringLiteral("원사 정보 누락"), fnWorkText({"원사의 작업지시 순번이 올바르지 않습니다. ", "Số thứ tự lệnh sản xuất của sợi không đúng. "}));
    return fnTruckFeeRefusal(h);
}

// Works on a copy of the input, because a new receipt's number is filled in on the way. All checks
// come before BeginTrans, so a refusal leaves nothing to roll back.
ReceiptOutcome fnIphaSave(db::DbSession& db, const ReceiptInput& given)
{
    ReceiptInput in = given;
    ReceiptHeader& h = in.header;
    if (const ReceiptOutcome header = fnReceiptHeaderRefusal(db, in); !header.ok()) return header;
    const QString suffix = h.iphaNo;
    // A stand-by number until the serial is read inside the transaction; it is replaced before any
    // writer runs.
    if (in.newNumber) h.iphaNo = QStringLiteral("00000000") + suffix;
    if (const ReceiptOutcome rows = fnReceiptRowsRefusal(in.rows); !rows.ok()) return rows;

    if (!db.BeginTrans()) return refuse(kSaveError, fnWorkText({"저장을 시작하지 못하였습니다: ", "Không bắt đầu lưu được: "}) + db.ErrorText());
    QString error;
    // The number is read inside the transaction, so it stays free until this receipt holds it; a
    // number read before would be the next one for every workstation saving at once.
    if (in.newNumber) {
        // h refers to the header inside the copy, so the number set here reaches all three
        // writers. With a failed serial, error is filled and the chain below starts no writer.
        const Numbered serial = fnNewIphaSerial(db, h.iphaDate.trimmed());
        if (serial.ok())
            h.iphaNo = serial.value + suffix;
        else
            error = serial.error;
    }
    QString stamp;
    // The order matters: the first failure skips the rest. The header goes first because it can
    // refuse a number held by another style or customer before lines or boxes are written, and the
    // stamp is read last, once the header has been written.
    if (!error.isEmpty() || !fnIphaMain_Save(db, in, &error) || !fnIphaLines_Save(db, in, &error)
        || !fnIpgoLog_Insert(db, in, &error) || !readHeaderStamp(db, h, &stamp, &error)) {
        db.RollbackTrans();
        return refuse(kSaveError, gsMsgNotSaved() + QStringLiteral(" ") + error);
    }
    if (!db.CommitTrans()) {
        // Taken before the rollback, which is a further call on the same session.
        const QString why = db.ErrorText();
        db.RollbackTrans();
        return refuse(kSaveError, gsMsgNotSaved() + QStringLiteral(" ") + why);
    }
    ReceiptOutcome done;
    // The caller learns the number here, as a new one exists only since the save.
    done.iphaNo = h.iphaNo;
    done.stamp = stamp;
    return done;
}

// Both fields may be blank and then count as 0. Each call to decimalNumber overwrites n, so every
// sign test belongs to the field parsed just before it.
ReceiptOutcome fnTruckFeeRefusal(const ReceiptHeader& h)
{
    double n = 0;
    if (!decimalNumber(h.truckFee, true, &n) || n < 0 || !decimalNumber(h.rcpCnt, true, &n) || n < 0)
        return refuse(fnWorkText({"운송료 오류", "Lỗi phí vận chuyển"}), fnWorkText({"운송료와 영수증개수는 0 이상의 숫자로 입력하십시오. ", "Hãy nhập phí vận chuyển và số biên nhận là số từ 0 trở lên. "}));
    return {};
}

// Changes the fee fields of a stored header in a transaction of its own. It inserts nothing: a
// header that is not there is refused with the text that asks for the receipt to be saved first.
ReceiptOutcome fnTruckFeeSave(db::DbSession& db, const ReceiptHeader& h, const QString& user)
{
    if (const ReceiptOutcome refused = fnTruckFeeRefusal(h); !refused.ok()) return refused;
    double fee = 0, count = 0;
    decimalNumber(h.truckFee, true, &fee);
    decimalNumber(h.rcpCnt, true, &count);
    if (!db.BeginTrans()) return refuse(kSaveError, fnWorkText({"저장을 시작하지 못하였습니다: ", "Không bắt đầu lưu được: "}) + db.ErrorText());
    std::vector<db::Value> values{numberValue(fee), numberValue(count), db::trimmedOrNull(h.feeGubun), db::trimmedOrNull(h.taxGubun),
                                  db::trimmedValue(user), db::trimmedValue(h.iphaNo), db::trimmedValue(h.iphaDate)};
    const QString asRead = headerAsRead(h, &values);
    const bool ran = db.ExecuteSql(QStringLiteral("UPDATE MK_YARN_IPHA_MAIN SET TRUCK_FEE = ?, RCP_CNT = ?, FEE_GUBUN = ?, "
                                                  "TAX_GUBUN = ?, UP_DATE = GETDATE(), UP_SCODE = ? WHERE IPHA_NO = ? AND IPHA_DATE = ?")
                                       + asRead,
                                   values);
    // Read straight after the update, before the SELECT below runs on the same session.
    const long long touched = ran ? db.RowsAffected() : 0;
    QString why;
    if (ran && touched != 1) {
        // no row: either the header is gone, or it is there but no longer as it was read
        bool there = false;
        if (db.OpenResult(QStringLiteral("SELECT 1 FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = ? AND IPHA_DATE = ?"),
                          {db::trimmedValue(h.iphaNo), db::trimmedValue(h.iphaDate)})) {
            there = !db.EOF();
            db.MClose();
        }
        why = there ? headerChanged() : fnReceiptHeaderMissingText();

    }
    ReceiptOutcome done;
    // The stamp is read only after an update that touched exactly one row. readHeaderStamp fills
    // why itself when it fails, so why is still empty inside this block only when the update could
    // not run, and the session's error text then explains it.
    if (!ran || !why.isEmpty() || !readHeaderStamp(db, h, &done.stamp, &why)) {
        if (why.isEmpty()) why = db.ErrorText();
        db.RollbackTrans();
        return refuse(kSaveError, fnWorkText({"운송료가 저장되지 않았습니다. ", "Phí vận chuyển chưa được lưu. "}) + why);
    }
    // A failed commit is reported as not saved, and done with its new stamp is dropped, so the
    // caller does not take over a stamp that was never stored.
    if (!db.CommitTrans()) {
        why = db.ErrorText();
        db.RollbackTrans();
        return refuse(kSaveError, fnWorkText({"운송료가 저장되지 않았습니다. ", "Phí vận chuyển chưa được lưu. "}) + why);
    }
    return done;
}

} // namespace yarn
