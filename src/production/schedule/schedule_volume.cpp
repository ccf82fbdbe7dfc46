/*
 * Fills a span of dates with generated schedule rows and machine states, going through the same
 * save routines as real data so that their checks apply. The schedule generators read their source
 * rows, group new rows by date and pass each date's group to save(), which calls fnSaveSchedule.
 * Machine states instead take existing order lines, change a few and give them to
 * fnSaveShopFloorLines a day at a time. Results are read to the end and closed before a write
 * starts on the same session. The first failure stops the run with its text in `error`.
 */
#include "production/schedule/schedule_volume.h"

#include <QStringList>
#include <map>
#include <tuple>

#include "data/dates.h"
#include "db/db_session.h"
#include "production/orders/machine_order.h"
#include "production/orders/shop_floor.h"
#include "production/schedule/schedule_store.h"

namespace production {

namespace {

// The user of the schedule saves, and also the production sign-off that changeovers put on their
// rows.
const QString kUser = QStringLiteral("BENCH");

// Writes one date's rows of one kind in a single save. An empty list counts as success, so callers
// need not test for dates without rows. The lot question is answered yes, because without an
// answer a changeover with no lot after would be refused. A refusal may carry only a title, which
// then stands in for the text.
bool save(db::DbSession& db, const QString& date, const QString& kind, std::vector<ScheduleRow>& rows, QString* error)
{
    if (rows.empty()) return true;
    ScheduleSaveOptions options;
    options.dateWindow = false; // the volume writes its whole past
    options.askLot = [](int) { return true; };
    ScheduleMessage m;
    if (fnSaveSchedule(db, date, kind, rows, kUser, options, &m)) return true;
    *error = QStringLiteral("%1 %2: %3").arg(date, kind, m.text.isEmpty() ? m.title : m.text);
    return false;
}

QStringList columnScheduleVolume(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params = {})
{
    QStringList out;
    if (db.OpenResult(sql, params))
        for (; !db.EOF(); db.MoveNext()) out << db.GData(0).trimmed();
    db.MClose();
    return out;
}

// A new stoppage row; its serial stays 0 until the save numbers it. The minutes must lie within
// the shift's range (day 21-660, night 21-780) or the save refuses the row.
ScheduleRow stop(const QString& machine, const QString& shift, int minutes, const char* code, const char* note)
{
    ScheduleRow r;
    r.mark = QStringLiteral("I");
    r.machCode = machine;
    r.shift = shift;
    r.stopTime = QString::number(minutes);
    r.stopCode = QLatin1String(code);
    r.note3 = QString::fromUtf8(note);
    return r;
}

bool changeovers(db::DbSession& db, const QString& from, const QString& to, QString* error)
{
    std::map<QString, QString> styles; // customer|PO -> style
    if (db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, STYLE_NO FROM MK_JSTYLE")))
        for (; !db.EOF(); db.MoveNext()) styles[db.GData(0).trimmed() + '|' + db.GData(1).trimmed()] = db.GData(2).trimmed();
    db.MClose();
    // The lines arrive by machine but a save takes one date, so the rows are gathered by date
    // first. The map also puts the dates in ascending order, as YYYY/MM/DD text sorts like the
    // dates themselves.
    std::map<QString, std::vector<ScheduleRow>> byDate;
    if (!db.OpenResult(QStringLiteral("SELECT ORDER_DATE, MACH_CODE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, CHIM_SU FROM MK_DAY_ORDER "
                                      "WHERE DAY_GUBUN = 'D' AND ISNULL(SMP_NO, '') = '' AND ORDER_DATE >= ? AND ORDER_DATE <= ? "
                                      "ORDER BY MACH_CODE, ORDER_DATE, ORD_SERL"),
                       {from.toStdString(), to.toStdString()}))
        return (*error = db.ErrorText(), false);
    QStringList before;
    // Each line is compared with the one just before it, which works only because the query sorts
    // by machine, then date, then serial.
    for (; !db.EOF(); db.MoveNext()) {
        QStringList now;
        for (int c = 0; c < 8; ++c) now << db.GData(c).trimmed();
        // Customer, PO, WS_SERL or NAME_NO must differ; a new lot or CHIM_SU alone is no
        // changeover. The machine must be the same and the date another. With X on 03/01, X then Y
        // on 03/02 and Y on 03/03, nothing is written: the move falls within one date, and 03/03
        // is compared with Y.
        const bool change = !before.isEmpty() && before[1] == now[1] && before[0] != now[0]
            && (before[2] != now[2] || before[3] != now[3] || before[4] != now[4] || before[5] != now[5]);
        const QString style = styles[now[2] + '|' + now[3]];
        // A changeover needs the style of the work after, so an order whose customer and PO have
        // no style is passed over.
        if (change && !style.isEmpty()) {
            ScheduleRow r;
            r.mark = QStringLiteral("I");
            r.machCode = now[1];
            r.comCode1 = before[2], r.poNo1 = before[3], r.wsSerl1 = before[4], r.nameNo1 = before[5];
            r.lotNo1 = before[6], r.chimSu1 = before[7];
            r.comCode2 = now[2], r.poNo2 = now[3], r.styleNo2 = style, r.wsSerl2 = now[4], r.nameNo2 = now[5];
            r.lotNo2 = now[6], r.chimSu2 = now[7];
            r.note2 = QStringLiteral("스타일 교체");
            r.empProd = kUser;
            byDate[now[0]].push_back(r);
        }
        // Kept for skipped lines too, so the next comparison is with the true preceding line.
        before = now;
    }
    db.MClose();
    for (auto& [date, rows] : byDate)
        if (!save(db, date, QStringLiteral("R"), rows, error)) return false;
    return true;
}

// Only requests whose customer has a '샘플' style in MK_JSTYLE come through the join, since that
// style's PO number goes into the row.
bool sampleRuns(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    const QStringList machines = columnScheduleVolume(db, QStringLiteral("SELECT MACH_CODE FROM MK_MACHINE WHERE FT_CODE = '50' AND USE_YN = 'Y' ORDER BY MACH_CODE"));
    std::vector<QStringList> requests;
    if (db.OpenResult(QStringLiteral("SELECT M.SMP_NO, M.COM_CODE, R.BODY_GUBUN, R.SERL, Z.PO_NO FROM SMP_MAIN M "
                                     "INNER JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO INNER JOIN MK_JSTYLE Z ON Z.COM_CODE = M.COM_CODE "
                                     "AND Z.STYLE_NO = '샘플' ORDER BY M.SMP_NO, R.BODY_GUBUN, R.SERL")))
        for (; !db.EOF(); db.MoveNext())
            requests.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(),
                                db.GData(4).trimmed()});
    db.MClose();
    // Nothing to write without both lists; this also keeps the modulo below from dividing by zero.
    if (machines.isEmpty() || requests.empty()) return true;
    // Counts on across the weeks, so the requests rotate instead of restarting each Wednesday.
    // With 3 machines and 5 requests the first week takes requests 0, 1, 2 and the second 3, 4, 0.
    std::size_t n = 0;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Wednesday) continue;
        std::vector<ScheduleRow> rows;
        for (const QString& machine : machines) {
            const QStringList& q = requests[n++ % requests.size()];
            ScheduleRow r;
            r.mark = QStringLiteral("I");
            r.machCode = machine;
            r.smpOriginal = q[0], r.comCode2 = q[1], r.smpBodyGubun = q[2], r.smpSerl = q[3], r.poNo2 = q[4];
            r.ingGubun = QStringLiteral("2");
            r.note2 = QStringLiteral("샘플 편직");
            rows.push_back(r);
        }
        if (!save(db, data::fnDateText(day), QStringLiteral("S"), rows, error)) return false;
    }
    return true;
}

