/*
 * Checks and stores a machine's shift orders for a date, deletes them, and builds the SQL of the
 * order grid. In a save, the panel's texts stay texts through the checks and the caller's
 * questions; one transaction then turns them into order lines, hands them to fnSaveOrderLines and
 * rebuilds the MK_ROLL_ORDER row from what was stored. A delete reads each line back under lock,
 * tests it for issued yarn and produced rolls, removes it and recomputes the shift's work time.
 * Once a transaction is open, each failing exit rolls back before it fills the message. Bound
 * values are appended in the order of the SQL's question marks, so the text and the pushes must
 * change together.
 */
#include "production/orders/machine_order.h"

#include "app/language.h"
#include "masters/plant/machine_code.h"

#include <algorithm>
#include <cmath>

#include "app/messages.h"
#include "data/date_window.h"
#include "data/order_date.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "production/orders/order_lookups.h"
#include "production/orders/order_store.h"
#include "production/orders/work_time.h"
#include "production/schedule/schedule_count.h"

namespace production {

namespace {

// Stored data, not a caption: the style number is searched for this word, and the grid SQL spells
// the same word out again, so the two must stay equal.
const QString kSample = QStringLiteral("샘플");
// Counted in characters after trimming.
constexpr int kLotSize = 20;

// The pointer to member lets one loop check the same box of either shift; a new numeric box needs
// just a new row in kRanges.
struct Range {
    QString ShiftSettings::*field;
    const char* caption;
    double max;
    // The most decimals the box accepts; 0 also adds the whole-number hint to the refusal text.
    int decimals;
};

// The settings a panel holds and what each may be; an empty box is stored as NULL.
const Range kRanges[] = {
    {&ShiftSettings::rpm, "가동 RPM", 999.9, 1},      {&ShiftSettings::tgtRpm, "목표 RPM", 999.9, 1},
    {&ShiftSettings::unitCount, "절당COUNT", 1e9, 0}, {&ShiftSettings::rollKg, "절 중 량", 9999.99, 2},
    {&ShiftSettings::chgRate, "가  동  률", 100, 0},  {&ShiftSettings::workTime, "가동시간", 1440, 0},
};

// Anything other than "D" reads as the night shift, an empty or unknown letter included.
QString shiftCaption(const QString& shift)
{
    return shift == QLatin1String("D") ? fnWorkText({"주간", "Ca ngày"}) : fnWorkText({"야간", "Ca đêm"});
}

// Returns false in every case, so a check can fill the message and leave in one statement. A null
// message is allowed; the caller then learns only that the call failed.
bool refuse(OrderMessage* message, const QString& title, const QString& text, OrderMessage::Box box = OrderMessage::Box::Warning)
{
    if (message) *message = {title, text, false, box};
    return false;
}

// A whole number of the fabric's key, -1 when the text is none.
long long wholeKey(const QString& text)
{
    // toLongLong gives 0 for text it can't read, so without the flag an empty box would pass for
    // key 0. "12" gives 12, while "", "1.5" and "-3" give -1.
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    return ok && v >= 0 ? v : -1;
}

// Names a line in messages as date, machine, shift and serial, for instance machine M01, day
// shift, serial 3 ends in "M01 주간-3" on a Korean screen.
QString lineName(const QString& date, const QString& machine, const QString& shift, int serial)
{
    return QStringLiteral("%1 %2 %3-%4").arg(date, machine, shiftCaption(shift)).arg(serial);
}

} // namespace

// The style text decides, not the sample number; the result goes into the scope by which the lot's
// stock is counted.
bool MachineOrder::isSample() const { return styleNo.contains(kSample); }

// The value is written only on success, so a caller's variable keeps its old content when the text
// is refused.
bool fnSettingValue(const QString& text, double max, int decimals, double* value)
{
    bool ok = false;
    const double v = fnNumberValue(text.trimmed(), &ok);
    // Shifts the allowed decimals in front of the point, where a valid number is whole. With one
    // decimal, 12.5 becomes 125 and passes; 12.55 becomes 125.5 and is refused. The small
    // tolerance absorbs binary rounding, since most decimal fractions have no exact double.
    const double scaled = v * std::pow(10.0, decimals);
    if (!ok || v < 0 || v > max || std::fabs(scaled - std::round(scaled)) > 1e-6) return false;
    if (value) *value = v;
    return true;
}

// Also serves as the refusal text when the caller gave no callback to ask with.
QString fnLotQuestionText(const QString& lot)
{
    return QStringLiteral("현재 창고에 LOT_NO ") + lot + QStringLiteral("가 존재하지 않습니다.\n") + gsMsgSaveAsk();
}

QString fnMachineOrderGridSql(const QString& date, const QString& department, std::vector<db::Value>& params)
{
    // The date's values must enter params before the department: the date condition stands in the
    // join, ahead of the WHERE.
    const QString on = data::fnOrderDateBound(QStringLiteral("B.ORDER_DATE"), date, params);
    params.emplace_back(department.trimmed().toStdString());
    // The date is tested in the join's ON, not in the WHERE, so a machine without an order that
    // day keeps its row with null order columns. The bare 8 in the ORDER BY is the position of
    // WS_NAME in the select list; a column inserted before it would silently change the sort.
    return QStringLiteral(
        "SELECT A.FT_CODE, C.FT_NAME, A.MACH_CODE, A.MACH_NAME, I.STYLE_NO, B.COM_CODE, E.SNAME, "
        "CASE WHEN I.STYLE_NO = N'샘플' THEN J2.WS_NAME ELSE J.WS_NAME END AS WS_NAME, B.NAME_NO, "
        "CASE WHEN I.STYLE_NO = N'샘플' THEN I2.STYLE_NO ELSE LTRIM(RTRIM(CONVERT(CHAR(3), B.NAME_NO))) + ')' + F.GUBUN_NAME END "
        "AS GUBUN_NAME, B.ORD_SERL, B.DAY_GUBUN, CASE WHEN B.DAY_GUBUN = 'D' THEN N'주' WHEN B.DAY_GUBUN IS NULL THEN NULL "
        "ELSE N'야' END AS DN_NAME, B.WORK_TIME, B.TG_CODE, G.TG_NAME, B.LOT_NO, B.ORDER_DATE, H.EMP_KNAME, '0' AS CHK, B.PO_NO, "
        "B.WS_SERL, B.SMP_NO, B.BODY_GUBUN, ISNULL(B.UP_DATE, B.INS_DATE) "
        "FROM MK_MACHINE A LEFT JOIN MK_DAY_ORDER B ON B.MACH_CODE = A.MACH_CODE AND ") + on + QStringLiteral(
        " LEFT JOIN MK_JSTYLE I ON I.PO_NO = B.PO_NO AND I.COM_CODE = B.COM_CODE "
        "LEFT JOIN MK_WORKSHEET J ON J.PO_NO = B.PO_NO AND J.COM_CODE = B.COM_CODE AND J.WS_SERL = B.WS_SERL "
        "LEFT JOIN MK_FACTORY C ON C.FT_CODE = A.FT_CODE "
        "LEFT JOIN TSL15 E ON E.CODE = B.COM_CODE "
        "LEFT JOIN MK_WS_PATTERN F ON F.PO_NO = B.PO_NO AND F.COM_CODE = B.COM_CODE AND F.WS_SERL = B.WS_SERL "
        "AND F.NAME_NO = B.NAME_NO "
        "LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = J.TG_CODE "
        "LEFT JOIN TCFUSER H ON H.EMP_CODE = B.WORK_ID "
        "LEFT JOIN SMP_MAIN I2 ON I2.SMP_NO = B.SMP_NO "
        "LEFT JOIN SMP_REQ J2 ON J2.SMP_NO = B.SMP_NO AND J2.BODY_GUBUN = B.BODY_GUBUN AND J2.SERL = B.WS_SERL "
        "WHERE A.FT_CODE = ? AND A.USE_YN = 'Y' "
        "ORDER BY ") + fnMachineOrderSql(QStringLiteral("A.MACH_NAME"), QStringLiteral("A.FT_CODE, A.MACH_CODE")) + QStringLiteral(", B.DAY_GUBUN, B.COM_CODE, I.STYLE_NO, 8, B.NAME_NO, B.ORD_SERL, B.LOT_NO");
}

// Appends five values and leaves what params already holds, so the caller must first push the
// values of every question mark that stands before this condition.
QString fnOrderFabricBound(const QString& alias, const MachineOrder& order, std::vector<db::Value>& params)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    params.emplace_back(order.comCode.trimmed().toStdString());
    params.emplace_back(order.poNo.trimmed().toStdString());
    // A worksheet or combination that isn't a whole number is bound as -1, so it can't match a key
    // of zero or more.
    params.emplace_back(static_cast<std::int64_t>(wholeKey(order.wsSerl)));
    params.emplace_back(static_cast<std::int64_t>(wholeKey(order.nameNo)));
    params.emplace_back(order.smpNo.trimmed().toStdString());
    // A single arg call fills every %1, so each column gets the same alias prefix or none.
    return QStringLiteral("%1COM_CODE = ? AND %1PO_NO = ? AND %1WS_SERL = ? AND %1NAME_NO = ? AND ISNULL(%1SMP_NO, '') = ?").arg(a);
}

