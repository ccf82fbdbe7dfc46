#include "production/rolls/roll_save.h"

#include <cmath>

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
constexpr int kLotSize = 30, kWorkerSize = 8, kRoomSize = 4;


// The values of one written row, read and checked before the transaction.
struct Parsed {
    double weight = 0;
    double rpm = 0;
    bool hasCount = false;
    long long count = 0;
};

bool same(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

QString rollName(const RollRow& r)
{
    return r.storedRollNum.trimmed().isEmpty() ? QStringLiteral("%1행 (새 단번)").arg(r.row)
                                               : QStringLiteral("%1행 단번 %2").arg(r.row).arg(r.storedRollNum.trimmed());
}

// The first line of a refusal's box, for the save's message.
QString refusalLine(RollRefusal refusal) { return fnRollRefusalText(refusal).section(QStringLiteral("\r\n"), 0, 0).trimmed(); }

bool parseRow(const RollRow& r, Parsed* p, QString* why)
{
    const auto weight = fnStrictNumber(r.weight, 2);
    if (!weight || *weight < 0 || *weight > kMaxWeight) {
        *why = QStringLiteral("중량 '%1'은(는) 0 ~ 9,999.99 사이의 숫자가 아닙니다.").arg(r.weight.trimmed());
        return false;
    }
    p->weight = *weight;
    const auto rpm = fnStrictNumber(r.rpm, 2);
    if (!rpm || *rpm < 0 || *rpm > kMaxRpm || std::llround(*rpm * 100) % 10 != 0) {
        *why = QStringLiteral("RPM '%1'은(는) 맞는 숫자가 아닙니다 (소수 1자리).").arg(r.rpm.trimmed());
        return false;
    }
    p->rpm = *rpm;
    if (!r.thisCount.trimmed().isEmpty()) {
        const auto count = fnStrictNumber(r.thisCount, 0);
        if (!count || *count < 0 || *count > 2147483647.0) {
            *why = QStringLiteral("COUNT '%1'은(는) 맞는 숫자가 아닙니다.").arg(r.thisCount.trimmed());
            return false;
        }
        p->hasCount = true;
        p->count = std::llround(*count);
    }
    if (r.lotNo.trimmed().size() > kLotSize) {
        *why = QStringLiteral("LOT NO는 %1자까지입니다.").arg(kLotSize);
        return false;
    }
    if (r.workId.trimmed().size() > kWorkerSize) {
        *why = QStringLiteral("작업자 코드가 맞지 않습니다: ") + r.workId.trimmed();
        return false;
    }
    if (r.iptCode.trimmed().size() > kRoomSize) {
        *why = QStringLiteral("검단실 코드가 맞지 않습니다: ") + r.iptCode.trimmed();
        return false;
    }
    const QString shift = r.dayGubun.trimmed();
    if (shift != QLatin1String("D") && shift != QLatin1String("N")) {
        *why = QStringLiteral("주/야 구분이 맞지 않습니다.");
        return false;
    }
    return true;
}

bool lineExists(db::DbSession& db, const QString& date, const QString& machine, const QString& shift, long long serial,
                bool* exists)
{
    std::vector<db::Value> params;
    const QString where = data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, params);
    params.insert(params.end(), {db::trimmedValue(machine), db::trimmedValue(shift), static_cast<std::int64_t>(serial)});
    if (!db.OpenResult(QStringLiteral("SELECT 1 FROM MK_DAY_ORDER WHERE ") + where
                           + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?"),
                       params))
        return false;
    *exists = !db.EOF();
    db.MClose();
    return true;
}

long long serialOf(const QString& s)
{
    bool ok = false;
    const long long v = s.trimmed().toLongLong(&ok);
    return ok ? v : -1;
}

const char* const kCopiedColumns =
    "JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, RPM, THIS_COUNT, WEIGHT, REAL_KG, BAD_KG, CUT_LEFT, "
    "CUT_RIGHT, CHIM_YD, ADD_KG, IPT_CODE, CUT_CNT, MANAGER, CONFIRM_STATUS, MODIFY_REQ, WEIGHT_STATUS, CHK_STATUS, "
    "MAKE_STATUS, CHULHA_STATUS, NOTE, LABEL_YN, EDI_CHK, EDI_SEND, ROLL_SEQ";

const char* const kKey = " WHERE ROLL_NUM = ? AND JOB_DATE = ? AND MACH_CODE = ? AND ORD_SERL = ? AND DAY_GUBUN = ?";

bool weightMissing(const RollRow& r)
{
    const QString weight = r.weight.trimmed();
    bool ok = false;
    const double w = fnNumberValue(weight, &ok);
    return weight.isEmpty() || (ok && w == 0);
}

} // namespace

bool fnRollRowComplete(const RollRow& r)
{
    return !weightMissing(r) && !r.lotNo.trimmed().isEmpty() && !r.rpm.trimmed().isEmpty() && !r.iptCode.trimmed().isEmpty();
}

