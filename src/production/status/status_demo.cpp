/*
 * Fills the demo with saved load plans by running the plan procedure for each machine type at
 * fixed steps over the period of the order lines. For each type it picks one customer and inch,
 * then turns every result into a grid and hands it to the snapshot writer. All statements share
 * the caller's session, so each result is read out and closed before the next step uses it.
 */
#include "production/status/status_demo.h"

#include <QDate>

#include "app/demo_data.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "production/status/status_store.h"

namespace production {

namespace {

// Weeks between two snapshots of a machine type. Every procedure run reads a year of rounds and
// rolls; a snapshot every week made the whole demo (which many tests load) half as long again.
constexpr int kWeeksApart = 4;

// The customer and inch with the most worksheets of the machine type's fabric groups.
bool busiest(db::DbSession& db, const QString& type, StatusConditions* c)
{
    // Customer and inch break ties in the count, so the same data gives the same choice on each
    // run.
    if (!db.OpenResult(QStringLiteral("SELECT W.COM_CODE, W.MACH_INCH, COUNT(*) FROM MK_WORKSHEET W"
                                      " JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE"
                                      " WHERE G.TG_CODE1 = ? AND W.MACH_INCH > 0"
                                      " GROUP BY W.COM_CODE, W.MACH_INCH ORDER BY COUNT(*) DESC, W.COM_CODE, W.MACH_INCH"),
                       {db::Value(type.toStdString())}))
        return false;
    // A type without a worksheet of an inch above 0 has no choice to offer, and the caller passes
    // over it.
    if (db.EOF()) return false;
    c->customer = db.GData(0).trimmed();
    // The inch goes into the EXEC text unquoted, so it is written as a plain number: "30.00"
    // becomes "30".
    c->inch = QString::number(db.GData(1).trimmed().toDouble(), 'g', 15);
    c->type = type;
    return true;
}

} // namespace

bool fnStatusDemo(db::DbSession& db, QString* error)
{
    QStringList types;
    QDate first, last;
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT RTRIM(TG_CODE1) FROM MK_TEXTILE_GROUP WHERE TG_CODE1 <> '' ORDER BY 1")))
        return (*error = db.ErrorText(), false);
    // The types are collected first because the loop below opens other results on this session.
    for (; !db.EOF(); db.MoveNext()) types << db.GData(0);
    if (!db.OpenResult(QStringLiteral("SELECT MIN(ORDER_DATE), MAX(ORDER_DATE) FROM MK_DAY_ORDER")))
        return (*error = db.ErrorText(), false);
    if (!db.EOF()) {
        // Brings either date form to one: "2024-03-05 00:00:00" becomes "2024/03/05".
        first = QDate::fromString(db.GData(0).left(10).replace(QLatin1Char('-'), QLatin1Char('/')), QStringLiteral("yyyy/MM/dd"));
        last = QDate::fromString(db.GData(1).left(10).replace(QLatin1Char('-'), QLatin1Char('/')), QStringLiteral("yyyy/MM/dd"));
    }
    db.MClose();
    // With no order lines there is no period to cover, which counts as success with nothing saved.
    if (!first.isValid() || !last.isValid()) return true;
    const QString user = QString::fromLatin1(kDemoSuperuser);
    for (const QString& type : types) {
        StatusConditions c;
        if (!busiest(db, type, &c)) continue;
        // Steps of 28 days from the first order date: 2024/01/01, 2024/01/29, 2024/02/26 and so
        // on, the last date included if a step meets it.
        for (QDate day = first; day <= last; day = day.addDays(7 * kWeeksApart)) {
            c.date = day.toString(QStringLiteral("yyyy/MM/dd"));
            // The blank buyer and the needle count 0 set no condition. Passing all five texts in
            // one arg call keeps a percent sign inside a value from being taken for a placeholder.
            if (!db.OpenResult(QStringLiteral("EXEC KNTI0115 %1, %2, %3, '', %4, 0, %5")
                                   .arg(fnSqlStr(c.date), fnSqlStr(c.customer), fnSqlStr(c.type), c.inch, fnSqlStr(user))))
                return (*error = QStringLiteral("demo load plan of %1: %2").arg(c.date, db.ErrorText()), false);
            std::vector<QStringList> records;
            for (; !db.EOF(); db.MoveNext()) {
                QStringList fields;
                for (int k = 0; k < db.FieldCount(); ++k) fields << db.GData(k);
                records.push_back(std::move(fields));
            }
            db.MClose();
            if (records.empty()) continue;
            StatusGrid grid = fnBuildStatusGrid(records, type);
            // The stamp has to be in the grid before the save, and a failed stamp skips the save.
            // A negative return from the writer is a failure.
            if (!fnSnapshotStamp(db, c, &grid.stamp, error) || fnSaveStatusSnapshot(db, c, grid, user, error) < 0) {
                *error = QStringLiteral("demo load plan of %1: %2").arg(c.date, *error);
                return false;
            }
        }
    }
    return true;
}

} // namespace production