// Runs in three stages whose order matters: checks that write nothing, then the caller's
// questions, then the transaction. No answer is awaited while the transaction is open.
bool fnSaveMachineOrder(db::DbSession& db, const MachineOrder& order, OrderShifts shifts, const QString& user,
                        const OrderSaveOptions& options, int* daySerial, int* nightSerial, OrderMessage* message)
{
    // Cleared before the first check, so a refused save can't leave the serials of an earlier call
    // in the caller's variables.
    if (daySerial) *daySerial = 0;
    if (nightSerial) *nightSerial = 0;
    const QString title = QStringLiteral("자료에러");
    // Dashes become slashes before the check, and this one form is used for the rest of the save.
    const QString date = order.orderDate.trimmed().replace(QLatin1Char('-'), QLatin1Char('/'));
    if (!fnIsValidDate(date)) return refuse(message, title, fnWorkText({"작업일자가 날짜가 아닙니다.", "Ngày làm việc không phải là ngày hợp lệ."}));
    if (options.dateWindow && !fnCheckDateWindow(date, 7, 1, gsMsgSaveWord(), 1))
        return refuse(message, title, fnDateWindowRefusal(DateWindowAction::Save));

    // Ties a shift letter to its settings inside the caller's order, without a copy. The lot count
    // found before the questions is kept for the second look inside the transaction.
    struct Shift {
        QString letter;
        const ShiftSettings* settings;
        int lotCount = 0;
    };
    std::vector<Shift> saved;
    // Day goes in before night. The standing order below takes the front entry, so this order is
    // what makes the day's settings win in a both-shift save.
    if (shifts != OrderShifts::Night) saved.push_back({QStringLiteral("D"), &order.day});
    if (shifts != OrderShifts::Day) saved.push_back({QStringLiteral("N"), &order.night});

    // The worker first: the toolbar save names the day panel's texts for either shift.
    for (const Shift& s : saved) {
        // Depends on which save was pressed, not on the shift being checked: a both-shift save
        // with no night worker still shows the day panel's words.
        const bool nightPanel = shifts == OrderShifts::Night;
        if (s.settings->workId.trimmed().isEmpty() || !fnIsOrderWorker(db, s.settings->workId))
            return nightPanel ? refuse(message, QStringLiteral("작업자 누락"), QStringLiteral("작업자를 선택하십시오."), OrderMessage::Box::Plain)
                              : refuse(message, QStringLiteral("작업자누락"), QStringLiteral("작업자를 선택하십시오"), OrderMessage::Box::Plain);
    }
    // A second pass over the shifts, so a missing worker on the night side is reported before a
    // bad number on the day side.
    for (const Shift& s : saved) {
        // Only a single-shift save insists on the minutes; in a both-shift save an empty box
        // passes on as empty text.
        if (shifts != OrderShifts::Both && s.settings->workTime.trimmed().isEmpty())
            return refuse(message, QStringLiteral("가동시간 누락"), QStringLiteral("가동시간을 입력하십시오"), OrderMessage::Box::Plain);
        for (const Range& r : kRanges) {
            const QString text = (s.settings->*r.field).trimmed();
            if (text.isEmpty()) continue;
            // Checks without taking the value, because the text itself goes into the order line.
            // The refusal shows the range: RPM 400.55 is answered with "(0 ~ 999.9)", while the
            // count box leaves its upper end blank.
            if (!fnSettingValue(text, r.max, r.decimals))
                return refuse(message, title,
                              QStringLiteral("%1 %2: %3 (0 ~ %4%5)")
                                  .arg(shiftCaption(s.letter), QString::fromUtf8(r.caption), text,
                                       r.max >= 1e9 ? QStringLiteral("") : QString::number(r.max, 'f', r.decimals),
                                       r.decimals == 0 ? fnWorkText({", 정수", ", số nguyên"}) : QString()));
        }
        if (s.settings->lotNo.trimmed().size() > kLotSize)
            return refuse(message, title,
                          fnWorkText({"%1 LOT NO는 %2자까지입니다.", "%1: LOT NO tối đa %2 ký tự."}).arg(shiftCaption(s.letter)).arg(kLotSize));
    }

    // The order's key boxes after the shift's own boxes, as the clerk fills the screen from the
    // panel up, and before the lot question: a Yes that the save then refuses answers nothing.
    if (order.machCode.trimmed().isEmpty() || order.comCode.trimmed().isEmpty() || order.poNo.trimmed().isEmpty()
        || wholeKey(order.wsSerl) < 0 || wholeKey(order.nameNo) < 0)
        return refuse(message, title, gsMsg(28));

    // The lot question, before the transaction opens: no other workstation waits on an answer.
    LotScope scope{order.comCode, order.poNo, order.wsSerl, order.nameNo, order.isSample(), order.sampleFileNo};
    // By reference, because the count is written back into the entry and read again inside the
    // transaction.
    for (Shift& s : saved) {
        QString why;
        s.lotCount = fnLotStockCount(db, scope, s.settings->lotNo, &why);
        // A negative count means the stock could not be read, which must not be taken for an empty
        // stock and put to the user as a question.
        if (s.lotCount < 0) return refuse(message, gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + why, OrderMessage::Box::Plain);
        if (s.lotCount == 0) {
            if (!options.lotNotInStock) return refuse(message, QStringLiteral("LOT_NO 확인"), fnLotQuestionText(s.settings->lotNo.trimmed()));
            // An empty title and text tell the caller that the user said No, so there is nothing
            // to show.
            if (!options.lotNotInStock(s.settings->lotNo.trimmed())) return refuse(message, {}, {});
        }
    }

    if (options.confirm) {
        // One stored shift is enough to make it an update: day serial 3 with night serial 0 gives
        // true. It goes by the serials the panel holds, not by a fresh look at the table.
        const bool stored = std::any_of(saved.cbegin(), saved.cend(), [](const Shift& s) { return s.settings->ordSerl > 0; });
        if (!options.confirm(stored)) return refuse(message, {}, {});
    }

    QString why;
    // For use only after BeginTrans has succeeded; it rolls back and then reports, adding the
    // reason on a second line if there is one.
    auto failed = [&](const QString& reason) {
        db.RollbackTrans();
        return refuse(message, gsMsgSaveFailTitle(), gsMsgNotSaved() + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason), OrderMessage::Box::Plain);
    };
    // Refuses directly instead of through the helper, as no transaction was opened that could be
    // rolled back.
    if (!db.BeginTrans()) return refuse(message, gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText(), OrderMessage::Box::Plain);

    std::vector<OrderLine> lines;
    for (const Shift& s : saved) {
        // A lot in stock at the question and taken meanwhile is no longer what the user agreed to.
        if (s.lotCount > 0) {
            // Repeated only for lots that were in stock before. A lot the user accepted without
            // stock has count 0 and skips this, otherwise the Yes would be refused here.
            const int now = fnLotStockCount(db, scope, s.settings->lotNo, &why);
            if (now < 0) return failed(why);
            if (now == 0)
                return failed(QStringLiteral("LOT_NO ") + s.settings->lotNo.trimmed()
                              + QStringLiteral("는 창고재고가 존재하지 않습니다. "));
        }
        // The settings travel as typed; the date, machine and shift are in the cleaned form that
        // the lookups below use too.
        OrderLine l;
        l.orderDate = date;
        l.machCode = order.machCode.trimmed();
        l.dayGubun = s.letter;
        l.comCode = order.comCode;
        l.poNo = order.poNo;
        l.wsSerl = order.wsSerl;
        l.nameNo = order.nameNo;
        l.smpNo = order.smpNo;
        l.bodyGubun = order.bodyGubun;
        l.tgCode = order.tgCode;
        l.chimSu = order.chimSu;
        l.lotNo = s.settings->lotNo;
        l.workId = s.settings->workId;
        l.rpm = s.settings->rpm;
        l.tgtRpm = s.settings->tgtRpm;
        l.unitCount = s.settings->unitCount;
        l.rollKg = s.settings->rollKg;
        l.workTime = s.settings->workTime;
        l.chgRate = s.settings->chgRate;
        // The shift's line of this fabric, in either stored date form: the one under the shift's own
        // serial is updated; without one a new line. A line of the fabric under another serial is
        // one this panel did not read: refused, so that the machine never knits it twice that shift.
        std::vector<db::Value> p;
        const QString sql = QStringLiteral("SELECT ORD_SERL FROM MK_DAY_ORDER WHERE ")
            + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, p) + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ? AND ");
        // Machine and shift follow the date's values and precede the five fabric values, as the
        // question marks stand in the statement.
        p.emplace_back(l.machCode.toStdString());
        p.emplace_back(s.letter.toStdString());
        if (!db.OpenResult(sql + fnOrderFabricBound({}, order, p) + QStringLiteral(" ORDER BY ORD_SERL"), p))
            return failed(db.ErrorText());
        std::vector<int> stored;
        // The serials are collected and the result closed before the next statement runs on the
        // same session.
        for (; !db.EOF(); db.MoveNext()) stored.push_back(db.GData(0).toInt());
        db.MClose();
        const int own = s.settings->ordSerl;
        if (own > 0 && std::find(stored.begin(), stored.end(), own) != stored.end()) {
            l.ordSerl = own;
            // Goes along with the serial so that a save made elsewhere since the panel read the
            // line can be noticed.
            l.readStamp = s.settings->readStamp;
        } else if (!stored.empty()) {
            return failed(fnWorkText({"같은 원단의 작업지시가 이미 있습니다: %1.\n목록에서 불러와 저장하십시오.",
                                      "Đã có lệnh sản xuất của cùng loại vải: %1.\nHãy gọi lệnh đó từ danh sách rồi lưu."})
                              .arg(lineName(date, l.machCode, s.letter, stored.front())));
        }
        // Keeps the order of the saved shifts, so the front line and the front settings belong to
        // the same shift when the standing order is built.
        lines.push_back(l);
    }
    // Two extra results that sort the failure: a line index of 0 or more names the line changed
    // elsewhere, the flag marks a failed schedule count with its own wording, and anything else is
    // reported with the plain reason.
    bool listFailed = false;
    int changedLine = -1;
    if (!fnSaveOrderLines(db, lines, user, &why, &listFailed, &changedLine)) {
        // A line another workstation saved or deleted since the panel read it: the refusal the
        // delete gives, naming the line.
        if (changedLine >= 0) {
            // The index counts within the lines passed in, so it must be used against this same
            // vector.
            const OrderLine& l = lines[static_cast<std::size_t>(changedLine)];
            db.RollbackTrans();
            return refuse(message, gsMsgSaveFailTitle(), data::fnChangedElsewhereText() + QStringLiteral("\n(")
                                                             + lineName(date, l.machCode, l.dayGubun, l.ordSerl) + QStringLiteral(")"));
        }
        if (!listFailed) return failed(why);
        db.RollbackTrans();
        return refuse(message, {}, fnScheduleCountFailText(why), OrderMessage::Box::Plain);
    }

    // The standing order: the first saved shift's settings (the day's in a both-shift save) and serial,
    // ended when either saved shift's box is ticked; its targets as the work-time rule left them.
    const OrderLine& first = lines.front();
    // Worker and end mark come from the panel settings, while the production figures are read back
    // from the stored line.
    const ShiftSettings& settings = *saved.front().settings;
    bool ended = false;
    // With the day box empty and the night box ticked, the one standing order is still written as
    // ended.
    for (const Shift& s : saved) ended = ended || s.settings->ended;
    // The six values identify the standing order for the delete and are also the first six columns
    // of the insert, so their order serves both statements.
    std::vector<db::Value> key{first.machCode.toStdString(), order.poNo.trimmed().toStdString(),
                               order.comCode.trimmed().toStdString(), static_cast<std::int64_t>(wholeKey(order.wsSerl)),
                               static_cast<std::int64_t>(wholeKey(order.nameNo)), order.smpNo.trimmed().toStdString()};
    std::vector<db::Value> p;
    // Reads the row back instead of using the panel's texts, because saving may have changed the
    // figures. The positions count below: 0 order weight, 1 work time, 2 CHIM_SU, 3 RPM, 4 unit
    // count, 5 rate, 6 roll weight.
    const QString storedLine = QStringLiteral("SELECT ORDER_KG, WORK_TIME, CHIM_SU, RPM, UNITCOUNT, CHG_RATE, ROLL_KG FROM MK_DAY_ORDER WHERE ")
        + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, p)
        + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?");
    // Uses the serial as it stands after fnSaveOrderLines, since a new line has its number only
    // from then on.
    p.insert(p.end(), {first.machCode.toStdString(), first.dayGubun.toStdString(), static_cast<std::int64_t>(first.ordSerl)});
    if (!db.OpenLocked(storedLine, p))
        return failed(db.ErrorText());
    std::vector<db::Value> stored;
    for (int i = 0; i < 7; ++i) stored.push_back(db.Fields(i));
    db.MClose();
    // Delete and insert replace an update, so it makes no difference whether the machine already
    // had a standing order for the fabric. Both run in the transaction, so a failed insert brings
    // the old row back.
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_ROLL_ORDER WHERE MACH_CODE = ? AND PO_NO = ? AND COM_CODE = ? "
                                      "AND WS_SERL = ? AND NAME_NO = ? AND SMP_NO = ?"),
                       key))
        return failed(db.ErrorText());
    std::vector<db::Value> row = key;
    // The stored values are picked by position to suit the insert's column order, which differs
    // from the select's. An empty body code becomes NULL, and the user code is cut to 8
    // characters.
    row.insert(row.end(), {static_cast<std::int64_t>(first.ordSerl), stored[2], stored[3], stored[4],
                           settings.workId.trimmed().toStdString(), date.toStdString(), stored[0], stored[5], stored[6],
                           stored[1], std::string(ended ? "Y" : "N"),
                           order.bodyGubun.trimmed().isEmpty() ? db::Value{} : db::Value(order.bodyGubun.trimmed().toStdString()),
                           user.trimmed().left(8).toStdString()});
    // Nineteen bound values, six from the key and thirteen added above, and the server's clock for
    // the last column.
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_ROLL_ORDER (MACH_CODE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SMP_NO, SERL, "
                                      "CHIM_SU, RPM, UNITCOUNT, WORK_ID, ROLL_DATE, ORDER_KG, CHG_RATE, ROLL_KG, WORK_TIME, "
                                      "HIDE_YN, BODY_GUBUN, INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, ?, GETDATE())"),
                       row))
        return failed(db.ErrorText());
    if (!db.CommitTrans()) return failed(db.ErrorText());
    // Serials are handed out only after the commit, so the caller can't keep a number whose line
    // was rolled back.
    for (const OrderLine& l : lines) {
        if (l.dayGubun == QLatin1String("D") && daySerial) *daySerial = l.ordSerl;
        if (l.dayGubun == QLatin1String("N") && nightSerial) *nightSerial = l.ordSerl;
    }
    return true;
}