bool stoppages(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    const QStringList machines = columnScheduleVolume(db, QStringLiteral("SELECT MACH_CODE FROM MK_MACHINE WHERE USE_YN = 'Y' ORDER BY MACH_CODE"));
    if (machines.isEmpty()) return true;
    // Steps from the first of each month so that addMonths lands on a first again; the maximum
    // below keeps the opening month inside the span. A span from Friday 2024/03/15 has its
    // maintenance on that day, then on Monday 2024/04/01.
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        QDate day = std::max(month, first);
        while (day.dayOfWeek() == Qt::Sunday) day = day.addDays(1);
        // Skipping a Sunday can carry the day past the end of the span.
        if (day > last) break;
        std::vector<ScheduleRow> rows;
        // Every fifth machine stops at night, the others by day, for 60, 90, 120 or 150 minutes in
        // turn: index 3 gets a day stop of 150, index 4 a night stop of 60.
        for (int i = 0; i < machines.size(); ++i)
            rows.push_back(stop(machines[i], i % 5 == 4 ? QStringLiteral("N") : QStringLiteral("D"), 60 + 30 * (i % 4), "00", "월간 정기정비"));
        if (!save(db, data::fnDateText(day), QStringLiteral("J"), rows, error)) return false;
    }
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Saturday) continue;
        std::vector<ScheduleRow> rows;
        // The week number sets the starting machine. Week 20 starts at index 3 and goes on to 20
        // and 37, with 90, 36 and 72 minutes. When the start lies beyond the last machine the list
        // stays empty and the save does nothing.
        for (int i = day.weekNumber() % 17; i < machines.size(); i += 17)
            rows.push_back(stop(machines[i], QStringLiteral("N"), 36 + 18 * (i % 5), "01", "원사 입고 대기"));
        if (!save(db, data::fnDateText(day), QStringLiteral("J"), rows, error)) return false;
    }
    return true;
}

