/*
 * Generates bulk production data for a range of dates and hands it to the writers that store it.
 * The steps depend on each other through the database: the orders read the calendar to find
 * working days, and the rolls are built from the lines found in MK_DAY_ORDER, so calendar, orders
 * and rolls have to run in that sequence. Nothing is drawn at random here: machines, combinations,
 * lots and weights follow from counters and the date, so the same masters give the same lines and
 * rolls again.
 */
#include "production/volume.h"

#include <QStringList>

#include "db/db_session.h"
#include "production/area.h"
#include "production/calendar/calendar_store.h"
#include "production/floor_stock/demo_floor_stock.h"
#include "production/orders/order_store.h"
#include "production/rolls/roll_import.h"

namespace production {

namespace {

const QString kUser = QStringLiteral("BENCH");

// A day counts only when its HUIL_GU is "0". A query that fails also gives false, and the day then
// passes without order lines.
bool workingDay(db::DbSession& db, const QDate& day)
{
    return db.OpenResult(QStringLiteral("SELECT HUIL_GU FROM TPD16 WHERE JAKUP_DATE = ?"),
                         {day.toString(QStringLiteral("yyyy/MM/dd")).toStdString()})
        && db.GData(0).trimmed() == QLatin1String("0");
}

} // namespace

bool fnVolumeCalendar(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    // Each year commits by itself, so a failure leaves the years before it stored. For 2025/12/01
    // to 2026/11/30 the loop saves 2025, 2026 and 2027.
    for (int year = first.year(); year <= last.year() + 1; ++year) {
        db.BeginTrans();
        if (!fnSaveCalendarYear(db, fnDemoCalendar(year), kUser, {}, error)) {
            db.RollbackTrans();
            return false;
        }
        if (!db.CommitTrans()) return (*error = db.ErrorText(), false);
    }
    return true;
}

bool fnVolumeOrders(db::DbSession& db, const QDate& first, const QDate& last, int machines, QString* error)
{
    // Each working day has its own transaction: the first day that fails ends the run, and the
    // days before it stay stored.
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (workingDay(db, d) && !fnVolumeDayOrders(db, d, machines, error)) return false;
    return true;
}

bool fnVolumeRolls(db::DbSession& db, const QDate& first, const QDate& last, int rollsPerLine, QString* error)
{
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        // The list is empty when the day has no order lines or its query failed; either way the
        // import is skipped and the loop goes on.
        const QStringList file = fnVolumeDayRolls(db, d, rollsPerLine);
        RollImport done;
        if (!file.isEmpty() && !fnImportRolls(db, file, kUser, &done, error)) {
            *error = d.toString(QStringLiteral("yyyy/MM/dd ")) + *error;
            return false;
        }
    }
    return true;
}

// Each section issued yarn and each subcontractor sent yarn counted at each month's end, through
// the floor stock writer of KNTI0226 (the family the floor yarn's difference reports read).
bool fnVolumeFloorCounts(db::DbSession& db, QString* error) { return fnDemoFloorStock(db, kUser, error); }

