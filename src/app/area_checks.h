#pragma once
// Running the areas' ledger checks (app::Area::checks): all of them, or one area's.
#include <QString>
#include <vector>

#include "app/area.h"

namespace app {

struct AreaFinding {
    QString area;
    QString check;
    CheckFinding finding;
};

// Runs the checks of every installed area, or of the area named `area` (empty: all), in the
// order of the areas. 0 when none found anything, 1 with findings, 2 when the area is unknown
// or a check cannot run (`error` says which and why; the findings of the checks before it stay).
int fnRunAreaChecks(db::DbSession& db, const QString& area, std::vector<AreaFinding>* findings, QString* error);

// For a check written as one query: runs `sql` and turns every row into a finding of `kind`, field
// 0 the key and the others, "NAME=value", the detail. False with `error` when it cannot run.
bool fnCollectFindings(db::DbSession& db, const QString& kind, const QString& sql, std::vector<CheckFinding>* findings,
                       QString* error);

} // namespace app