// All or nothing: a refusal on the last line also brings back the lines deleted before it in the
// same call.
bool fnDeleteMachineOrders(db::DbSession& db, const std::vector<OrderLineKey>& lines, OrderDeleteKind kind,
                           OrderMessage* message, const std::function<bool()>& confirm)
{
    // Starts as true when there is no callback, which also keeps the empty function from being
    // called further down.
    bool asked = !confirm;
    const QString notDeleted = gsMsg(3);
    // For statements that failed and lines already gone; the helper after it is for lines that
    // exist but may not be deleted, and names the line.
    auto failed = [&](const QString& reason) {
        db.RollbackTrans();
        return refuse(message, QStringLiteral("저장오류"), gsMsgNotSaved() + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason), OrderMessage::Box::Information);
    };
    auto refused = [&](const QString& sentence, const QString& line) {
        db.RollbackTrans();
        return refuse(message, QStringLiteral("저장오류"), sentence + notDeleted + QStringLiteral("\n(") + line + QStringLiteral(")"));
    };
    // All dates are checked before the transaction opens, so a bad date in the last line costs no
    // rollback.
    for (const OrderLineKey& k : lines)
        if (!fnIsValidDate(k.orderDate.trimmed().replace(QLatin1Char('-'), QLatin1Char('/'))))
            return refuse(message, QStringLiteral("자료에러"),
                          fnWorkText({"작업일자가 날짜가 아닙니다.", "Ngày làm việc không phải là ngày hợp lệ."}));
    if (!db.BeginTrans()) return refuse(message, QStringLiteral("저장오류"), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText(), OrderMessage::Box::Information);
    QString why;
    for (const OrderLineKey& k : lines) {
        const QString date = k.orderDate.trimmed().replace(QLatin1Char('-'), QLatin1Char('/'));
        const std::string machine = k.machCode.trimmed().toStdString();
        const std::string shift = k.dayGubun.trimmed().toStdString();
        const QString name = lineName(date, k.machCode.trimmed(), k.dayGubun.trimmed(), k.ordSerl);
        // An empty panel has serial 0: no check, no question and no delete, just the recompute at
        // the end of the loop.
        if (k.ordSerl > 0) {
            // The fabric as stored, not as a grid showed it.
            std::vector<db::Value> p;
            // This condition and its values are used again for the DELETE, so the row that was
            // locked and checked is the row that goes.
            const QString where = data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, p)
                + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?");
            p.insert(p.end(), {machine, shift, static_cast<std::int64_t>(k.ordSerl)});
            if (!db.OpenLocked(QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, ISNULL(UP_DATE, INS_DATE) "
                                              "FROM MK_DAY_ORDER WHERE ") + where, p))
                return failed(db.ErrorText());
            if (db.EOF()) return failed(fnWorkText({"작업지시(%1)는 이미 삭제되었습니다.", "Lệnh sản xuất (%1) đã bị xóa."}).arg(name));
            // Copied out before the result is closed, because the yarn check below needs the
            // fabric while other results are open.
            const QString com = db.GData(0), po = db.GData(1), ws = db.GData(2), nameNo = db.GData(3), smp = db.GData(4);
            const QString stamp = db.GData(5);
            db.MClose();
            // A line another workstation saved since it was read is not deleted over that save.
            if (k.readStamp && stamp.trimmed() != k.readStamp->trimmed()) {
                db.RollbackTrans();
                return refuse(message, gsMsgSaveFailTitle(), data::fnChangedElsewhereText() + QStringLiteral("\n(") + name + QStringLiteral(")"));
            }
            // Either sign of a sample skips the yarn check: the caller's flag or a sample number
            // in the stored line.
            if (!k.sample && smp.trimmed().isEmpty()) {
                std::vector<db::Value> y;
                const QString issued = QStringLiteral("SELECT COUNT(*) FROM MK_YI_CONTENT A INNER JOIN MK_INPUT_PAPER B "
                                                      "ON A.PAPER_NO = B.PAPER_NO AND A.OUT_DATE = B.OUT_DATE WHERE ")
                    + data::fnOrderDateBound(QStringLiteral("B.OUT_DATE"), date, y)
                    + QStringLiteral(" AND B.COM_CODE = ? AND B.PO_NO = ? AND B.WS_SERL = ? AND B.NAME_NO = ? AND A.MACH_CODE = ?");
                y.insert(y.end(), {com.trimmed().toStdString(), po.trimmed().toStdString(), ws.trimmed().toStdString(),
                                   static_cast<std::int64_t>(wholeKey(nameNo)), machine});
                if (!db.OpenResult(issued, y)) return failed(db.ErrorText());
                const int yarn = db.GData(0).toInt();
                db.MClose();
                bool needed = yarn > 0;
                if (needed && kind == OrderDeleteKind::Ticked) {
                    // Looks for other orders that could still use the issued yarn. The shift isn't
                    // part of the condition, so day and night lines of the fabric count together.
                    std::vector<db::Value> o;
                    const QString others = QStringLiteral("SELECT COUNT(*) FROM MK_DAY_ORDER WHERE ")
                        + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, o)
                        + QStringLiteral(" AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND NAME_NO = ? AND MACH_CODE = ?");
                    o.insert(o.end(), {com.trimmed().toStdString(), po.trimmed().toStdString(),
                                       static_cast<std::int64_t>(wholeKey(ws)), static_cast<std::int64_t>(wholeKey(nameNo)), machine});
                    if (!db.OpenResult(others, o)) return failed(db.ErrorText());
                    // The count includes the line itself, so 1 means it is the last. If day and
                    // night of one fabric are both ticked and yarn was issued, the day line counts
                    // 2 and is deleted, the night line then counts 1 and is refused, and the
                    // rollback restores both.
                    needed = db.GData(0).toInt() == 1;
                    db.MClose();
                }
                // The old screens' words, blanks and all: two after the sentence on the ticked lines' delete,
                // one on the delete of the orders shown.
                if (needed)
                    return refused(kind == OrderDeleteKind::Ticked ? QStringLiteral("삭제할 스케줄로 투입된 원사가 있습니다.  ")
                                                                   : QStringLiteral("삭제할 스케줄로 투입된 원사가 있습니다. "),
                                   name);
            }
            std::vector<db::Value> r;
            // Produced rolls are matched to the order by date, machine, shift and serial. This
            // check covers sample lines as well and makes no exception for remaining orders.
            const QString rolls = QStringLiteral("SELECT COUNT(*) FROM MK_DAYMAKE A INNER JOIN MK_DAY_ORDER B ON ")
                + data::fnOrderDateJoin(QStringLiteral("B.ORDER_DATE"), QStringLiteral("A.JOB_DATE"))
                + QStringLiteral(" AND A.MACH_CODE = B.MACH_CODE AND A.ORD_SERL = B.ORD_SERL AND A.DAY_GUBUN = B.DAY_GUBUN WHERE ")
                + data::fnOrderDateBound(QStringLiteral("B.ORDER_DATE"), date, r)
                + QStringLiteral(" AND B.DAY_GUBUN = ? AND B.ORD_SERL = ? AND B.MACH_CODE = ?");
            r.insert(r.end(), {shift, static_cast<std::int64_t>(k.ordSerl), machine});
            if (!db.OpenResult(rolls, r)) return failed(db.ErrorText());
            const int produced = db.GData(0).toInt();
            db.MClose();
            // Two blanks after it, but one on the day order of the delete of the orders shown.
            if (produced > 0)
                return refused(kind == OrderDeleteKind::Shown && k.dayGubun.trimmed() == QLatin1String("D")
                                   ? QStringLiteral("삭제할 스케줄로 생산된 원단이 있습니다. ")
                                   : QStringLiteral("삭제할 스케줄로 생산된 원단이 있습니다.  "),
                               name);
            if (!asked) {
                // Set before the answer, so a press with several lines asks once. The transaction
                // is already open here, so a No has to roll back.
                asked = true;
                if (!confirm()) {
                    db.RollbackTrans();
                    return refuse(message, {}, {});
                }
            }
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAY_ORDER WHERE ") + where, p)) return failed(db.ErrorText());
        }
        // Must follow the delete, so the shift is worked out from the lines that remain.
        if (!fnCalcWorkTime(db, date, k.machCode.trimmed(), k.dayGubun.trimmed(), &why)) return failed(why);
    }
    if (!db.CommitTrans()) return failed(db.ErrorText());
    return true;
}

} // namespace production