bool fnVolumeDayOrders(db::DbSession& db, const QDate& day, int machines, QString* error)
{
    // The machines in use and the worksheet combinations they knit, taken in turn.
    static QStringList machineCodes, combos, workers;
    // Filled on the first call and kept for the life of the process, so the later days of a run do
    // not read the masters again and machines added meanwhile are not seen.
    if (machineCodes.isEmpty()) {
        if (db.OpenResult(QStringLiteral("SELECT MACH_CODE FROM MK_MACHINE WHERE USE_YN = 'Y' ORDER BY MACH_CODE")))
            for (; !db.EOF(); db.MoveNext()) machineCodes << db.GData(0).trimmed();
        if (db.OpenResult(QStringLiteral("SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO FROM MK_WS_PATTERN P "
                                         "ORDER BY P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO")))
            for (; !db.EOF(); db.MoveNext())
                combos << QStringList{db.GData(0), db.GData(1), db.GData(2), db.GData(3)}.join(QLatin1Char('\t'));
        // Ordered, so that both backends give the lines the same knitters.
        if (db.OpenResult(QStringLiteral("SELECT EMP_CODE FROM TCFUSER WHERE TEAM_CODE >= '3010' AND TEAM_CODE <= '3031' "
                                         "ORDER BY EMP_CODE")))
            for (; !db.EOF(); db.MoveNext()) workers << db.GData(0).trimmed();
        db.MClose();
    }
    // Workers are not required: without them the lines get an empty work id.
    if (machineCodes.isEmpty() || combos.isEmpty()) {
        *error = QStringLiteral("the masters hold no machines or worksheet combinations");
        return false;
    }
    std::vector<OrderLine> lines;
    const QString date = day.toString(QStringLiteral("yyyy/MM/dd"));
    for (int m = 0; m < machines; ++m) {
        // More machines than the masters hold run the same codes on more lines.
        const QString machine = machineCodes[m % machineCodes.size()];
        for (const char* shift : {"D", "N"}) {
            // Both shifts of a machine get the same combination, which moves on by one about every
            // ten days. Machine index 3 on day 45 of the year takes 21 + 4 = 25, which among 10
            // combinations is index 5.
            const QStringList combo = combos[(m * 7 + day.dayOfYear() / 10) % combos.size()].split(QLatin1Char('\t'));
            OrderLine l;
            l.orderDate = date;
            l.machCode = machine;
            l.dayGubun = QLatin1String(shift);
            l.comCode = combo[0];
            l.poNo = combo[1];
            l.wsSerl = combo[2];
            l.nameNo = combo[3];
            // Day 45 gives 45 % 40 = 5 and so lot L005.
            l.lotNo = QStringLiteral("L%1").arg(day.dayOfYear() % 40, 3, 10, QLatin1Char('0'));
            // The night shift takes the next worker in the list, so with two or more workers a
            // machine's two shifts get different ones.
            l.workId = workers.isEmpty() ? QString() : workers[(m + (shift[0] == 'N')) % workers.size()];
            l.rpm = QStringLiteral("24.0");
            l.tgtRpm = QStringLiteral("25.0");
            l.unitCount = QStringLiteral("1000");
            l.rollKg = QStringLiteral("22.50");
            l.chgRate = QStringLiteral("90");
            lines.push_back(std::move(l));
        }
    }
    db.BeginTrans();
    if (!fnSaveOrderLines(db, lines, kUser, error)) {
        db.RollbackTrans();
        return false;
    }
    return db.CommitTrans() || (*error = db.ErrorText(), false);
}

QStringList fnVolumeDayRolls(db::DbSession& db, const QDate& day, int rollsPerLine)
{
    QStringList file;
    const QString date = day.toString(QStringLiteral("yyyy/MM/dd"));
    if (!db.OpenResult(QStringLiteral("SELECT MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WORK_ID FROM MK_DAY_ORDER "
                                      "WHERE ORDER_DATE = ? ORDER BY MACH_CODE, DAY_GUBUN, ORD_SERL"),
                       {date.toStdString()}))
        return file;
    const QString stamp = day.toString(QStringLiteral("yyMMdd"));
    QString last;
    int sequence = 0, n = 0;
    for (; !db.EOF(); db.MoveNext()) {
        const QString machine = db.GData(0).trimmed(), shift = db.GData(1).trimmed();
        // Rolls are numbered per machine and shift, across all their order lines. The ORDER BY
        // keeps those lines together; without it the sequence would restart and repeat numbers.
        if (machine + shift != last) sequence = 0;
        last = machine + shift;
        // The sequence has two digits in the roll number, so one machine's shift stops at 99 rolls
        // however many lines remain. n runs on through the whole day.
        for (int r = 0; r < rollsPerLine && sequence < 99; ++r, ++n) {
            // Machine 12, 2026/03/05, shift D, first roll: 0012 + 260305 + D + 01. A longer
            // machine code keeps its last four characters, so those have to tell the machines
            // apart.
            const QString number = machine.right(4).rightJustified(4, QLatin1Char('0')) + stamp + shift
                + QStringLiteral("%1").arg(++sequence, 2, 10, QLatin1Char('0'));
            // The weight moves between 20.00 and 24.90: n = 0 gives 20.00, n = 1 gives 23.70, and
            // n = 2 gives 74 % 50 = 24 and so 22.40.
            file << QStringList{QStringLiteral("R"), number, date, machine, shift, db.GData(2), db.GData(3).trimmed(),
                                QString::number(20.0 + (n * 37 % 50) / 10.0, 'f', 2), QStringLiteral("24.0"),
                                QString::number(900 + n % 200), db.GData(4).trimmed(), {}, QStringLiteral("1")}
                        .join(QLatin1Char('\t'));
            // n is raised only after the loop body, so the day's first roll gets a B record and
            // then every thirtieth one after it.
            if (n % 30 == 0) file << QStringList{QStringLiteral("B"), number, QStringLiteral("0.80")}.join(QLatin1Char('\t'));
        }
    }
    db.MClose();
    return file;
}

} // namespace production
