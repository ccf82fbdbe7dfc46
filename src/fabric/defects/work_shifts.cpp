/*
 * Builds the table of dated shift rows, the SQL lookup that reads it, and the two ways of filling
 * it. A row holds from its date until the employee's next row, so only changes need storing and
 * the lookup takes the latest row not after the date asked. The import runs in two passes: it
 * checks every line and collects the problems, then writes only if there were none. The demo
 * composes text in the import's own line format and passes it through, so its rows meet the same
 * checks.
 */
#include "fabric/defects/work_shifts.h"

#include <QDate>
#include <map>
#include <set>

#include "data/dates.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/value.h"
#include "platform/text_file.h"

namespace fabric {

std::vector<db::SchemaObject> fnWorkShiftSchema()
{
    // The key serves the shift lookup of every inspection: the latest date of one employee.
    return {{"MK_WORK_HIST", R"(CREATE TABLE MK_WORK_HIST (
            EMP_CODE     VARCHAR(8) NOT NULL,
            STD_DATE     VARCHAR(10) NOT NULL,
            DAY_GUBUN    CHAR(1) NOT NULL,
            CONSTRAINT PK_MK_WORK_HIST PRIMARY KEY (EMP_CODE, STD_DATE),
            CONSTRAINT CK_MK_WORK_HIST_SHIFT CHECK (DAY_GUBUN IN ('D', 'N'))))"}};
}

// Dates are compared as text, which follows the calendar because YYYY/MM/DD has fixed width. With
// rows 2024/05/06 D and 2024/05/13 N, 2024/05/10 gives D, 2024/05/13 gives N, and 2024/05/01 finds
// no row and falls to D. Both arguments go into the SQL as they stand, so they must be expressions
// such as column names.
QString fnShiftOfSql(const QString& emp, const QString& date)
{
    return QStringLiteral("ISNULL((SELECT TOP 1 W.DAY_GUBUN FROM MK_WORK_HIST W WHERE W.EMP_CODE = %1 AND W.STD_DATE <= %2 "
                          "ORDER BY W.STD_DATE DESC), 'D')")
        .arg(emp, date);
}

bool fnImportShifts(db::DbSession& db, const QString& text, int* stored, QStringList* problems)
{
    *stored = 0;
    problems->clear();
    struct Row {
        QString emp, date, shift;
    };
    std::vector<Row> rows;
    // The employee is one whatever the case the file writes, as the personnel master compares
    // codes: stored as the master spells it, and twice on a date however spelt.
    std::map<std::pair<QString, QString>, int> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Blank lines are skipped but still counted, so the numbers reported match the file's.
        if (line.isEmpty()) continue;
        const QStringList parts = line.split(QLatin1Char(','));
        const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(platform::fnQuotedLine(line));
        if (parts.size() != 3) {
            *problems << where + QStringLiteral(" (not \"employee, from date, D or N\")");
            continue;
        }
        Row r{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed().toUpper()};
        bool known = false;
        if (!r.emp.isEmpty() && r.emp.size() <= 8 && db.OpenResult(QStringLiteral("SELECT EMP_CODE FROM TCFUSER WHERE EMP_CODE = ?"), {db::textValue(r.emp)})) {
            known = !db.EOF();
            if (known) r.emp = db.GData(0).trimmed();
            db.MClose();
        }
        if (!known) *problems << where + QStringLiteral(" (no such employee)");
        else if (!data::fnIsStrictDate(r.date) || r.date.size() != 10 || r.date[4] != QLatin1Char('/'))
            *problems << where + QStringLiteral(" (no date YYYY/MM/DD)");
        else if (r.shift != QLatin1String("D") && r.shift != QLatin1String("N"))
            *problems << where + QStringLiteral(" (no shift D or N)");
        else if (const auto [twice, first] = seen.emplace(std::pair{r.emp.toUpper(), r.date}, i + 1); !first)
            *problems << where + QStringLiteral(" (the employee and date stand on line %1 already)").arg(twice->second);
        // Bad lines are added too, but the return below comes before anything is written.
        rows.push_back(r);
    }
    if (!problems->isEmpty()) return false;
    // Inside a caller's transaction the rows join it, and commit or rollback after a failure stays
    // with the caller.
    const bool own = !db.connection()->inTransaction();
    if (own && !db.BeginTrans()) return (*problems << db.ErrorText(), false);
    for (const Row& r : rows) {
        // The key allows one row per employee and date, so the old one goes first.
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_WORK_HIST WHERE EMP_CODE = ? AND STD_DATE = ?"), {db::textValue(r.emp), db::textValue(r.date)})
            || !db.ExecuteSql(QStringLiteral("INSERT INTO MK_WORK_HIST (EMP_CODE, STD_DATE, DAY_GUBUN) VALUES (?, ?, ?)"),
                              {db::textValue(r.emp), db::textValue(r.date), db::textValue(r.shift)})) {
            *problems << db.ErrorText();
            if (own) db.RollbackTrans();
            return false;
        }
    }
    if (own && !db.CommitTrans()) return (*problems << db.ErrorText(), false);
    *stored = int(rows.size());
    return true;
}

bool fnDemoShifts(db::DbSession& db, QString* error)
{
    // The order fixes each checker's `nth`, and with it the starting shift.
    if (!db.OpenResult(QStringLiteral("SELECT A.CHECKER, MIN(A.CHECK_DATE), MAX(A.CHECK_DATE) FROM MK_CHECK A "
                                      "WHERE EXISTS (SELECT 1 FROM TCFUSER U WHERE U.EMP_CODE = A.CHECKER) "
                                      "GROUP BY A.CHECKER ORDER BY A.CHECKER")))
        return (*error = db.ErrorText(), false);
    QString text;
    int nth = 0;
    for (; !db.EOF(); db.MoveNext(), ++nth) {
        const QString emp = db.GData(0).trimmed();
        const QDate first = QDate::fromString(db.GData(1).trimmed(), QStringLiteral("yyyy/MM/dd"));
        const QDate last = QDate::fromString(db.GData(2).trimmed(), QStringLiteral("yyyy/MM/dd"));
        if (!first.isValid() || !last.isValid()) continue;
        // Checkers start on alternate shifts, so both shifts are worked every week.
        int week = nth % 2;
        // Steps back to the Monday of the first inspection: a Thursday (4) adds -3 days, a Monday
        // (1) none.
        for (QDate monday = first.addDays(1 - first.dayOfWeek()); monday <= last; monday = monday.addDays(7), ++week)
            text += emp + QStringLiteral(", ") + monday.toString(QStringLiteral("yyyy/MM/dd")) + (week % 2 ? QStringLiteral(", N\n") : QStringLiteral(", D\n"));
    }
    // The import runs its own queries on this session, so the result is read out and closed first.
    db.MClose();
    int stored = 0;
    QStringList problems;
    if (!fnImportShifts(db, text, &stored, &problems)) return (*error = QStringLiteral("shifts: ") + problems.join(QStringLiteral("; ")), false);
    return true;
}

} // namespace fabric
