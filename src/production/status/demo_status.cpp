/*
 * Creates a year of weekly load plan snapshots as demo data. For each date and machine type it
 * picks the inch with the most machines, runs the procedure KNTI0115 for the default customer,
 * builds the grid from its records and saves that as the snapshot. Types without machines or
 * records are passed over, while a database or save error ends the run.
 */
#include "production/status/demo_status.h"

#include <QDate>
#include <QStringList>
#include <vector>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "production/status/status_grid.h"
#include "production/status/status_store.h"
#include "yarn/stock/stock_settings.h"

namespace production {

namespace {

// The machine types and their names.
std::vector<std::pair<QString, QString>> machineTypes(db::DbSession& db)
{
    // Grouping with MIN gives each code one name, even where its rows disagree.
    std::vector<std::pair<QString, QString>> types;
    if (db.OpenResult(QStringLiteral("SELECT TG_CODE1, MIN(TG_NAME1) FROM MK_TEXTILE_GROUP WHERE TG_CODE1 IS NOT NULL "
                                     "GROUP BY TG_CODE1 ORDER BY TG_CODE1")))
        for (; !db.EOF(); db.MoveNext()) types.emplace_back(db.GData(0).trimmed(), db.GData(1).trimmed());
    db.MClose();
    return types;
}

// The type's inch with the most machines held on the date ("" when it holds none).
QString busiestInch(db::DbSession& db, const QString& type, const QString& date)
{
    // Counts come from the latest MK_GAMA day not after the date, taken over all types, so a type
    // missing on that day gives "". A row belongs to the type by its own code or through its
    // textile group. Equal sums go to the lowest inch, and only the first row is read.
    QString inch;
    if (db.OpenResult(QStringLiteral("SELECT INCH, SUM(HAVE_CNT_QV) FROM MK_GAMA WHERE STD_DATE = (SELECT MAX(STD_DATE) "
                                     "FROM MK_GAMA WHERE STD_DATE <= ?) AND INCH IS NOT NULL AND (TG_CODE = ? OR TG_CODE IN "
                                     "(SELECT TG_CODE FROM MK_TEXTILE_GROUP WHERE TG_CODE1 = ?)) GROUP BY INCH "
                                     "ORDER BY 2 DESC, 1"),
                      {date.toStdString(), type.toStdString(), type.toStdString()})
        && !db.EOF())
        inch = db.GData(0).trimmed();
    db.MClose();
    return inch;
}

} // namespace

bool fnDemoStatusSnapshots(db::DbSession& db, const QString& user, QString* error)
{
    const auto types = machineTypes(db);
    const QString customer = yarn::fnStockDefaultCustomer();
    const QDate today = platform::Clock::today();
    // Today and every seventh day before it within the year.
    QDate first = today;
    while (first.addDays(-7) > today.addYears(-1)) first = first.addDays(-7);
    // Counting back from today makes the last step land on today itself. The day exactly a year
    // ago is left out, which gives 53 dates, the oldest 364 days back.
    for (QDate day = first; day <= today; day = day.addDays(7)) {
        const QString date = day.toString(QStringLiteral("yyyy/MM/dd"));
        for (const auto& [type, name] : types) {
            const QString inch = busiestInch(db, type, date);
            if (inch.isEmpty()) continue;
            std::vector<QStringList> records;
            // As the entry screen calls it: texts quoted, the inch as the number it reads as.
            if (!db.OpenResult(QStringLiteral("EXEC KNTI0115 %1, %2, %3, '', %4, 0, %5")
                                   .arg(fnSqlStr(date), fnSqlStr(customer), fnSqlStr(type), QString::number(inch.toDouble()),
                                        fnSqlStr(user)))) {
                *error = QStringLiteral("demo load plan of %1 %2: %3").arg(date, type, db.ErrorText());
                return false;
            }
            // The records are copied out in full so the result can be closed before the stamp and
            // the save use the same session.
            for (; !db.EOF(); db.MoveNext()) {
                QStringList fields;
                for (int k = 0; k < db.FieldCount(); ++k) fields << db.GData(k);
                records.push_back(std::move(fields));
            }
            db.MClose();
            if (records.empty()) continue;
            // The inch is kept here as the text read from MK_GAMA, while the procedure call above
            // gets it as a number.
            const StatusConditions c{date, customer, type, {}, inch, {}};
            StatusGrid grid = fnBuildStatusGrid(records, name);
            // The stamp has to be in the grid before the save, since a snapshot stored after the
            // stamp was taken is refused. A negative result means failure.
            if (!fnSnapshotStamp(db, c, &grid.stamp, error) || fnSaveStatusSnapshot(db, c, grid, user, error) < 0) {
                *error = QStringLiteral("demo load plan of %1 %2: %3").arg(date, type, *error);
                return false;
            }
        }
    }
    return true;
}

} // namespace production