QString fnRollIncompleteText(const std::vector<RollRow>& changedRows)
{
    // Each field the changed rows lack, with the particle its caption takes.
    struct Field {
        const char* caption;
        const char* particle;
        bool missing = false;
    } fields[] = {{"중량", "이"}, {"LOT NO", "가"}, {"RPM", "이"}, {"검단실", "이"}};
    for (const RollRow& r : changedRows) {
        if (fnRollRowComplete(r) || (r.deleteMark && !r.storedRollNum.trimmed().isEmpty())) continue;
        fields[0].missing |= weightMissing(r);
        fields[1].missing |= r.lotNo.trimmed().isEmpty();
        fields[2].missing |= r.rpm.trimmed().isEmpty();
        fields[3].missing |= r.iptCode.trimmed().isEmpty();
    }
    QStringList named;
    const char* particle = "";
    for (const Field& f : fields)
        if (f.missing) {
            named << QString::fromUtf8(f.caption);
            particle = f.particle;
        }
    if (named.isEmpty() || (!fields[2].missing && !fields[3].missing))
        return QStringLiteral("저장할 내용이 없거나 중량 또는 LOT NO가 입력되지 않았습니다.");
    return QStringLiteral("저장할 내용이 없거나 ") + named.join(QStringLiteral(" 또는 ")) + QString::fromUtf8(particle)
        + QStringLiteral(" 입력되지 않았습니다.");
}

bool fnRollDateExempt(const QString& user)
{
    const QStringList users = platform::Settings::text(QStringLiteral("production/rollDateExempt")).split(QLatin1Char(','));
    for (const QString& u : users)
        if (!u.trimmed().isEmpty() && u.trimmed() == user.trimmed()) return true;
    return false;
}