const char* const kStates[] = {"01", "02", "03"};

bool machineStates(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    // Runs on over the days and counts only lines that are kept, so the three states alternate
    // evenly.
    int n = 0;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        std::vector<ShopFloorLine> changed;
        if (!db.OpenResult(QStringLiteral("SELECT MACH_CODE, DAY_GUBUN, ORD_SERL, CHIM_SU, TGT_RPM, RPM, THIS_COUNT, UNITCOUNT, ROLL_KG, "
                                          "ROLL_CNT, CHG_RATE, WORK_TIME, ORDER_KG, LOT_NO, WORK_ID, ISNULL(UP_DATE, INS_DATE) FROM MK_DAY_ORDER "
                                          "WHERE ORDER_DATE = ? ORDER BY MACH_CODE, DAY_GUBUN, ORD_SERL"),
                           {data::fnDateText(day).toStdString()}))
            return (*error = db.ErrorText(), false);
        for (int row = 0; !db.EOF(); db.MoveNext(), ++row) {
            if (row % 25 != 0) continue;
            ShopFloorLine f;
            // Numbered from 1 within the lines handed to the save, not by position in the query.
            f.row = int(changed.size()) + 1;
            f.orderDate = data::fnDateText(day);
            f.machCode = db.GData(0).trimmed();
            f.dayGubun = db.GData(1).trimmed();
            f.ordSerl = db.GData(2).trimmed();
            // The order must match the query's columns from the fourth on: these 13 pointers
            // receive columns 3 to 15.
            QString* cells[] = {&f.chimSu, &f.tgtRpm, &f.rpm, &f.thisCount, &f.unitCount, &f.rollKg, &f.rollCnt,
                                &f.chgRate, &f.workTime, &f.orderKg, &f.lotNo, &f.workId, &f.readStamp};
            bool complete = true;
            for (int c = 0; c < 13; ++c) {
                *cells[c] = db.GData(3 + c);
                // Cells 1 to 9, target RPM to order weight, must be filled. The needle count has
                // its default below, and lot and worker may be empty.
                if (c > 0 && c < 10 && cells[c]->trimmed().isEmpty()) complete = false;
            }
            if (!complete) continue;
            // the volume's lines carry no needle count of their own: the save wants a number
            if (f.chimSu.trimmed().isEmpty()) f.chimSu = QStringLiteral("0");
            f.workerName = f.workId.trimmed().isEmpty() ? QString() : QStringLiteral("-");
            f.machStatus = QString::fromLatin1(kStates[n++ % 3]);
            f.machStatusName = QStringLiteral("-");
            f.note = QStringLiteral("바늘 교체");
            changed.push_back(f);
        }
        db.MClose();
        OrderMessage m;
        // A day with no kept line is skipped, and a failure is reported with its date.
        if (!changed.empty() && !fnSaveShopFloorLines(db, changed, &m))
            return (*error = data::fnDateText(day) + QStringLiteral(" machine states: ") + m.text, false);
    }
    return true;
}

} // namespace

// The generators run in this order and a failed one keeps the later ones from starting. Each
// schedule save has its own transaction, so dates written before a failure stay.
bool fnScheduleVolume(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    const QString from = data::fnDateText(first), to = data::fnDateText(last);
    return changeovers(db, from, to, error) && sampleRuns(db, first, last, error) && stoppages(db, first, last, error)
        && machineStates(db, first, last, error);
}

} // namespace production
