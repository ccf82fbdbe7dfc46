// The production demo, balanced with the yarn demo: the factory calendar of the demo year and the
// next; a day order for every issue document of the yarn demo, saved through the order writer
// (one save a day, the lines alternating between the day and the night shift of their machine,
// with the standard settings of their worksheet's knit structure and a worker of the floor teams);
// and the rolls of those lines, imported
// a day at a time as the floor's system sends them: the yarn issued to the line less what came
// back from the floor and about 3 % loss, each lot of the line in rolls of its own (a roll names the
// one lot it was knitted from), of 20 to 25 kg, a few with a defect weight and
// a few merged into the roll after them; then the floor office's corrections of those rolls
// through the roll correction's writer, each month's floor counts of yarn per department and
// subcontractor through the floor stock writer, a knitting load plan snapshot per machine type each
// week (status/demo_status.h), and the work schedule of those orders (schedule/demo_schedule.h).
// On the last day the rest of the mill's machines knit too (millDay), so the day shows a working
// floor: most machines running, some stopped, some idle.
#include <QDate>
#include <array>
#include <map>

#include "app/demo_data.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "production/area.h"
#include "production/calendar/calendar_store.h"
#include "production/orders/demo_orders.h"
#include "production/orders/order_store.h"
#include "production/floor_stock/demo_floor_stock.h"
#include "production/rolls/demo_rolls.h"
#include "production/rolls/roll_import.h"
#include "production/schedule/demo_schedule.h"
#include "production/status/demo_status.h"

