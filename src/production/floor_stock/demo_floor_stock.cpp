/*
 * Makes sample floor counts through the ordinary query and save: for each month with issued yarn
 * it asks KNTI0226_DAY_1 for a place's items, makes up quantities and hands the rows to
 * fnSaveFloorStock. Each place is saved by its own call and commits there, so a failure stops the
 * run but does not undo the places before it.
 */
#include "production/floor_stock/demo_floor_stock.h"

#include <QDate>
#include <algorithm>

#include "data/dates.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "production/floor_stock/floor_stock.h"

namespace production {

namespace {

// The result is closed before returning, so the caller can run its next statement on the same
// session. An empty result gives an empty list, and the loops over it do nothing.
QStringList column(db::DbSession& db, const QString& sql)
{
    QStringList out;
    if (db.OpenResult(sql))
        for (; !db.EOF(); db.MoveNext()) out << db.GData(0).trimmed();
    db.MClose();
    return out;
}

} // namespace

// The error pointer must not be null, as the failure paths write through it.
bool fnDemoFloorStock(db::DbSession& db, const QString& user, QString* error)
{
    const QStringList months = column(db, QStringLiteral("SELECT DISTINCT SUBSTRING(OUT_DATE, 1, 7) FROM MK_INPUT_PAPER ORDER BY 1"));
    // The departments whose machines were issued yarn.
    const QStringList departments = column(db, QStringLiteral("SELECT DISTINCT M.FT_CODE FROM MK_INPUT_PAPER H INNER JOIN MK_MACHINE M "
                                                              "ON M.MACH_CODE = H.MACH_CODE INNER JOIN MK_FACTORY F "
                                                              "ON F.FT_CODE = M.FT_CODE WHERE F.INSIDE_BIT = 'Y' ORDER BY 1"));
    const QStringList subcontractors = column(db, QStringLiteral("SELECT DISTINCT SUB_COM FROM MK_F2MOVE WHERE SUB_COM IS NOT NULL AND SUB_COM <> '0001' "
                                                                 "ORDER BY 1"));
    // Runs on across places and months, so quantities differ from row to row but come out the same
    // for the same data.
    int made = 0;
    for (const QString& month : months) {
        // "2024/02" gives 2024/02/01, and the month's end is then 2024/03/01 less one day,
        // 2024/02/29.
        const QDate first = data::fnReadDate(month + QStringLiteral("/01"));
        if (!first.isValid()) continue;
        // Counted on the month's last day; the current month's on today, its end still to come.
        const QString date = data::fnDateText(std::min(first.addMonths(1).addDays(-1), platform::Clock::today()));
        auto count = [&](bool sub, const QString& place) {
            const QString sql = QStringLiteral("EXEC KNTI0226_DAY_1 ") + fnSqlStr(date) + QStringLiteral(", '', ")
                + fnSqlStr(sub ? QString() : place) + QStringLiteral(", ") + fnSqlStr(sub ? place : QString())
                + QStringLiteral(", '1', ") + (sub ? QStringLiteral("'2'") : QStringLiteral("'1'")) + QStringLiteral(", '1', ''");
            if (!db.OpenResult(sql)) return (*error = db.ErrorText(), false);
            std::vector<FloorStockRow> rows;
            for (int r = 1; !db.EOF() && r <= 12; db.MoveNext(), ++r) {
                auto f = [&](int i) { return db.GData(i).trimmed(); };
                ++made;
                // Full boxes counted by most items, remnant yarn by some.
                const int boxes = made % 4;
                // The indexes are column positions in the yarn result of KNTI0226_DAY_1, so moving
                // a column there breaks this mapping; f(20) to f(23) are the loaded counts the
                // save compares. The sixth item gets 2 boxes, 46.00 kg and a remnant of 1 box,
                // 2.50 kg. The 28th gets only zeros, for which the save inserts nothing.
                rows.push_back({r, f(19), f(0), f(1), f(3), f(24), f(6), f(8), f(10), f(12), f(11), f(14),
                                QString::number(boxes), QString::number(boxes * 20.0 + made % 7, 'f', 2),
                                made % 3 == 0 ? QStringLiteral("1") : QString(),
                                made % 3 == 0 ? QString::number(1.5 + made % 5, 'f', 2) : QString(), f(20), f(21), f(22), f(23)});
            }
            db.MClose();
            if (rows.empty()) return true; // nothing issued there that month
            FloorStockResult done;
            // The last false turns off the date window check, which could refuse month ends long
            // past.
            if (!fnSaveFloorStock(db, {sub, sub ? QString() : place, sub ? place : QString(), false}, rows, user, &done, error)) {
                *error = QStringLiteral("demo floor stock of %1 %2: %3").arg(date, place, *error);
                return false;
            }
            return true;
        };
        for (const QString& d : departments)
            if (!count(false, d)) return false;
        for (const QString& s : subcontractors)
            if (!count(true, s)) return false;
    }
    return true;
}

} // namespace production