bool fnSaveRolls(db::DbSession& db, const RollSaveInput& input, std::vector<RollRow>& rows, RollSaveResult* result,
                 QString* error)
{
    RollSaveResult counts;
    if (result) *result = counts;
    auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString date = input.jobDate.trimmed();
    if (!fnIsValidDate(date)) return refuse(QStringLiteral("생산일자가 올바르지 않습니다: ") + date);

    enum class Kind { Skip, Insert, Update, Delete };
    std::vector<Kind> kinds(rows.size(), Kind::Skip);
    std::vector<Parsed> parsed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RollRow& r = rows[i];
        const QString state = r.state.trimmed();
        const bool stored = !r.storedRollNum.trimmed().isEmpty();
        if (state == QLatin1String("U") && r.deleteMark && stored)
            kinds[i] = Kind::Delete;
        else if (state == QLatin1String("I") && fnRollRowComplete(r))
            kinds[i] = Kind::Insert;
        else if (state == QLatin1String("U") && stored && fnRollRowComplete(r))
            kinds[i] = Kind::Update;
        if (kinds[i] == Kind::Insert || kinds[i] == Kind::Update) {
            QString why;
            if (!parseRow(r, &parsed[i], &why)) return refuse(rollName(r) + QStringLiteral(": ") + why);
        }
        if (kinds[i] != Kind::Skip && serialOf(r.ordSerl) <= 0)
            return refuse(rollName(r) + QStringLiteral(": 작업지시 번호가 없습니다."));
    }
    const bool anyMove = std::any_of(rows.begin(), rows.end(), [](const RollRow& r) { return r.moveMark; });
    if (anyMove && serialOf(input.moveToSerl) <= 0) return refuse(QStringLiteral("옮겨 갈 작업지시를 선택하십시오."));
    if (std::all_of(kinds.begin(), kinds.end(), [](Kind k) { return k == Kind::Skip; })) {
        std::vector<RollRow> changed;
        for (const RollRow& r : rows)
            if (r.state.trimmed() == QLatin1String("I") || r.state.trimmed() == QLatin1String("U")) changed.push_back(r);
        return refuse(fnRollIncompleteText(changed));
    }
    if (input.dateWindow && !fnRollDateExempt(input.user) && !fnCheckDateWindow(date, 1, 1, QStringLiteral("수정")))
        return refuse(QString()); // the window's own message was shown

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

        if (kinds[i] == Kind::Insert) {
            bool exists = false;
            if (!lineExists(db, date, machine, r.dayGubun, serialOf(r.ordSerl), &exists)) return failed(db.ErrorText());
            if (!exists) return failed(name + QStringLiteral(": 작업지시가 없습니다."));
            QString why;
            r.rollNum = fnHandRollNumber(db, machine, date, &why);
            if (r.rollNum.isEmpty()) return failed(name + QStringLiteral(": ") + why);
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
        if (db.EOF()) return failed(name + QStringLiteral(": 다른 곳에서 삭제되었거나 옮겨졌습니다."));
        const double storedWeight = fnNumberValue(db.GData(0));
        const QString storedLot = db.GData(1).trimmed();
        const double storedRpm = fnNumberValue(db.GData(2));
        const long long storedCount = std::llround(fnNumberValue(db.GData(3)));
        const QString storedWorker = db.GData(4).trimmed();
        const QString storedRoom = db.GData(5).trimmed();
        const RollStatus status = fnRollStatus(db.GData(6), db.GData(7), db.GData(8), db.GData(9));
        const QString stamp = db.GData(10).trimmed();
        db.MClose();
        if (!r.readStamp.trimmed().isEmpty() && stamp != r.readStamp.trimmed())
            return failed(name + QStringLiteral(": 조회한 뒤 다른 곳에서 수정되었습니다. 다시 조회하십시오."));

        std::vector<RollAction> actions;
        if (kinds[i] == Kind::Delete) {
            actions.push_back(RollAction::Delete);
        } else {
            if (!same(p.weight, storedWeight)) actions.push_back(RollAction::Weight);
            if (r.lotNo.trimmed() != storedLot || !same(p.rpm, storedRpm) || (p.hasCount ? p.count : 0) != storedCount)
                actions.push_back(RollAction::Typed);
            if (r.dayGubun.trimmed() != r.storedDayGubun.trimmed() || r.iptCode.trimmed() != storedRoom)
                actions.push_back(RollAction::Combo);
            if (r.workId.trimmed() != storedWorker) actions.push_back(RollAction::Worker);
            if (r.moveMark && serialOf(input.moveToSerl) != serialOf(r.ordSerl)) actions.push_back(RollAction::Move);
        }
        for (RollAction a : actions)
            if (const RollRefusal refusal = fnRollRule(status, a); refusal != RollRefusal::None)
                return failed(name + QStringLiteral(": ") + refusalLine(refusal));

        if (kinds[i] == Kind::Delete) {
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_DAYMAKE_DEL (") + QLatin1String(kCopiedColumns)
                                   + QStringLiteral(", IP, INS_DATE, INS_SCODE, UP_DATE, UP_SCODE) SELECT ")
                                   + QLatin1String(kCopiedColumns) + QStringLiteral(", ?, INS_DATE, INS_SCODE, GETDATE(), ? FROM MK_DAYMAKE")
                                   + QLatin1String(kKey),
                               [&] {
                                   std::vector<db::Value> v{db::trimmedValue(input.ip), db::trimmedValue(input.user)};
                                   v.insert(v.end(), key.begin(), key.end());
                                   return v;
                               }())
                || db.RowsAffected() != 1)
                return failed(name + QStringLiteral(": 삭제 기록을 남기지 못하였습니다. ") + db.ErrorText());
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAYMAKE") + QLatin1String(kKey), key) || db.RowsAffected() != 1)
                return failed(name + QStringLiteral(": 삭제하지 못하였습니다. ") + db.ErrorText());
            ++counts.deleted;
            continue;
        }

        const long long serial = r.moveMark ? serialOf(input.moveToSerl) : serialOf(r.ordSerl);
        if (serial != serialOf(r.ordSerl) || r.dayGubun.trimmed() != r.storedDayGubun.trimmed()) {
            bool exists = false;
            if (!lineExists(db, date, machine, r.dayGubun, serial, &exists)) return failed(db.ErrorText());
            if (!exists)
                return failed(name + QStringLiteral(": %1 %2 작업지시(%3)가 없습니다.")
                                         .arg(machine, r.dayGubun.trimmed() == QLatin1String("D") ? QStringLiteral("주간")
                                                                                                 : QStringLiteral("야간"))
                                         .arg(serial));
        }
        std::vector<db::Value> v{static_cast<std::int64_t>(serial), db::trimmedValue(r.dayGubun), p.weight};
        QString sql = QStringLiteral("UPDATE MK_DAYMAKE SET ORD_SERL = ?, DAY_GUBUN = ?, WEIGHT = ?, ");
        if (!same(p.weight, storedWeight)) {
            sql += QStringLiteral("REAL_KG = ?, ");
            v.emplace_back(p.weight);
        }
        sql += QStringLiteral("LOT_NO = ?, RPM = ?, THIS_COUNT = ?, MANAGER = ?, UP_DATE = GETDATE(), UP_SCODE = ?, IPT_CODE = ?")
            + QLatin1String(kKey);
        v.insert(v.end(), {db::trimmedValue(r.lotNo), p.rpm, static_cast<std::int64_t>(p.hasCount ? p.count : 0), db::trimmedOrNull(r.workId),
                           db::trimmedValue(input.user), db::trimmedValue(r.iptCode)});
        v.insert(v.end(), key.begin(), key.end());
        if (!db.ExecuteSql(sql, v) || db.RowsAffected() != 1)
            return failed(name + QStringLiteral(": 수정하지 못하였습니다. ") + db.ErrorText());
        ++counts.updated;
    }
    if (!db.CommitTrans()) return failed(db.ErrorText());
    if (result) *result = counts;
    return true;
}

} // namespace production