namespace production {

namespace {

bool calendars(db::DbSession& db, QString* error)
{
    const QDate today = platform::Clock::today();
    for (int year = today.addYears(-1).year(); year <= today.year() + 1; ++year) {
        db.BeginTrans();
        if (!fnSaveCalendarYear(db, fnDemoCalendar(year), QString::fromLatin1(kDemoSuperuser), {}, error)) {
            db.RollbackTrans();
            return false;
        }
        if (!db.CommitTrans()) return (*error = db.ErrorText(), false);
    }
    return true;
}

// The standard settings of a worksheet's knit structure (the masters' production targets), the
// mill's usual ones where the structure has none.
const QString kStandard = QStringLiteral(
    "ISNULL((SELECT MIN(T.RPM) FROM MK_TEXTILE_INFO T WHERE T.TG_CODE = W.TG_CODE AND T.TF_CODE = W.TF_CODE), 25), "
    "ISNULL((SELECT MIN(T.CNT) FROM MK_TEXTILE_INFO T WHERE T.TG_CODE = W.TG_CODE AND T.TF_CODE = W.TF_CODE), 1000), "
    "ISNULL((SELECT MIN(T.ROLL_KG) FROM MK_TEXTILE_INFO T WHERE T.TG_CODE = W.TG_CODE AND T.TF_CODE = W.TF_CODE), 22.5), "
    "ISNULL((SELECT MAX(T.CHG_RATE) FROM MK_TEXTILE_INFO T WHERE T.TG_CODE = W.TG_CODE AND T.TF_CODE = W.TF_CODE), 90)");

struct Standard {
    QString rpm, count, rollKg, rate;
};

void applyStandard(OrderLine& l, const Standard& s)
{
    l.tgtRpm = s.rpm;
    l.rpm = QString::number(std::max(0.0, s.rpm.toDouble() - 1), 'f', 1);
    l.unitCount = s.count;
    l.rollKg = s.rollKg;
    l.chgRate = s.rate;
}

struct Paper {
    QString paper, date, machine, com, po, ws, name, smp, body, lot, chim, tg;
    double net = 0; // kilograms issued less floor returns
    Standard standard;
    OrderLine* line = nullptr;
    // each lot of the paper with its kilograms issued less floor returns: a roll is knitted from
    // one lot, and the floor counts a lot's yarn gone by the rolls that name it
    std::vector<std::pair<QString, double>> lots;
};

bool readPapers(db::DbSession& db, std::vector<Paper>* papers, QString* error)
{
    if (!db.OpenResult(QStringLiteral(
            "SELECT H.PAPER_NO, H.OUT_DATE, H.MACH_CODE, H.COM_CODE, H.PO_NO, H.WS_SERL, H.NAME_NO, H.SMP_NO, H.BODY_GUBUN, "
            "(SELECT MIN(L.LOT_NO) FROM MK_YI_CONTENT L WHERE L.PAPER_NO = H.PAPER_NO AND L.OUT_DATE = H.OUT_DATE), "
            "W.CHIM_CNT, W.TG_CODE, ") + kStandard + QStringLiteral(", "
            "ISNULL((SELECT SUM(L.WEIGHT) FROM MK_YI_CONTENT L WHERE L.PAPER_NO = H.PAPER_NO AND L.OUT_DATE = H.OUT_DATE), 0) "
            "- ISNULL((SELECT SUM(J.YARN_KG) FROM MK_JANSA_CONTENT J WHERE J.YI_PAPER_NO = H.PAPER_NO AND J.OUT_DATE = H.OUT_DATE), 0) "
            "FROM MK_INPUT_PAPER H LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = H.COM_CODE AND W.PO_NO = H.PO_NO "
            "AND W.WS_SERL = H.WS_SERL WHERE H.MACH_CODE IN (SELECT MACH_CODE FROM MK_MACHINE) "
            "ORDER BY H.OUT_DATE, H.MACH_CODE, H.PAPER_NO"))) {
        *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext())
        papers->push_back({db.GData(0), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3), db.GData(4), db.GData(5),
                           db.GData(6), db.GData(7), db.GData(8), db.GData(9), db.GData(10), db.GData(11),
                           db.GData(16).toDouble(), {db.GData(12), db.GData(13), db.GData(14), db.GData(15)}});
    db.MClose();
    std::map<std::pair<QString, QString>, Paper*> byPaper;
    for (Paper& p : *papers) byPaper[{p.paper.trimmed(), p.date}] = &p;
    if (!db.OpenResult(QStringLiteral(
            "SELECT L.PAPER_NO, L.OUT_DATE, L.LOT, SUM(L.WEIGHT) "
            "- ISNULL((SELECT SUM(J.YARN_KG) FROM MK_JANSA_CONTENT J WHERE J.YI_PAPER_NO = L.PAPER_NO AND J.OUT_DATE = L.OUT_DATE "
            "AND ISNULL(J.LOT_NO, '') = L.LOT), 0) "
            "FROM (SELECT PAPER_NO, OUT_DATE, ISNULL(LOT_NO, '') AS LOT, WEIGHT FROM MK_YI_CONTENT) L "
            "GROUP BY L.PAPER_NO, L.OUT_DATE, L.LOT ORDER BY L.PAPER_NO, L.OUT_DATE, L.LOT"))) {
        *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        const auto it = byPaper.find({db.GData(0).trimmed(), db.GData(1).trimmed()});
        if (it != byPaper.end()) it->second->lots.emplace_back(db.GData(2).trimmed(), db.GData(3).toDouble());
    }
    db.MClose();
    return true;
}

QStringList floorWorkers(db::DbSession& db)
{
    QStringList workers;
    if (db.OpenResult(QStringLiteral("SELECT EMP_CODE FROM TCFUSER WHERE USE_OX = '0' AND TEAM_CODE >= '3010' "
                                     "AND TEAM_CODE <= '3031' ORDER BY EMP_CODE")))
        for (; !db.EOF(); db.MoveNext()) workers << db.GData(0).trimmed();
    db.MClose();
    return workers;
}

QString inspectionRoom(db::DbSession& db)
{
    QString room;
    if (db.OpenResult(QStringLiteral("SELECT MIN(IPT_CODE) FROM MK_INSPECT WHERE USE_YN = 'Y'"))) room = db.GData(0).trimmed();
    db.MClose();
    return room;
}

// The import lines of one order line's rolls; `sequence` counts the rolls of the machine, date and
// shift (the label's last two digits).
void rollLines(const Paper& p, const QString& lot, double net, const QString& room, int* sequence, int* made, QStringList* out)
{
    const double produced = net * 0.97;
    if (produced < 5) return;
    const int rolls = std::max(1, int(produced / 22.5 + 0.5));
    const QString stamp = p.date.mid(2, 2) + p.date.mid(5, 2) + p.date.mid(8, 2);
    QStringList numbers;
    double left = produced;
    for (int i = 0; i < rolls && *sequence < 99; ++i) {
        ++*sequence;
        ++*made;
        // 20 to 25 kg, the last roll taking the rest.
        const double weight = i + 1 == rolls ? left : std::min(left, 20.0 + ((*made * 37) % 50) / 10.0);
        left -= weight;
        const QString number = p.machine.right(4).rightJustified(4, QLatin1Char('0')) + stamp + p.line->dayGubun
            + QStringLiteral("%1").arg(*sequence, 2, 10, QLatin1Char('0'));
        numbers << number;
        *out << QStringList{QStringLiteral("R"), number, p.date, p.machine, p.line->dayGubun, QString::number(p.line->ordSerl),
                            lot, QString::number(weight, 'f', 2), QStringLiteral("24.0"),
                            QString::number(900 + (*made * 13) % 200), p.line->workId, room, QString::number(1 + *made % 3)}
                    .join(QLatin1Char('\t'));
        if (*made % 25 == 0)
            *out << QStringList{QStringLiteral("B"), number, QString::number(0.3 + (*made % 12) / 10.0, 'f', 2)}.join(QLatin1Char('\t'));
    }
    for (int i = 0; i + 1 < numbers.size(); ++i)
        if ((*made + i) % 41 == 0)
            *out << QStringList{QStringLiteral("M"), numbers[i + 1], numbers[i]}.join(QLatin1Char('\t'));
}

// The mill on the demo's last day: most machines in use outside the sample room knit, each the
// worksheet fabric of its own fabric group it knitted last or, with none before, an open fabric of
// the mill's own allocations for its fabric group and needle count, a few of the lines stopped (정지) or under
// repair (수리중); every sixth machine is left without a line, for the work schedule's stoppages
// of the day and the machines standing idle (schedule/demo_schedule.h).
bool millDay(db::DbSession& db, const QStringList& workers, const QString& user, QString* error)
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    struct Machine {
        QString code, tg, chim;
    };
    std::vector<Machine> machines;
    if (!db.OpenResult(QStringLiteral("SELECT M.MACH_CODE, M.TG_CODE, M.CHIM_SU FROM MK_MACHINE M WHERE M.USE_YN = 'Y' "
                                      "AND M.FT_CODE <> '50' AND NOT EXISTS (SELECT 1 FROM MK_DAY_ORDER O WHERE O.ORDER_DATE = ? "
                                      "AND O.MACH_CODE = M.MACH_CODE) ORDER BY M.MACH_CODE"),
                       {today.toStdString()}))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) machines.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed()});
    db.MClose();

    // The fabric of a line: customer, PO, worksheet, name number, body, lot, fabric group, needles.
    using Fabric = std::array<QString, 8>;
    std::map<QString, Fabric> last; // a machine's latest worksheet fabric before the day
    if (!db.OpenResult(QStringLiteral("SELECT O.MACH_CODE, O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, O.BODY_GUBUN, O.LOT_NO, O.TG_CODE, O.CHIM_SU "
                                      "FROM MK_DAY_ORDER O WHERE O.ORDER_DATE < ? AND ISNULL(O.SMP_NO, '') = '' "
                                      "ORDER BY O.MACH_CODE, O.ORDER_DATE, O.DAY_GUBUN, O.ORD_SERL"),
                       {today.toStdString()}))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext())
        last[db.GData(0).trimmed()] = {db.GData(1), db.GData(2), db.GData(3), db.GData(4), db.GData(5), db.GData(6), db.GData(7), db.GData(8)};
    db.MClose();
    // Open fabrics by fabric group and needle count, the latest rounds first.
    std::map<QString, std::vector<Fabric>> open;
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT W.TG_CODE, W.CHIM_CNT, S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, W.BODY_GUBUN, "
                                      "R.ORDER_DATE FROM MK_WS_STYLE_SUB S JOIN MK_WS_STYLE R ON R.PO_NO = S.PO_NO AND R.COM_CODE = S.COM_CODE "
                                      "AND R.WS_SERL = S.WS_SERL AND R.STEP = S.STEP JOIN MK_WORKSHEET W ON W.PO_NO = S.PO_NO "
                                      "AND W.COM_CODE = S.COM_CODE AND W.WS_SERL = S.WS_SERL WHERE S.SUBCON_COM = '0001' "
                                      "AND ISNULL(R.STATUS, '') NOT IN ('Y', 'C') AND R.ORDER_DATE <= ? "
                                      "ORDER BY R.ORDER_DATE DESC, S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO"),
                       {today.toStdString()}))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) {
        std::vector<Fabric>& list = open[db.GData(0).trimmed() + '|' + QString::number(db.GData(1).toDouble())];
        if (list.size() < 12)
            list.push_back({db.GData(2), db.GData(3), db.GData(4), db.GData(5), db.GData(6), QString(), db.GData(0), db.GData(1)});
    }
    db.MClose();

    std::vector<OrderLine> day;
    std::map<QString, int> perType;
    for (std::size_t k = 0; k < machines.size(); ++k) {
        const Machine& m = machines[k];
        if (k % 6 == 5) continue;
        const auto seen = last.find(m.code);
        Fabric f;
        if (seen != last.end() && seen->second[6].trimmed() == m.tg) {
            f = seen->second;
        } else {
            const auto list = open.find(m.tg + '|' + QString::number(m.chim.toDouble()));
            if (list == open.end() || list->second.empty()) continue;
            f = list->second[perType[list->first]++ % list->second.size()];
        }
        OrderLine l;
        l.orderDate = today;
        l.machCode = m.code;
        l.dayGubun = QStringLiteral("D");
        l.comCode = f[0];
        l.poNo = f[1];
        l.wsSerl = f[2];
        l.nameNo = f[3];
        l.bodyGubun = f[4];
        l.lotNo = f[5];
        l.tgCode = f[6];
        l.chimSu = f[7];
        l.workId = workers.isEmpty() ? QString() : workers[int(k % workers.size())];
        l.machStatus = k % 9 == 2 ? QStringLiteral("02") : k % 9 == 6 ? QStringLiteral("03") : QString();
        day.push_back(l);
    }
    if (day.empty()) return true;
    // The standard settings of each line's fabric, as the day orders above take them.
    for (OrderLine& l : day) {
        if (!db.OpenResult(QStringLiteral("SELECT ") + kStandard + QStringLiteral(" FROM MK_WORKSHEET W WHERE W.COM_CODE = ? AND W.PO_NO = ? "
                                                                                   "AND W.WS_SERL = ?"),
                           {l.comCode.trimmed().toStdString(), l.poNo.trimmed().toStdString(), l.wsSerl.trimmed().toStdString()}))
            return (*error = db.ErrorText(), false);
        if (!db.EOF()) applyStandard(l, {db.GData(0), db.GData(1), db.GData(2), db.GData(3)});
        db.MClose();
    }
    db.BeginTrans();
    if (!fnSaveOrderLines(db, day, user, error)) {
        db.RollbackTrans();
        *error = QStringLiteral("demo mill day: ") + *error;
        return false;
    }
    if (!db.CommitTrans()) return (*error = db.ErrorText(), false);
    return true;
}

} // namespace

