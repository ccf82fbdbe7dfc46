/*
 * Checks the edited rows of the roll grid and writes them as inserts, updates and deletes in one
 * transaction. planRows sorts the rows into kinds and parses their values without the database;
 * targetOf and lineHolds then settle which order line a row goes to and whether it carries the
 * expected fabric. fnCheckRolls stops there, while fnSaveRolls repeats those steps and goes on to
 * write. A stored roll is read again before it is changed, and its stamp and statuses are judged
 * on what the table holds then. The first failure rolls back the whole save.
 */
#include "production/rolls/roll_save.h"

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "app/language.h"
#include "data/date_window.h"
#include "data/order_date.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "platform/settings.h"
#include "production/rolls/roll_numbers.h"
#include "production/rolls/roll_rules.h"

namespace production {

namespace {

constexpr double kMaxWeight = 9999.99;
constexpr double kMaxRpm = 99999.9; // DECIMAL(6,1)
// Compared with the length after trimming, counted in QString characters, not bytes.
constexpr int kLotSize = 30, kWorkerSize = 8, kRoomSize = 4;


// The values of one written row, read and checked before the transaction.
struct Parsed {
    double weight = 0;
    double rpm = 0;
    // Tells an empty counter from a typed 0: an insert binds a default db::Value for an empty one,
    // an update writes 0.
    bool hasCount = false;
    long long count = 0;
};

// Equal to the hundredth, so 12.5 and 12.499999 both become 1250 and a rounding remainder is not
// taken for an edit.
bool same(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

// A new row has no number yet, so messages name it by its grid row.
QString rollName(const RollRow& r)
{
    return r.storedRollNum.trimmed().isEmpty()
        ? fnWorkText({"%1행 (새 단번)", "Dòng %1 (mã cuộn mới)"}).arg(r.row)
        : fnWorkText({"%1행 단번 %2", "Dòng %1 mã cuộn %2"}).arg(r.row).arg(r.storedRollNum.trimmed());
}

// The line of a refusal's box in the work language, for the save's message: the box holds the
// Korean line and, after a blank line, the Vietnamese one.
QString refusalLine(RollRefusal refusal)
{
    const QString box = fnRollRefusalText(refusal);
    const QString korean = box.section(QStringLiteral("\r\n"), 0, 0).trimmed();
    const QString vietnamese = box.section(QStringLiteral("\r\n\r\n"), 1).trimmed();
    // The defect refusal has no Vietnamese part, so its Korean line is shown in either language.
    return fnIsVietnamese(gsWorkGubn) && !vietnamese.isEmpty() ? vietnamese : korean;
}

// Stops at the first value that does not fit and words it in `why`; `p` may then be half filled
// and must not be used.
bool parseRow(const RollRow& r, Parsed* p, QString* why)
{
    // Zero is within this range, but a row with zero weight does not get here: fnRollRowComplete
    // counts it as missing.
    const auto weight = fnStrictNumber(r.weight, 2);
    if (!weight || *weight < 0 || *weight > kMaxWeight) {
        *why = fnWorkText({"중량 '%1'은(는) 0 ~ 9,999.99 사이의 숫자가 아닙니다.",
                           "Trọng lượng '%1' không phải là số từ 0 đến 9,999.99."}).arg(r.weight.trimmed());
        return false;
    }
    p->weight = *weight;
    // Two decimals are read so that "12.50" can pass: in hundredths it is 1250, which ends in 0.
    // "12.55" gives 1255 and is refused, as the column keeps one decimal.
    const auto rpm = fnStrictNumber(r.rpm, 2);
    if (!rpm || *rpm < 0 || *rpm > kMaxRpm || std::llround(*rpm * 100) % 10 != 0) {
        *why = fnWorkText({"RPM '%1'은(는) 맞는 숫자가 아닙니다 (소수 1자리).",
                           "RPM '%1' không phải là số hợp lệ (1 chữ số thập phân)."}).arg(r.rpm.trimmed());
        return false;
    }
    p->rpm = *rpm;
    // The counter may be left empty; a typed one must fit a signed 32-bit integer.
    if (!r.thisCount.trimmed().isEmpty()) {
        const auto count = fnStrictNumber(r.thisCount, 0);
        if (!count || *count < 0 || *count > 2147483647.0) {
            *why = fnWorkText({"COUNT '%1'은(는) 맞는 숫자가 아닙니다.", "COUNT '%1' không phải là số hợp lệ."}).arg(r.thisCount.trimmed());
            return false;
        }
        p->hasCount = true;
        p->count = std::llround(*count);
    }
    if (r.lotNo.trimmed().size() > kLotSize) {
        *why = fnWorkText({"LOT NO는 %1자까지입니다.", "LOT NO tối đa %1 ký tự."}).arg(kLotSize);
        return false;
    }
    if (r.workId.trimmed().size() > kWorkerSize) {
        *why = fnWorkText({"작업자 코드가 맞지 않습니다: ", "Mã công nhân không đúng: "}) + r.workId.trimmed();
        return false;
    }
    if (r.iptCode.trimmed().size() > kRoomSize) {
        *why = fnWorkText({"검단실 코드가 맞지 않습니다: ", "Mã phòng kiểm vải không đúng: "}) + r.iptCode.trimmed();
        return false;
    }
    const QString shift = r.dayGubun.trimmed();
    if (shift != QLatin1String("D") && shift != QLatin1String("N")) {
        *why = fnWorkText({"주/야 구분이 맞지 않습니다.", "Phân ca ngày/đêm không đúng."});
        return false;
    }
    return true;
}

// Gives -1 for text that is no whole number, so the callers' test for a serial of 0 or less
// catches empty and unreadable text alike.
long long serialOf(const QString& s)
{
    bool ok = false;
    const long long v = s.trimmed().toLongLong(&ok);
    return ok ? v : -1;
}

// Stands on both sides of the INSERT ... SELECT that archives a deleted roll, so the columns line
// up by themselves. A name added here must exist in both MK_DAYMAKE and MK_DAYMAKE_DEL.
const char* const kCopiedColumns =
    "JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, RPM, THIS_COUNT, WEIGHT, REAL_KG, BAD_KG, CUT_LEFT, "
    "CUT_RIGHT, CHIM_YD, ADD_KG, IPT_CODE, CUT_CNT, MANAGER, CONFIRM_STATUS, MODIFY_REQ, WEIGHT_STATUS, CHK_STATUS, "
    "MAKE_STATUS, CHULHA_STATUS, NOTE, LABEL_YN, EDI_CHK, EDI_SEND, ROLL_SEQ";

// The five values are bound in this order by `key` in fnSaveRolls. Serial and shift are those the
// roll was loaded with, even when the update changes them.
const char* const kKey = " WHERE ROLL_NUM = ? AND JOB_DATE = ? AND MACH_CODE = ? AND ORD_SERL = ? AND DAY_GUBUN = ?";

// Unreadable text is not missing: the row stays complete and parseRow refuses it with a message
// that quotes the text.
bool weightMissing(const RollRow& r)
{
    const QString weight = r.weight.trimmed();
    bool ok = false;
    const double w = fnNumberValue(weight, &ok);
    return weight.isEmpty() || (ok && w == 0);
}

QString shiftName(const QString& shift)
{
    return shift.trimmed() == QLatin1String("D") ? fnWorkText({"주간", "ca ngày"}) : fnWorkText({"야간", "ca đêm"});
}

// Two key texts of a line: equal as numbers when both are numbers (a SMALLINT read back as "1.0"),
// else as trimmed texts.
bool sameKey(const QString& a, const QString& b)
{
    // "1.0" and "1" are the same key, while an empty text and "0" differ because the empty one
    // does not parse.
    bool okA = false, okB = false;
    const double x = a.trimmed().toDouble(&okA), y = b.trimmed().toDouble(&okB);
    if (okA && okB) return x == y;
    return a.trimmed() == b.trimmed();
}

// Customer, order, worksheet, combination and sample number together identify the fabric; the
// serial is left out, as it is the place being looked up.
bool sameLine(const RollLine& a, const RollLine& b)
{
    return a.comCode.trimmed() == b.comCode.trimmed() && a.poNo.trimmed() == b.poNo.trimmed() && sameKey(a.wsSerl, b.wsSerl)
        && sameKey(a.nameNo, b.nameNo) && a.smpNo.trimmed() == b.smpNo.trimmed();
}

// Skip marks a row that is not written: unchanged, or changed but incomplete.
enum class Kind { Skip, Insert, Update, Delete };

// What a save does with each row and the values it writes; false with the first refusal.
struct Plan {
    // Both vectors run parallel to the rows by index; the parsed values of skipped and deleted
    // rows stay at their defaults.
    std::vector<Kind> kinds;
    std::vector<Parsed> parsed;
};

// The order line a row is written to, when that is not the line it was loaded on.
struct Target {
    // Set when the line has to be looked up by lineHolds before writing.
    bool check = false;
    QString shift;
    long long serial = 0;
    RollLine line;
};

// Runs before any transaction and without the database, so input errors are reported without a
// lock being taken. fnCheckRolls and fnSaveRolls both start here and therefore classify the rows
// alike.
bool planRows(const RollSaveInput& input, const std::vector<RollRow>& rows, Plan* plan, QString* why)
{
    const QString date = input.jobDate.trimmed();
    if (!fnIsValidDate(date)) {
        *why = fnRollDateRefusal(date);
        return false;
    }
    plan->kinds.assign(rows.size(), Kind::Skip);
    plan->parsed.assign(rows.size(), Parsed{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RollRow& r = rows[i];
        const QString state = r.state.trimmed();
        const bool stored = !r.storedRollNum.trimmed().isEmpty();
        Kind& kind = plan->kinds[i];
        // Deletion is tested ahead of completeness, so a stored roll can be removed even when its
        // fields have been emptied. An incomplete row is passed over without a message as long as
        // another row is written.
        if (state == QLatin1String("U") && r.deleteMark && stored)
            kind = Kind::Delete;
        else if (state == QLatin1String("I") && fnRollRowComplete(r))
            kind = Kind::Insert;
        else if (state == QLatin1String("U") && stored && fnRollRowComplete(r))
            kind = Kind::Update;
        if (kind == Kind::Insert || kind == Kind::Update) {
            QString reason;
            if (!parseRow(r, &plan->parsed[i], &reason)) {
                *why = rollName(r) + QStringLiteral(": ") + reason;
                return false;
            }
        }
        // Deletes are held to this too, because the serial is part of the key that finds the roll.
        if (kind != Kind::Skip && serialOf(r.ordSerl) <= 0) {
            *why = rollName(r) + fnWorkText({": 작업지시 번호가 없습니다.", ": không có số lệnh sản xuất."});
            return false;
        }
    }
    // The mark is looked for in the skipped rows as well, so a marked roll without a chosen order
    // line stops the save.
    const bool anyMove = std::any_of(rows.begin(), rows.end(), [](const RollRow& r) { return r.moveMark; });
    if (anyMove && serialOf(input.moveToSerl) <= 0) {
        *why = fnWorkText({"옮겨 갈 작업지시를 선택하십시오.", "Hãy chọn lệnh sản xuất để chuyển cuộn đến."});
        return false;
    }
    // Also true for an empty list, so a save with no rows is refused and not reported as a
    // success.
    if (std::all_of(plan->kinds.begin(), plan->kinds.end(), [](Kind k) { return k == Kind::Skip; })) {
        std::vector<RollRow> changed;
        for (const RollRow& r : rows)
            if (r.state.trimmed() == QLatin1String("I") || r.state.trimmed() == QLatin1String("U")) changed.push_back(r);
        *why = fnRollIncompleteText(changed);
        return false;
    }
    return true;
}

// Where the row will end up, by serial and shift, and the fabric expected there. Machine and date
// do not change in a move. For a delete `check` stays false, since no line is written to.
Target targetOf(const RollRow& r, Kind kind, const RollSaveInput& input)
{
    Target t;
    t.shift = r.dayGubun.trimmed();
    t.serial = serialOf(r.ordSerl);
    t.line = r.line;
    if (kind == Kind::Insert) {
        t.check = true;
    } else if (kind == Kind::Update) {
        // A mark pointing at the serial the roll already has is not a move. On a real move the
        // expected fabric becomes that of the chosen line, no longer that of the row.
        if (r.moveMark && serialOf(input.moveToSerl) != t.serial) {
            t.serial = serialOf(input.moveToSerl);
            t.line = input.moveToLine;
        }
        // A changed shift alone needs the look-up: a roll loaded on serial 3 of "D" and set to "N"
        // goes to serial 3 of the night shift, which may be another order.
        t.check = t.serial != serialOf(r.ordSerl) || t.shift != r.storedDayGubun.trimmed();
    }
    return t;
}

// True when the line of `target` on the machine and date exists and is the fabric the row names.
// False with `why`: the line missing, the other order it is, or the database's error.
bool lineHolds(db::DbSession& db, const QString& date, const QString& machine, const Target& target, const QString& name,
               QString* why)
{
    std::vector<db::Value> params;
    const QString where = data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), date, params);
    // Added after the date values, because the date condition opens the WHERE.
    params.insert(params.end(), {db::trimmedValue(machine), db::trimmedValue(target.shift), static_cast<std::int64_t>(target.serial)});
    // Style and customer are joined just to word the message; being left joins, they cannot make
    // an existing line look missing.
    if (!db.OpenResult(QStringLiteral("SELECT ISNULL(O.COM_CODE, ''), ISNULL(O.PO_NO, ''), O.WS_SERL, O.NAME_NO, ISNULL(O.SMP_NO, ''), "
                                      "ISNULL(C.SNAME, ''), ISNULL(Z.STYLE_NO, '') FROM MK_DAY_ORDER O "
                                      "LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = O.PO_NO AND Z.COM_CODE = O.COM_CODE "
                                      "LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE WHERE ")
                           + where + QStringLiteral(" AND O.MACH_CODE = ? AND O.DAY_GUBUN = ? AND O.ORD_SERL = ?"),
                       params)) {
        *why = db.ErrorText();
        return false;
    }
    // The key may match more than one line, and one with the right fabric is enough. If none has
    // it, `other` describes the first line read.
    bool found = false, holds = false;
    QString other;
    for (; !db.EOF() && !holds; db.MoveNext()) {
        // Filled by position, so the select list must follow the order of RollLine's fields.
        const RollLine line{db.GData(0), db.GData(1), db.GData(2), db.GData(3), db.GData(4)};
        holds = sameLine(line, target.line);
        if (!found)
            other = QStringLiteral("%1 [%2] %3").arg(db.GData(5).trimmed(), db.GData(6).trimmed(), db.GData(3).trimmed());
        found = true;
    }
    db.MClose();
    if (holds) return true;
    // The placeholders are numbered because the Vietnamese sentence puts the serial ahead of the
    // machine and shift.
    const QString line = fnWorkText({"%1 %2 작업지시(%3)", "lệnh sản xuất %3 của máy %1 %2"})
                             .arg(machine, shiftName(target.shift))
                             .arg(target.serial);
    *why = name + QStringLiteral(": ")
        + (found ? fnWorkText({"%1는 화면의 오더가 아닌 다른 오더(%2)입니다. 주/야와 작업지시를 확인하십시오.",
                               "%1 thuộc đơn hàng khác (%2), không phải đơn hàng trên màn hình. "
                               "Hãy kiểm tra ca ngày/đêm và lệnh sản xuất."})
                       .arg(line, other)
                 : fnWorkText({"%1가 없습니다.", "Không có %1."}).arg(line));
    return false;
}

} // namespace

// Weight, lot, RPM and inspection room are required; worker and counter are not. planRows inserts
// or updates a row just when this holds, so a new required field belongs here.
bool fnRollRowComplete(const RollRow& r)
{
    return !weightMissing(r) && !r.lotNo.trimmed().isEmpty() && !r.rpm.trimmed().isEmpty() && !r.iptCode.trimmed().isEmpty();
}

// Names the fields that are lacking across the changed rows taken together, not row by row.
QString fnRollIncompleteText(const std::vector<RollRow>& changedRows)
{
    // Each field the changed rows lack, with the particle its caption takes.
    struct Field {
        const char* caption;
        const char* particle;
        bool missing = false;
    } fields[] = {{"중량", "이"}, {"LOT NO", "가"}, {"RPM", "이"}, {"검단실", "이"}};
    for (const RollRow& r : changedRows) {
        // A stored roll marked for deletion may lack fields, so it adds nothing to the message.
        if (fnRollRowComplete(r) || (r.deleteMark && !r.storedRollNum.trimmed().isEmpty())) continue;
        fields[0].missing |= weightMissing(r);
        fields[1].missing |= r.lotNo.trimmed().isEmpty();
        fields[2].missing |= r.rpm.trimmed().isEmpty();
        fields[3].missing |= r.iptCode.trimmed().isEmpty();
    }
    QStringList named;
    // Ends as the particle of the last field named, the one the sentence attaches it to: RPM and
    // room missing give "RPM 또는 검단실이".
    const char* particle = "";
    for (const Field& f : fields)
        if (f.missing) {
            named << QString::fromUtf8(f.caption);
            particle = f.particle;
        }
    // With neither RPM nor room missing the fixed sentence is used, even when just one of weight
    // and lot is lacking or nothing was changed.
    if (named.isEmpty() || (!fields[2].missing && !fields[3].missing))
        return QStringLiteral("저장할 내용이 없거나 중량 또는 LOT NO가 입력되지 않았습니다.");
    return QStringLiteral("저장할 내용이 없거나 ") + named.join(QStringLiteral(" 또는 ")) + QString::fromUtf8(particle)
        + QStringLiteral(" 입력되지 않았습니다.");
}

// The setting is a comma-separated list. Empty entries are passed over, so an empty setting or a
// stray comma does not exempt a blank user; the comparison is case-sensitive.
bool fnRollDateExempt(const QString& user)
{
    const QStringList users = platform::Settings::text(QStringLiteral("production/rollDateExempt")).split(QLatin1Char(','));
    for (const QString& u : users)
        if (!u.trimmed().isEmpty() && u.trimmed() == user.trimmed()) return true;
    return false;
}

bool fnRollDateWindowOpen(const RollSaveInput& input)
{
    // For an exempt user the right-hand side is not evaluated, so no window message comes up.
    return fnRollDateExempt(input.user) || fnCheckDateWindow(input.jobDate.trimmed(), 1, 1, QStringLiteral("수정"));
}

// Writes nothing and looks at neither the date window nor the roll statuses, so a true result does
// not mean that fnSaveRolls will succeed.
bool fnCheckRolls(db::DbSession& db, const RollSaveInput& input, const std::vector<RollRow>& rows, QString* error)
{
    QString why;
    Plan plan;
    bool ok = planRows(input, rows, &plan, &why);
    // Once a row is refused the loop ends and `why` keeps that row's reason.
    for (std::size_t i = 0; ok && i < rows.size(); ++i) {
        const Target target = targetOf(rows[i], plan.kinds[i], input);
        if (target.check) ok = lineHolds(db, input.jobDate.trimmed(), rows[i].machCode.trimmed(), target, rollName(rows[i]), &why);
    }
    if (!ok && error) *error = why;
    return ok;
}

// On success `rollNum` of the inserted rows holds their new numbers. On false nothing is stored,
// and `error` may be empty when the date window refused.
bool fnSaveRolls(db::DbSession& db, const RollSaveInput& input, std::vector<RollRow>& rows, RollSaveResult* result,
                 QString* error)
{
    RollSaveResult counts;
    // Reset ahead of the checks, so an early refusal does not leave the counts of a previous save.
    if (result) *result = counts;
    auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString date = input.jobDate.trimmed();
    Plan plan;
    QString why;
    if (!planRows(input, rows, &plan, &why)) return refuse(why);
    const std::vector<Kind>& kinds = plan.kinds;
    const std::vector<Parsed>& parsed = plan.parsed;
    if (input.dateWindow && !fnRollDateWindowOpen(input)) return refuse(QString()); // the window's own message was shown

    // Used for failures after BeginTrans. The new roll numbers are cleared because the rollback
    // frees them and the next save may give them out again.
    auto failed = [&](const QString& why) {
        db.RollbackTrans();
        for (RollRow& r : rows) r.rollNum.clear();
        return refuse(why);
    };
    if (!db.BeginTrans()) return refuse(db.ErrorText());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RollRow& r = rows[i];
        const Parsed& p = parsed[i];
        const QString name = rollName(r);
        const QString machine = r.machCode.trimmed();
        if (kinds[i] == Kind::Skip) continue;

        // The line written to, read again inside the transaction.
        const Target target = targetOf(r, kinds[i], input);
        // The line may have been changed or removed since fnCheckRolls looked at it, so its
        // earlier answer is not relied on.
        if (target.check && !lineHolds(db, date, machine, target, name, &why)) return failed(why);
        if (kinds[i] == Kind::Insert) {
            // Rolls inserted earlier in this loop are already visible to the query, so two new
            // rows of one machine follow each other: after 04 come 05 and 06.
            r.rollNum = fnHandRollNumber(db, machine, date, &why);
            if (r.rollNum.isEmpty()) return failed(name + QStringLiteral(": ") + why);
            // The weight is bound twice, as WEIGHT and as REAL_KG, which start out equal.
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_DAYMAKE (ROLL_NUM, DAY_GUBUN, MACH_CODE, ORD_SERL, LOT_NO, RPM, "
                                              "THIS_COUNT, WEIGHT, REAL_KG, JOB_DATE, MANAGER, INS_DATE, INS_SCODE, IPT_CODE) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?)"),
                               {db::trimmedValue(r.rollNum), db::trimmedValue(r.dayGubun), db::trimmedValue(machine), static_cast<std::int64_t>(serialOf(r.ordSerl)),
                                db::trimmedValue(r.lotNo), p.rpm, p.hasCount ? db::Value(static_cast<std::int64_t>(p.count)) : db::Value{},
                                p.weight, p.weight, db::trimmedValue(date), db::trimmedOrNull(r.workId), db::trimmedValue(input.user), db::trimmedValue(r.iptCode)})
                || db.RowsAffected() != 1)
                return failed(name + QStringLiteral(": ") + db.ErrorText());
            ++counts.inserted;
            continue;
        }

        // A stored roll: read again by the key it was loaded with.
        const std::vector<db::Value> key{db::trimmedValue(r.storedRollNum), db::trimmedValue(date), db::trimmedValue(machine),
                                         static_cast<std::int64_t>(serialOf(r.ordSerl)), db::trimmedValue(r.storedDayGubun)};
        if (!db.OpenResult(QStringLiteral("SELECT WEIGHT, LOT_NO, RPM, THIS_COUNT, MANAGER, IPT_CODE, CHK_STATUS, NOTE, "
                                          "CHULHA_STATUS, BAD_KG, ISNULL(UP_DATE, INS_DATE) FROM MK_DAYMAKE")
                               + QLatin1String(kKey),
                           key))
            return failed(db.ErrorText());
        // A roll given another serial or shift elsewhere no longer matches the key, so it looks
        // the same as a deleted one.
        if (db.EOF()) return failed(name + fnWorkText({": 다른 곳에서 삭제되었거나 옮겨졌습니다.", ": đã bị xóa hoặc chuyển đi ở nơi khác."}));
        const double storedWeight = fnNumberValue(db.GData(0));
        const QString storedLot = db.GData(1).trimmed();
        const double storedRpm = fnNumberValue(db.GData(2));
        const long long storedCount = std::llround(fnNumberValue(db.GData(3)));
        const QString storedWorker = db.GData(4).trimmed();
        const QString storedRoom = db.GData(5).trimmed();
        // Judged on the values just read, not on those in the grid, which may be out of date.
        const RollStatus status = fnRollStatus(db.GData(6), db.GData(7), db.GData(8), db.GData(9));
        const QString stamp = db.GData(10).trimmed();
        db.MClose();
        // Compared as text, so `readStamp` must have been read as the same ISNULL(UP_DATE,
        // INS_DATE). A row without a stamp skips the comparison.
        if (!r.readStamp.trimmed().isEmpty() && stamp != r.readStamp.trimmed())
            return failed(name + fnWorkText({": 조회한 뒤 다른 곳에서 수정되었습니다. 다시 조회하십시오.",
                                                   ": đã bị sửa ở nơi khác sau khi tra cứu. Vui lòng tra cứu lại."}));

        // Lists what really differs from the stored roll, so an untouched field cannot cause a
        // refusal: a shipped roll with just its worker changed yields Worker alone and is let
        // through.
        std::vector<RollAction> actions;
        if (kinds[i] == Kind::Delete) {
            actions.push_back(RollAction::Delete);
        } else {
            if (!same(p.weight, storedWeight)) actions.push_back(RollAction::Weight);
            // An empty counter is compared as 0, the value the update would write for it.
            if (r.lotNo.trimmed() != storedLot || !same(p.rpm, storedRpm) || (p.hasCount ? p.count : 0) != storedCount)
                actions.push_back(RollAction::Typed);
            if (r.dayGubun.trimmed() != r.storedDayGubun.trimmed() || r.iptCode.trimmed() != storedRoom)
                actions.push_back(RollAction::Combo);
            if (r.workId.trimmed() != storedWorker) actions.push_back(RollAction::Worker);
            if (r.moveMark && serialOf(input.moveToSerl) != serialOf(r.ordSerl)) actions.push_back(RollAction::Move);
        }
        // The first refused action gives the message, in the order they were added: weight, typed
        // fields, shift or room, worker, move.
        for (RollAction a : actions)
            if (const RollRefusal refusal = fnRollRule(status, a); refusal != RollRefusal::None)
                return failed(name + QStringLiteral(": ") + refusalLine(refusal));

        if (kinds[i] == Kind::Delete) {
            // The copy has to come before the DELETE, since it selects from the row about to go.
            // Should the DELETE then fail, the rollback removes the copy as well.
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_DAYMAKE_DEL (") + QLatin1String(kCopiedColumns)
                                   + QStringLiteral(", IP, INS_DATE, INS_SCODE, UP_DATE, UP_SCODE) SELECT ")
                                   + QLatin1String(kCopiedColumns) + QStringLiteral(", ?, INS_DATE, INS_SCODE, GETDATE(), ? FROM MK_DAYMAKE")
                                   + QLatin1String(kKey),
                               [&] {
                                   // Address and user come first because their placeholders are in
                                   // the select list, ahead of the key in the WHERE.
                                   std::vector<db::Value> v{db::trimmedValue(input.ip), db::trimmedValue(input.user)};
                                   v.insert(v.end(), key.begin(), key.end());
                                   return v;
                               }())
                || db.RowsAffected() != 1) {
                // Lets the caller tell a failed deletion from other failures; `failed` leaves
                // `result` alone, so the flag survives.
                if (result) result->deleteFailed = true;
                return failed(name + fnWorkText({": 삭제 기록을 남기지 못하였습니다. ", ": không ghi được bản lưu của cuộn bị xóa. "}) + db.ErrorText());
            }
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAYMAKE") + QLatin1String(kKey), key) || db.RowsAffected() != 1) {
                if (result) result->deleteFailed = true;
                return failed(name + fnWorkText({": 삭제하지 못하였습니다. ", ": không xóa được. "}) + db.ErrorText());
            }
            ++counts.deleted;
            continue;
        }

        const long long serial = target.serial;
        // Grows in step with the SQL text: a column added to one needs its value at the same place
        // in the other.
        std::vector<db::Value> v{static_cast<std::int64_t>(serial), db::trimmedValue(r.dayGubun), p.weight};
        QString sql = QStringLiteral("UPDATE MK_DAYMAKE SET ORD_SERL = ?, DAY_GUBUN = ?, WEIGHT = ?, ");
        // REAL_KG follows the weight just when the weight was edited. With WEIGHT 20.5 and REAL_KG
        // 19.8, correcting the lot alone leaves 19.8 as it is.
        if (!same(p.weight, storedWeight)) {
            sql += QStringLiteral("REAL_KG = ?, ");
            v.emplace_back(p.weight);
        }
        sql += QStringLiteral("LOT_NO = ?, RPM = ?, THIS_COUNT = ?, MANAGER = ?, UP_DATE = GETDATE(), UP_SCODE = ?, IPT_CODE = ?")
            + QLatin1String(kKey);
        v.insert(v.end(), {db::trimmedValue(r.lotNo), p.rpm, static_cast<std::int64_t>(p.hasCount ? p.count : 0), db::trimmedOrNull(r.workId),
                           db::trimmedValue(input.user), db::trimmedValue(r.iptCode)});
        // The key's old serial and shift are bound last, for the WHERE; the new ones were bound
        // first, for the SET.
        v.insert(v.end(), key.begin(), key.end());
        if (!db.ExecuteSql(sql, v) || db.RowsAffected() != 1)
            return failed(name + fnWorkText({": 수정하지 못하였습니다. ", ": không sửa được. "}) + db.ErrorText());
        ++counts.updated;
    }
    if (!db.CommitTrans()) return failed(db.ErrorText());
    // Handed over after the commit, so the caller does not see counts of rows that were rolled
    // back.
    if (result) *result = counts;
    return true;
}

} // namespace production
