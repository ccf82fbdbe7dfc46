/*
 * Checks order lines held as text and writes them to MK_DAY_ORDER inside a transaction that the
 * caller owns. The table kColumns drives the checks, the statement text and the order of the bound
 * values, so these stay in step. A save goes through all lines once to normalise and check them,
 * then writes them date by date within fnWithScheduleCount, and last recomputes the work times of
 * the shifts it touched. Stored lines are guarded by the stamp the caller read earlier, which
 * fnOrderLineStamp can supply.
 */
#include "production/orders/order_store.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "app/language.h"
#include "data/numbering.h"
#include "data/order_date.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "production/orders/work_time.h"
#include "production/schedule/schedule_count.h"

namespace production {

namespace {

// One column of the save. The member pointer lets a single loop read any text field of a line, so
// a further column needs only a row in kColumns and the matching field and table column.
struct Column {
    const char* name;
    QString OrderLine::*field;
    int size;      // characters of a text column; 0 for a number
    bool whole;    // a number without decimals
};

// The columns a save writes besides the key, in statement order.
const Column kColumns[] = {
    {"COM_CODE", &OrderLine::comCode, 4, false},    {"PO_NO", &OrderLine::poNo, 10, false},
    {"WS_SERL", &OrderLine::wsSerl, 0, true},       {"NAME_NO", &OrderLine::nameNo, 0, true},
    {"SMP_NO", &OrderLine::smpNo, 30, false},       {"BODY_GUBUN", &OrderLine::bodyGubun, 4, false},
    {"TG_CODE", &OrderLine::tgCode, 5, false},      {"CHIM_SU", &OrderLine::chimSu, 0, true},
    {"LOT_NO", &OrderLine::lotNo, 30, false},       {"WORK_ID", &OrderLine::workId, 8, false},
    {"RPM", &OrderLine::rpm, 0, false},             {"TGT_RPM", &OrderLine::tgtRpm, 0, false},
    {"UNITCOUNT", &OrderLine::unitCount, 0, true},  {"ROLL_KG", &OrderLine::rollKg, 0, false},
    {"WORK_TIME", &OrderLine::workTime, 0, true},   {"CHG_RATE", &OrderLine::chgRate, 0, true},
    {"MACH_STATUS", &OrderLine::machStatus, 3, false}, {"NOTE", &OrderLine::note, 100, false},
};

// Puts the key in front of a message, such as "2024/01/05 M1 D 3"; a line not yet numbered shows
// serial 0.
QString lineName(const OrderLine& l)
{
    return QStringLiteral("%1 %2 %3 %4").arg(l.orderDate, l.machCode, l.dayGubun).arg(l.ordSerl);
}

// The value of a column as written: NULL for an empty box, the number or the trimmed text.
bool columnValue(const OrderLine& line, const Column& c, db::Value* value, QString* error)
{
    const QString text = (line.*c.field).trimmed();
    // An empty box is written as NULL, so clearing a field on the screen also clears a stored
    // value.
    if (text.isEmpty()) {
        *value = db::Value{};
        return true;
    }
    if (c.size > 0) {
        if (text.size() > c.size) {
            *error = QStringLiteral("%1: %2 holds at most %3 characters").arg(lineName(line), QLatin1String(c.name)).arg(c.size);
            return false;
        }
        *value = text.toStdString();
        return true;
    }
    bool ok = false;
    const double v = fnNumberValue(text, &ok);
    // For a whole column "12" passes and "12.5" is refused; for RPM both pass. Negative numbers
    // are refused everywhere, and the limit of 1e9 keeps the later cast to an integer in range.
    if (!ok || v < 0 || (c.whole && v != std::floor(v)) || v > 1e9) {
        *error = QStringLiteral("%1: %2 is no %3 (%4)")
                     .arg(lineName(line), QLatin1String(c.name), c.whole ? QStringLiteral("whole number") : QStringLiteral("number"), text);
        return false;
    }
    *value = c.whole ? db::Value(static_cast<std::int64_t>(v)) : db::Value(v);
    return true;
}

} // namespace

bool fnOrderLineStamp(db::DbSession& db, const QString& date, const QString& machine, const QString& shift, int serial,
                      QString* stamp, QString* error)
{
    std::vector<db::Value> params;
    // fnOrderDateBound also adds the date's values to `params`, so it has to run before the
    // machine, shift and serial are appended; the marks are filled by position.
    const QString sql = QStringLiteral("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_DAY_ORDER WHERE ")
        + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, params)
        + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?");
    params.emplace_back(machine.trimmed().toStdString());
    params.emplace_back(shift.trimmed().toStdString());
    params.emplace_back(static_cast<std::int64_t>(serial));
    if (!db.OpenResult(sql, params)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    const bool found = !db.EOF();
    if (stamp) *stamp = db.GData(0);
    db.MClose();
    if (!found && error) *error = QStringLiteral("the order line is no longer stored");
    return found;
}

// Nothing is rolled back here: a failure can come after some rows are written, and the caller has
// to undo them. The normalised date, machine and shift stay in `lines`. An empty list writes
// nothing and succeeds.
bool fnSaveOrderLines(db::DbSession& db, std::vector<OrderLine>& lines, const QString& user, QString* error,
                      bool* listFailed, int* changedLine)
{
    if (listFailed) *listFailed = false;
    if (changedLine) *changedLine = -1;
    QString why, failure;
    // The text is also kept in `failure` because inside the callback below the reason has to
    // survive until fnWithScheduleCount returns. It returns false so that a check can end with one
    // statement.
    auto fail = [&](const QString& text) {
        failure = text;
        if (error) *error = text;
        return false;
    };
    // Used only when a stored line is gone or its stamp has moved, so that the caller can point at
    // that line instead of showing a general failure.
    const auto changed = [&](std::size_t i, const QString& text) {
        if (changedLine) *changedLine = static_cast<int>(i);
        return fail(text);
    };
    if (!db.connection() || !db.connection()->inTransaction())
        return fail(QStringLiteral("order lines are saved only inside the save's transaction"));
    // Everything is checked before the first write.
    std::vector<std::vector<db::Value>> values(lines.size());
    std::set<QString> machines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        OrderLine& l = lines[i];
        // "2024-01-05" becomes "2024/01/05". Without one spelling the same day would form two
        // groups in `byDate` and two entries in `shifts`.
        l.orderDate = l.orderDate.trimmed().replace(QLatin1Char('-'), QLatin1Char('/'));
        l.machCode = l.machCode.trimmed();
        l.dayGubun = l.dayGubun.trimmed().toUpper();
        if (!fnIsValidDate(l.orderDate)) return fail(lineName(l) + QStringLiteral(": the date is no date"));
        // Ten characters is the width of MACH_CODE in the table.
        if (l.machCode.isEmpty() || l.machCode.size() > 10) return fail(lineName(l) + QStringLiteral(": no machine"));
        if (l.dayGubun != QLatin1String("D") && l.dayGubun != QLatin1String("N"))
            return fail(lineName(l) + QStringLiteral(": the shift is neither D nor N"));
        if (l.ordSerl < 0) return fail(lineName(l) + QStringLiteral(": the serial is negative"));
        // The values are collected in the order of kColumns, the same order in which the
        // statements below place their marks.
        for (const Column& c : kColumns) {
            db::Value v;
            if (!columnValue(l, c, &v, &why)) return fail(why);
            values[i].push_back(std::move(v));
        }
        machines.insert(l.machCode);
    }
    // The set holds each machine once, so twenty lines for one machine cost one query.
    for (const QString& m : machines) {
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_MACHINE WHERE MACH_CODE = ?"), {m.toStdString()}))
            return fail(db.ErrorText());
        if (db.GData(0).toInt() == 0) return fail(QStringLiteral("no such machine: ") + m);
    }

