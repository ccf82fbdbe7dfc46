#include "app/area_checks.h"

#include "db/db_session.h"

namespace app {

bool fnCheckRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values,
                 const std::function<void(db::DbSession&)>& row, QString* error)
{
    if (!db.OpenResult(sql, values)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) row(db);
    db.MClose();
    return true;
}

bool fnCollectFindings(db::DbSession& db, const QString& kind, const QString& sql, std::vector<CheckFinding>* findings,
                       QString* error)
{
    return fnCheckRows(
        db, sql, {},
        [&](db::DbSession& r) {
            QStringList detail;
            for (int i = 1; i < r.FieldCount(); ++i) detail << r.FieldName(i) + QLatin1Char('=') + r.GData(i);
            findings->push_back({kind, r.GData(0), detail.join(QLatin1Char(' '))});
        },
        error);
}

AreaCheck fnQueryCheck(const char* name, std::vector<FindingQuery> queries)
{
    return {name, [queries = std::move(queries)](db::DbSession& db, std::vector<CheckFinding>* findings, QString* error) {
                for (const FindingQuery& q : queries)
                    if (!fnCollectFindings(db, q.kind, q.sql, findings, error)) return false;
                return true;
            }};
}

int fnRunAreaChecks(db::DbSession& db, const QString& area, std::vector<AreaFinding>* findings, QString* error)
{
    bool known = area.isEmpty();
    for (const Area* a : fnAreas()) {
        const QString name = QString::fromLatin1(a->name);
        if (!area.isEmpty() && name.compare(area.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        known = true;
        if (!a->checks)
            continue;
        for (const AreaCheck& check : a->checks()) {
            std::vector<CheckFinding> found;
            QString why;
            if (!check.run(db, &found, &why)) {
                if (error) *error = name + QLatin1Char(' ') + QString::fromLatin1(check.name) + QStringLiteral(": could not run: ") + why;
                return 2;
            }
            for (CheckFinding& f : found) findings->push_back({name, QString::fromLatin1(check.name), std::move(f)});
        }
    }
    if (!known) {
        if (error) *error = QStringLiteral("no such area: ") + area;
        return 2;
    }
    return findings->empty() ? 0 : 1;
}

} // namespace app
