// The work schedule of the demo's last two months, written through the schedule writer on the
// demo's day orders: a changeover wherever a machine's orders move to another fabric (signed off
// by sales, production and management) and the machine's stop while it is set up for it, sample
// runs on the sample room's machines (department 50), each machine's monthly maintenance ("00")
// and a few other stops, the last day's stoppages of machines without an order line; then
// tomorrow's orders copied from the latest order day by KNTI0301_1.
#include <QDate>
#include <map>

#include "app/demo_data.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "production/orders/order_store.h"
#include "production/schedule/demo_schedule.h"
#include "production/schedule/schedule_store.h"

namespace production {

namespace {

bool saveDay(db::DbSession& db, const QString& date, const QString& kind, std::vector<ScheduleRow>& rows, QString* error)
{
    if (rows.empty()) return true;
    ScheduleSaveOptions options;
    options.dateWindow = false; // the demo writes its whole past
    options.askLot = [](int) { return true; };
    ScheduleMessage m;
    if (fnSaveSchedule(db, date, kind, rows, QString::fromLatin1(kDemoSuperuser), options, &m)) return true;
    *error = QStringLiteral("demo schedule %1 %2: %3").arg(date, kind, m.text);
    return false;
}

QStringList column(db::DbSession& db, const QString& sql)
{
    QStringList out;
    if (db.OpenResult(sql))
        for (; !db.EOF(); db.MoveNext()) out << db.GData(0).trimmed();
    db.MClose();
    return out;
}

} // namespace

bool fnScheduleDemo(db::DbSession& db, const std::vector<OrderLine>& lines, QString* error)
{
    // The last two months of the demo year: enough to work with, and the demo stays quick to load.
    const QString since = platform::Clock::today().addMonths(-2).toString(QStringLiteral("yyyy/MM/dd"));
    // The production office signs with a user of its own.
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, WORK_GUBN) SELECT 'E3001', "
                                      "'Nguyen Van Son', '0', '30', '0' WHERE NOT EXISTS (SELECT 1 FROM TCFUSER WHERE EMP_CODE = 'E3001')"))) {
        *error = db.ErrorText();
        return false;
    }
    const QString sales = column(db, QStringLiteral("SELECT MIN(EMP_CODE) FROM TCFUSER WHERE USE_OX = '0' AND TEAM_CODE LIKE '202%'")).value(0);
    const QString master = column(db, QStringLiteral("SELECT MIN(EMP_CODE) FROM TCFUSER WHERE USE_OX = '0' AND TEAM_CODE LIKE '1%' "
                                                     "AND WORK_GUBN = '0'"))
                               .value(0);
    const QStringList workers =
        column(db, QStringLiteral("SELECT EMP_CODE FROM TCFUSER WHERE USE_OX = '0' AND TEAM_CODE BETWEEN '3010' AND '3031' ORDER BY EMP_CODE"));
    std::map<QString, QString> styles; // PO_NO -> STYLE_NO
    if (db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, STYLE_NO FROM MK_JSTYLE")))
        for (; !db.EOF(); db.MoveNext()) styles[db.GData(0).trimmed() + '|' + db.GData(1).trimmed()] = db.GData(2).trimmed();
    db.MClose();

    // Changeovers: a machine's order moving to another worksheet fabric on a later day.
    std::map<QString, std::vector<ScheduleRow>> changeovers, changeStops;
    std::map<QString, const OrderLine*> last;
    std::vector<const OrderLine*> byMachine;
    for (const OrderLine& l : lines) byMachine.push_back(&l);
    std::stable_sort(byMachine.begin(), byMachine.end(), [](const OrderLine* a, const OrderLine* b) {
        return std::tie(a->machCode, a->orderDate) < std::tie(b->machCode, b->orderDate);
    });
    for (const OrderLine* l : byMachine) {
        if (!l->smpNo.trimmed().isEmpty()) continue;
        const auto it = last.find(l->machCode);
        const OrderLine* before = it == last.end() ? nullptr : it->second;
        last[l->machCode] = l;
        if (!before || before->orderDate == l->orderDate || l->orderDate < since) continue;
        if (before->comCode == l->comCode && before->poNo == l->poNo && before->wsSerl == l->wsSerl && before->nameNo == l->nameNo)
            continue;
        const QString style = styles[l->comCode.trimmed() + '|' + l->poNo.trimmed()];
        if (style.isEmpty()) continue;
        ScheduleRow r;
        r.mark = QStringLiteral("I");
        r.machCode = l->machCode;
        r.comCode1 = before->comCode;
        r.poNo1 = before->poNo;
        r.wsSerl1 = before->wsSerl;
        r.nameNo1 = before->nameNo;
        r.lotNo1 = before->lotNo;
        r.chimSu1 = before->chimSu;
        r.comCode2 = l->comCode;
        r.poNo2 = l->poNo;
        r.styleNo2 = style;
        r.wsSerl2 = l->wsSerl;
        r.nameNo2 = l->nameNo;
        r.lotNo2 = l->lotNo;
        r.chimSu2 = l->chimSu;
        r.note2 = QStringLiteral("스타일 교체");
        r.empSales = sales;
        r.empProd = QStringLiteral("E3001");
        r.empMaster = master;
        changeovers[l->orderDate].push_back(r);
        // The machine stands in the shift of its new order while it is set up: new needles when
        // the count changes, else while the new style's yarn is brought and threaded.
        const bool needles = before->chimSu.trimmed() != l->chimSu.trimmed();
        ScheduleRow stop;
        stop.mark = QStringLiteral("I");
        stop.machCode = l->machCode;
        stop.shift = l->dayGubun == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("D");
        stop.stopTime = QString::number(needles ? 180 : 30 + 15 * int(changeStops[l->orderDate].size() % 5));
        stop.stopCode = needles ? QStringLiteral("04") : QStringLiteral("01");
        stop.note3 = needles ? QStringLiteral("스타일 교체 바늘 교체") : QStringLiteral("스타일 교체 원사 준비");
        stop.manager = workers.isEmpty() ? QString() : workers[int(changeStops[l->orderDate].size() % workers.size())];
        changeStops[l->orderDate].push_back(stop);
    }
    for (auto& [date, rows] : changeovers)
        if (!saveDay(db, date, QStringLiteral("R"), rows, error)) return false;
    for (auto& [date, rows] : changeStops)
        if (!saveDay(db, date, QStringLiteral("J"), rows, error)) return false;

    // Sample runs: the open sample fabrics on the sample room's machines, three days after receipt.
    const QStringList sampleMachines =
        column(db, QStringLiteral("SELECT MACH_CODE FROM MK_MACHINE WHERE FT_CODE = '50' AND USE_YN = 'Y' ORDER BY MACH_CODE"));
    std::map<QString, std::vector<ScheduleRow>> samples;
    if (!sampleMachines.isEmpty()
        && db.OpenResult(QStringLiteral("SELECT M.SMP_NO, M.RECEIPT_DATE, M.COM_CODE, R.BODY_GUBUN, R.SERL, Z.PO_NO FROM SMP_MAIN M "
                                        "INNER JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO INNER JOIN MK_JSTYLE Z ON Z.COM_CODE = M.COM_CODE "
                                        "AND Z.STYLE_NO = '샘플' WHERE M.SMP_STATUS IN ('01', '02') ORDER BY M.RECEIPT_DATE, M.SMP_NO, "
                                        "R.BODY_GUBUN, R.SERL"))) {
        int n = 0;
        for (; !db.EOF() && n < 40; db.MoveNext()) {
            const QDate received = QDate::fromString(db.GData(1).trimmed(), QStringLiteral("yyyy/MM/dd"));
            if (!received.isValid() || db.GData(1).trimmed() < since) continue;
            QDate day = received.addDays(3);
            if (day.dayOfWeek() == 7) day = day.addDays(1);
            ScheduleRow r;
            r.mark = QStringLiteral("I");
            r.machCode = sampleMachines[n % sampleMachines.size()];
            r.comCode2 = db.GData(2).trimmed();
            r.poNo2 = db.GData(5).trimmed();
            r.smpOriginal = db.GData(0).trimmed();
            r.smpBodyGubun = db.GData(3).trimmed();
            r.smpSerl = db.GData(4).trimmed();
            r.ingGubun = day < platform::Clock::today() ? QStringLiteral("2") : QStringLiteral("0");
            r.note2 = QStringLiteral("샘플 편직");
            r.manager = workers.isEmpty() ? QString() : workers[n % workers.size()];
            samples[day.toString(QStringLiteral("yyyy/MM/dd"))].push_back(r);
            ++n;
        }
    }
    db.MClose();
    for (auto& [date, rows] : samples)
        if (!saveDay(db, date, QStringLiteral("S"), rows, error)) return false;

    // Each machine's monthly maintenance on the first working day of the month, and a few stops
    // for want of yarn.
    const QStringList machines = column(db, QStringLiteral("SELECT MACH_CODE FROM MK_MACHINE WHERE USE_YN = 'Y' ORDER BY MACH_CODE"));
    if (!lines.empty() && !machines.isEmpty()) {
        const QDate from = std::max(QDate::fromString(lines.front().orderDate, QStringLiteral("yyyy/MM/dd")),
                                    QDate::fromString(since, QStringLiteral("yyyy/MM/dd")));
        const QDate to = QDate::fromString(lines.back().orderDate, QStringLiteral("yyyy/MM/dd"));
        for (QDate month(from.year(), from.month(), 1); month.isValid() && month <= to; month = month.addMonths(1)) {
            QDate day = month;
            if (day.dayOfWeek() == 7) day = day.addDays(1);
            // What stood is written as it happened: no stop of a day still to come.
            if (day > platform::Clock::today()) break;
            std::vector<ScheduleRow> rows;
            for (int i = 0; i < machines.size(); ++i) {
                ScheduleRow r;
                r.mark = QStringLiteral("I");
                r.machCode = machines[i];
                r.shift = i % 5 == 4 ? QStringLiteral("N") : QStringLiteral("D");
                r.stopTime = QString::number(60 + 30 * (i % 4));
                r.stopCode = QStringLiteral("00");
                r.note3 = QStringLiteral("월간 정기정비");
                r.manager = workers.isEmpty() ? QString() : workers[i % workers.size()];
                rows.push_back(r);
            }
            if (!saveDay(db, day.toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("J"), rows, error)) return false;
            QDate mid = month.addDays(14);
            if (mid.dayOfWeek() == 7) mid = mid.addDays(1);
            if (mid > platform::Clock::today()) break;
            std::vector<ScheduleRow> stops;
            for (int i = month.month() % 7; i < machines.size(); i += 17) {
                ScheduleRow r;
                r.mark = QStringLiteral("I");
                r.machCode = machines[i];
                r.shift = QStringLiteral("N");
                r.stopTime = QStringLiteral("90");
                r.stopCode = QStringLiteral("01");
                r.note3 = QStringLiteral("원사 입고 대기");
                stops.push_back(r);
            }
            if (!saveDay(db, mid.toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("J"), stops, error)) return false;
        }
    }

    // The last day's stoppages: of the machines outside the sample room without an order line
    // that day, every other one stands the whole day shift for a reason of its own; the rest
    // stand idle.
    {
        const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
        std::vector<db::Value> p{today.toStdString()};
        QStringList free;
        if (db.OpenResult(QStringLiteral("SELECT M.MACH_CODE FROM MK_MACHINE M WHERE M.USE_YN = 'Y' AND M.FT_CODE <> '50' AND NOT EXISTS "
                                         "(SELECT 1 FROM MK_DAY_ORDER O WHERE O.ORDER_DATE = ? AND O.MACH_CODE = M.MACH_CODE) "
                                         "ORDER BY M.MACH_CODE"),
                          p))
            for (; !db.EOF(); db.MoveNext()) free << db.GData(0).trimmed();
        db.MClose();
        static const char* const reasons[][2] = {{"01", "원사 입고 대기"}, {"04", "바늘 교체"}, {"03", "정전 복구"}, {"00", "실린더 점검"}};
        std::vector<ScheduleRow> stops;
        for (int i = 0; i < free.size(); i += 2) {
            const auto& why = reasons[(i / 2) % 4];
            ScheduleRow r;
            r.mark = QStringLiteral("I");
            r.machCode = free[i];
            r.shift = QStringLiteral("D");
            r.stopTime = QStringLiteral("660");
            r.stopCode = QString::fromLatin1(why[0]);
            r.note3 = QString::fromUtf8(why[1]);
            r.manager = workers.isEmpty() ? QString() : workers[i % workers.size()];
            stops.push_back(r);
        }
        if (!saveDay(db, today, QStringLiteral("J"), stops, error)) return false;
    }

    // Tomorrow's orders from the latest order day; refused when a later day holds orders already.
    const QString tomorrow = platform::Clock::today().addDays(1).toString(QStringLiteral("yyyy/MM/dd"));
    QString source, lastDay, why;
    if (fnCopySourceDates(db, tomorrow, &source, &lastDay, &why) && !source.isEmpty() && (lastDay.isEmpty() || lastDay <= tomorrow)) {
        if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
        if (!fnCopyMachineOrders(db, tomorrow, QString::fromLatin1(kDemoSuperuser), nullptr, error)) {
            db.RollbackTrans();
            *error = QStringLiteral("demo copy: ") + *error;
            return false;
        }
        if (!db.CommitTrans()) return (*error = db.ErrorText(), false);
    }
    return true;
}

} // namespace production