    // `columns` and `marks` start with a comma because they follow the four key columns; `sets`
    // opens the SET list and so begins without one.
    QString columns, marks, sets;
    for (const Column& c : kColumns) {
        columns += QStringLiteral(", ") + QLatin1String(c.name);
        marks += QStringLiteral(", ?");
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(c.name) + QStringLiteral(" = ?");
    }
    // Takes 23 values: four of the key, eighteen of kColumns and the user. The time comes from the
    // server and has no mark.
    const QString insert = QStringLiteral("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL") + columns
        + QStringLiteral(", INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?") + marks + QStringLiteral(", ?, GETDATE())");
    // Ends with an open AND: the stamp condition differs by line and is added just before the
    // statement runs.
    const QString update = QStringLiteral("UPDATE MK_DAY_ORDER SET ") + sets
        + QStringLiteral(", UP_SCODE = ?, UP_DATE = GETDATE() WHERE ORDER_DATE = ? AND MACH_CODE = ? AND DAY_GUBUN = ? "
                         "AND ORD_SERL = ? AND ");
    // Cut to eight characters, the width of INS_SCODE and UP_SCODE.
    const std::string who = user.trimmed().left(8).toStdString();

    std::map<QString, std::vector<std::size_t>> byDate;
    for (std::size_t i = 0; i < lines.size(); ++i) byDate[lines[i].orderDate].push_back(i);
    std::set<std::tuple<QString, QString, QString>> shifts;
    for (const auto& [date, indexes] : byDate) {
        const bool written = fnWithScheduleCount(
            db, date,
            [&] {
                for (std::size_t i : indexes) {
                    OrderLine& l = lines[i];
                    shifts.emplace(l.orderDate, l.machCode, l.dayGubun);
                    if (l.ordSerl == 0) {
                        // The kind handed to the numbering is "S" when the line has a sample
                        // number and "R" when it has none.
                        const int serial = fnNextSerial(db, l.orderDate, l.machCode, l.smpNo.trimmed().isEmpty() ? "R" : "S",
                                                        l.dayGubun, &why);
                        if (serial <= 0) return fail(lineName(l) + QStringLiteral(": ") + why.trimmed());
                        std::vector<db::Value> p{l.orderDate.toStdString(), l.machCode.toStdString(), l.dayGubun.toStdString(),
                                                 db::Value(static_cast<std::int64_t>(serial))};
                        p.insert(p.end(), values[i].begin(), values[i].end());
                        p.emplace_back(who);
                        if (!db.ExecuteSql(insert, p)) return fail(lineName(l) + QStringLiteral(": ") + db.ErrorText());
                        // Set only after the insert succeeded.
                        l.ordSerl = serial;
                        continue;
                    }
                    // A stored line keeps the date as stored (an older row may hold dashes).
                    QString stamp;
                    std::vector<db::Value> keyParams;
                    const QString storedDate = QStringLiteral("SELECT ORDER_DATE FROM MK_DAY_ORDER WHERE ")
                        + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), l.orderDate, keyParams)
                        + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?");
                    keyParams.emplace_back(l.machCode.toStdString());
                    keyParams.emplace_back(l.dayGubun.toStdString());
                    keyParams.emplace_back(static_cast<std::int64_t>(l.ordSerl));
                    if (!db.OpenResult(storedDate, keyParams)) return fail(db.ErrorText());
                    if (db.EOF()) return changed(i, lineName(l) + QStringLiteral(": the order line is no longer stored"));
                    // The row may be stored as "2024-01-05" while the line now holds slashes. The
                    // update compares ORDER_DATE for equality, so it needs the stored spelling,
                    // copied before the result is closed.
                    const std::string asStored = db.GData(0).toStdString();
                    db.MClose();
                    std::vector<db::Value> p = values[i];
                    p.emplace_back(who);
                    p.emplace_back(asStored);
                    p.emplace_back(l.machCode.toStdString());
                    p.emplace_back(l.dayGubun.toStdString());
                    p.emplace_back(static_cast<std::int64_t>(l.ordSerl));
                    QString sql = update;
                    // With no stamp read, the row must still have neither date. A plain comparison
                    // with an empty value would not match NULL.
                    if (l.readStamp.trimmed().isEmpty()) {
                        sql += QStringLiteral("UP_DATE IS NULL AND INS_DATE IS NULL");
                    } else {
                        sql += QStringLiteral("ISNULL(UP_DATE, INS_DATE) = ?");
                        p.emplace_back(l.readStamp.trimmed().toStdString());
                    }
                    if (!db.ExecuteSql(sql, p)) return fail(lineName(l) + QStringLiteral(": ") + db.ErrorText());
                    // The row was found a moment ago, so no row updated means that the stamp no
                    // longer matches.
                    if (db.RowsAffected() != 1)
                        return changed(i, lineName(l) + QStringLiteral(": another workstation changed the order line since it was read"));
                }
                return true;
            },
            &why, listFailed);
        // `failure` is filled when the callback refused a line; when it is empty the reason came
        // from fnWithScheduleCount itself, through `why`.
        if (!written) {
            if (error) *error = failure.isEmpty() ? why : failure;
            return false;
        }
    }
    // Runs after all dates are written, so that the calculation sees the final lines. Two lines of
    // one machine and shift lead to one calculation.
    for (const auto& [date, machine, shift] : shifts)
        if (!fnCalcWorkTime(db, date, machine, shift, &why)) return fail(fnWorkText({"작업시간 계산: ", "Tính thời gian làm việc: "}) + why);
    return true;
}

} // namespace production
