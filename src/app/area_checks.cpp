#include "app/area_checks.h"

#include "db/db_session.h"

namespace app {

bool fnCollectFindings(db::DbSession& db, const QString& kind, const QString& sql, std::vector<CheckFinding>* findings,
                       QString* error)
{
    if (!db.OpenResult(sql)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        QStringList detail;
        for (int i = 1; i < db.FieldCount(); ++i) detail << db.FieldName(i) + QLatin1Char('=') + db.GData(i);
        findings->push_back({kind, db.GData(0), detail.join(QLatin1Char(' '))});
    }
    db.MClose();
    return true;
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
                if (error) *error = name + QLatin1Char(' ') + QString::fromLatin1(check.name) + QStringLiteral(": ") + why;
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
