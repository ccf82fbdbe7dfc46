#include "production/rolls/demo_rolls.h"

#include <vector>

#include "db/db_session.h"
#include "production/rolls/roll_save.h"

namespace production {

namespace {

struct Stored {
    RollRow row;
    bool plain = false; // neither merged, inspected, shipped nor with a defect
};

// The rolls of a machine and day as the roll grid would load them.
std::vector<Stored> rollsOf(db::DbSession& db, const QString& date, const QString& machine)
{
    std::vector<Stored> out;
    if (!db.OpenResult(QStringLiteral("SELECT A.ROLL_NUM, A.DAY_GUBUN, A.ORD_SERL, A.WEIGHT, A.LOT_NO, A.RPM, A.THIS_COUNT, A.MANAGER, "
                                      "A.IPT_CODE, ISNULL(A.UP_DATE, A.INS_DATE), A.CHK_STATUS, ISNULL(A.NOTE, ''), A.CHULHA_STATUS, "
                                      "ISNULL(A.BAD_KG, 0), O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(O.SMP_NO, '') "
                                      "FROM MK_DAYMAKE A INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE AND O.MACH_CODE = A.MACH_CODE "
                                      "AND O.DAY_GUBUN = A.DAY_GUBUN AND O.ORD_SERL = A.ORD_SERL "
                                      "WHERE A.JOB_DATE = ? AND A.MACH_CODE = ? ORDER BY A.DAY_GUBUN, A.ROLL_NUM"),
                       {date.toStdString(), machine.toStdString()}))
        return out;
    for (int n = 1; !db.EOF(); db.MoveNext(), ++n) {
        Stored s;
        RollRow& r = s.row;
        r.row = n;
        r.state = QStringLiteral("U");
        r.storedRollNum = db.GData(0).trimmed();
        r.dayGubun = r.storedDayGubun = db.GData(1).trimmed();
        r.machCode = machine;
        r.ordSerl = db.GData(2).trimmed();
        r.weight = db.GData(3).trimmed();
        r.lotNo = db.GData(4).trimmed();
        r.rpm = db.GData(5).trimmed();
        r.thisCount = db.GData(6).trimmed();
        r.workId = db.GData(7).trimmed();
        r.iptCode = db.GData(8).trimmed();
        r.readStamp = db.GData(9).trimmed();
        r.line = {db.GData(14), db.GData(15), db.GData(16), db.GData(17), db.GData(18)};
        s.plain = db.GData(10).trimmed() == QLatin1String("N") && db.GData(11).trimmed().isEmpty()
            && db.GData(12).trimmed() != QLatin1String("Y") && db.GData(13).toDouble() == 0;
        out.push_back(s);
    }
    db.MClose();
    return out;
}

// Another line of the same machine, date and shift and its fabric, or "".
QString otherLine(db::DbSession& db, const QString& date, const RollRow& r, RollLine* line)
{
    QString serial;
    if (db.OpenResult(QStringLiteral("SELECT ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(SMP_NO, '') FROM MK_DAY_ORDER "
                                     "WHERE (ORDER_DATE = ? OR ORDER_DATE = ?) AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL <> ? "
                                     "ORDER BY ORD_SERL"),
                      {date.toStdString(), QString(date).replace(QLatin1Char('/'), QLatin1Char('-')).toStdString(),
                       r.machCode.toStdString(), r.dayGubun.toStdString(), static_cast<std::int64_t>(r.ordSerl.toLongLong())})
        && !db.EOF()) {
        serial = db.GData(0).trimmed();
        *line = {db.GData(1), db.GData(2), db.GData(3), db.GData(4), db.GData(5)};
    }
    db.MClose();
    return serial;
}

// The kilograms of `lot` on the floor of `machine`: issued to it, less its floor returns, less the
// rolls it knitted of the lot.
double floorRoom(db::DbSession& db, const QString& machine, const QString& lot)
{
    double room = 0;
    const std::string m = machine.trimmed().toStdString(), l = lot.trimmed().toStdString();
    if (db.OpenResult(QStringLiteral("SELECT ISNULL((SELECT SUM(WEIGHT) FROM MK_YI_CONTENT WHERE MACH_CODE = ? AND LOT_NO = ?), 0) "
                                     "- ISNULL((SELECT SUM(YARN_KG) FROM MK_JANSA_CONTENT WHERE MACH_CODE = ? AND LOT_NO = ?), 0) "
                                     "- ISNULL((SELECT SUM(WEIGHT) FROM MK_DAYMAKE WHERE MACH_CODE = ? AND LOT_NO = ?), 0)"),
                      {m, l, m, l, m, l})
        && !db.EOF())
        room = db.GData(0).toDouble();
    db.MClose();
    return room;
}

} // namespace

bool fnDemoRollCorrections(db::DbSession& db, const QString& user, QString* error)
{
    std::vector<std::pair<QString, QString>> days;
    if (!db.OpenResult(QStringLiteral("SELECT JOB_DATE, MACH_CODE FROM MK_DAYMAKE GROUP BY JOB_DATE, MACH_CODE "
                                      "HAVING COUNT(*) >= 3 ORDER BY JOB_DATE, MACH_CODE")))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) days.emplace_back(db.GData(0).trimmed(), db.GData(1).trimmed());
    db.MClose();
    if (days.empty()) return true;
    // About a hundred corrections over the demo's days.
    const std::size_t stride = std::max<std::size_t>(1, days.size() / 40);
    QString worker2;
    if (db.OpenResult(QStringLiteral("SELECT MAX(EMP_CODE) FROM TCFUSER WHERE USE_OX = '0' AND TEAM_CODE >= '3010' "
                                     "AND TEAM_CODE <= '3031'")))
        worker2 = db.GData(0).trimmed();
    db.MClose();