bool fnRecordScheduleSerials(db::DbSession& db, QString* error)
{
    if (db.ExecuteSql(QStringLiteral("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) "
                                     "SELECT S.SC_DATE, S.MACH_CODE, S.JOB_GUBUN, MAX(S.SERL) FROM MK_NEW_SCHEDULE S "
                                     "WHERE NOT EXISTS (SELECT 1 FROM MK_SERL_COUNTER C WHERE C.SERL_DATE = S.SC_DATE "
                                     "AND C.MACH_CODE = S.MACH_CODE AND C.SERIES = S.JOB_GUBUN) "
                                     "GROUP BY S.SC_DATE, S.MACH_CODE, S.JOB_GUBUN")))
        return true;
    *error = db.ErrorText();
    return false;
}

bool fnProductionDemo(db::DbSession& db, QString* error)
{
    if (!calendars(db, error)) return false;
    std::vector<Paper> papers;
    if (!readPapers(db, &papers, error)) return false;
    const QStringList workers = floorWorkers(db);
    const QString room = inspectionRoom(db);
    const QString user = QString::fromLatin1(kDemoSuperuser);

    // One save a day; a machine's documents of the day alternate between the shifts.
    std::vector<OrderLine> lines(papers.size());
    std::map<std::pair<QString, QString>, int> perMachineDay;
    for (std::size_t i = 0; i < papers.size(); ++i) {
        Paper& p = papers[i];
        OrderLine& l = lines[i];
        const int nth = perMachineDay[{p.date, p.machine}]++;
        l.orderDate = p.date;
        l.machCode = p.machine;
        l.dayGubun = nth % 2 == 0 ? QStringLiteral("D") : QStringLiteral("N");
        l.comCode = p.com;
        l.poNo = p.po;
        l.wsSerl = p.ws;
        l.nameNo = p.name;
        l.smpNo = p.smp;
        l.bodyGubun = p.body;
        l.tgCode = p.tg;
        l.chimSu = p.chim;
        l.lotNo = p.lot;
        l.workId = workers.isEmpty() ? QString() : workers[int(i % workers.size())];
        applyStandard(l, p.standard);
        p.line = &l;
    }

    for (std::size_t from = 0; from < lines.size();) {
        std::size_t to = from;
        while (to < lines.size() && lines[to].orderDate == lines[from].orderDate) ++to;
        std::vector<OrderLine> day(lines.begin() + from, lines.begin() + to);
        db.BeginTrans();
        if (!fnSaveOrderLines(db, day, user, error)) {
            db.RollbackTrans();
            *error = QStringLiteral("demo orders: ") + *error;
            return false;
        }
        if (!db.CommitTrans()) return (*error = db.ErrorText(), false);
        std::copy(day.begin(), day.begin() + (to - from), lines.begin() + from);
        from = to;
    }

    if (!fnDemoOrderChanges(db, lines, user, error)) return false;
    if (!millDay(db, workers, user, error)) return false;

    // The rolls, a day's file at a time.
    std::map<std::tuple<QString, QString, QString>, int> sequences;
    int made = 0;
    for (std::size_t from = 0; from < papers.size();) {
        QStringList file;
        std::size_t to = from;
        for (; to < papers.size() && papers[to].date == papers[from].date; ++to) {
            const Paper& p = papers[to];
            for (const auto& [lot, net] : p.lots) rollLines(p, lot, net, room, &sequences[{p.date, p.machine, p.line->dayGubun}], &made, &file);
        }
        RollImport done;
        if (!file.isEmpty() && !fnImportRolls(db, file, user, &done, error)) {
            *error = QStringLiteral("demo rolls of %1: %2").arg(papers[from].date, *error);
            return false;
        }
        from = to;
    }

    // The floor office's screens for the demo's users: the Vietnamese user corrects rolls too.
    for (const char* who : {kDemoUser, kDemoVietnameseUser})
        for (auto [screen, rights] : {std::pair{"KNTI0302", "1011"}, {"KNTI0226", "1011"}, {"KNTQ0307", "0010"}})
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) "
                                              "SELECT ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM TCFPMS WHERE EMP_CODE = ? "
                                              "AND PRG_CODE = ?)"),
                               {std::string(who), std::string(screen), std::string(1, rights[0]), std::string(1, rights[1]),
                                std::string(1, rights[2]), std::string(1, rights[3]), std::string(who), std::string(screen)}))
                return (*error = db.ErrorText(), false);
    // The floor office's corrections of those rolls, and the floor's monthly yarn counts.
    if (!fnDemoRollCorrections(db, user, error)) return false;
    if (!fnDemoFloorStock(db, user, error)) return false;
    if (!fnDemoStatusSnapshots(db, user, error)) return false;
    if (!fnRecordScheduleSerials(db, error)) return false;
    return fnScheduleDemo(db, lines, error);
}

} // namespace production