    int step = 0;
    for (std::size_t i = 0; i < days.size(); i += stride, ++step) {
        const auto& [date, machine] = days[i];
        std::vector<Stored> rolls = rollsOf(db, date, machine);
        std::vector<RollRow> rows;
        std::vector<Stored*> plain;
        for (Stored& s : rolls)
            if (s.plain) plain.push_back(&s);
        if (plain.size() < 3) continue;
        // A weight and a lot corrected.
        RollRow weight = plain[0]->row;
        weight.weight = QString::number(weight.weight.toDouble() + 0.4, 'f', 2);
        if (step % 2 == 0) weight.lotNo += QStringLiteral("-A");
        rows.push_back(weight);
        // A roll moved to the machine's other line of the shift.
        QString moveTo;
        RollLine moveToLine;
        if (step % 3 == 0) {
            const QString other = otherLine(db, date, plain[1]->row, &moveToLine);
            if (!other.isEmpty()) {
                RollRow moved = plain[1]->row;
                moved.moveMark = true;
                rows.push_back(moved);
                moveTo = other;
            }
        }
        // A roll deleted, with its audit copy.
        if (step % 2 == 1) {
            RollRow gone = plain[2]->row;
            gone.deleteMark = true;
            rows.push_back(gone);
        }
        // A second worker on the shift, or a roll without one.
        if (step % 5 == 0 && !worker2.isEmpty() && plain.size() > 3 && plain[3]->row.workId != worker2) {
            RollRow other = plain[3]->row;
            other.workId = worker2;
            rows.push_back(other);
        } else if (step % 7 == 0 && plain.size() > 3) {
            RollRow none = plain[3]->row;
            none.workId.clear();
            rows.push_back(none);
        }
        // A roll added by hand on the first roll's line, of the yarn of its lot still on the
        // machine's floor (issued less what came back less what its rolls weigh), when a roll's worth is.
        if (step % 2 == 0 && floorRoom(db, machine, plain[0]->row.lotNo) >= 21.30 + 0.4) {
            RollRow added = plain[0]->row;
            added.state = QStringLiteral("I");
            added.storedRollNum.clear();
            added.storedDayGubun.clear();
            added.readStamp.clear();
            added.weight = QStringLiteral("21.30");
            added.thisCount.clear();
            rows.push_back(added);
        }
        RollSaveInput input{date, moveTo, user, QStringLiteral("192.168.0.21"), false, moveToLine};
        if (!fnSaveRolls(db, input, rows, nullptr, error)) {
            *error = QStringLiteral("demo roll corrections of %1 %2: %3").arg(date, machine, *error);
            return false;
        }
    }
    return true;
}

} // namespace production
