#pragma once
// Running the areas' ledger checks (app::Area::checks): all of them, or one area's.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/area.h"
#include "db/value.h"

namespace app {

struct AreaFinding {
    QString area;
    QString check;
    CheckFinding finding;
};

// How fnRunAreaChecks shares the checks out. Each check runs whole on one connection; with
// `open` (another connection to the same database, the same attachments; null with `error` when
// it cannot) up to `connections` checks, or parts of checks, run at once, each on a connection of
// its own, the heaviest taken first (AreaCheck::weight). The findings, their order and the error
// are those of the checks run one after another.
struct CheckRunning {
    std::function<std::shared_ptr<db::Connection>(QString* error)> open;
    int connections = 1;
    // After each check that ran, in the checks' order: its own time on its connection.
    std::function<void(const QString& area, const char* check, qint64 milliseconds, std::size_t findings)> timed;
    // After each check that ran, in the checks' order: each of its notes (AreaCheck::notes).
    std::function<void(const QString& area, const char* check, const QString& note)> noted;
};

// Runs the checks of every installed area, or of the area named `area` (empty: all), in the
// order of the areas. 0 when none found anything, 1 with findings, 2 when the area is unknown
// or a check cannot run (`error`: "<area> <check>: could not run: <why>"; the findings of the
// checks before it stay).
int fnRunAreaChecks(db::DbSession& db, const QString& area, std::vector<AreaFinding>* findings, QString* error,
                    const CheckRunning& running = {});

// An area's name and its checks, in their order.
struct AreaChecks {
    QString area;
    std::vector<AreaCheck> checks;
};
// fnRunAreaChecks over the checks of `lists`, in their order (0, 1 or 2 as there).
int fnRunChecks(db::DbSession& db, const std::vector<AreaChecks>& lists, std::vector<AreaFinding>* findings, QString* error,
                const CheckRunning& running = {});

// Runs `sql` with `values` and calls `row` on each of its rows, the session standing on it; the
// result is closed afterwards. False with `error` when it cannot run.
bool fnCheckRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values,
                 const std::function<void(db::DbSession&)>& row, QString* error);

// For a check written as one query: runs `sql` and turns every row into a finding of `kind`, field
// 0 the key and the others, "NAME=value", the detail. False with `error` when it cannot run.
bool fnCollectFindings(db::DbSession& db, const QString& kind, const QString& sql, std::vector<CheckFinding>* findings,
                       QString* error);

// Runs `read` (a check's reads of whole tables by their keys); on a server with its planner told
// to merge joins and groupings in key order rather than hash them. The planner weighs a hashed
// key as cheap, where under the case-blind collation each key hashed is first turned into its
// collation key, and over a million keys that is most of a query. As it was afterwards.
bool fnWithoutHashing(db::DbSession& db, const std::function<bool()>& read);
// fnWithoutHashing for a read whose sides all have an index in the order of the keys it meets them
// by: on a server the planner is also told not to sort, where it would sort a side under the
// case-blind collation (a collation key per comparison, a spill to disk over a year's rows) rather
// than read the index it has in that order, costing its visits to the table's rows above the sort.
// Nor to compile the statement (jit): a sort it cannot avoid (the found rows' order) carries a
// penalty in its costs that would have it compile every such read first.
bool fnInIndexOrder(db::DbSession& db, const std::function<bool()>& read);
// The same for groupings only (rows grouped in key order, sorted), the joins as the planner
// chooses them: where a join's inner side is estimated far too small to be merged.
bool fnWithoutHashedGroups(db::DbSession& db, const std::function<bool()>& read);

// One query of a check written as queries: its rows are findings of `kind` (fnCollectFindings).
struct FindingQuery {
    QString kind;
    QString sql;
};
// The check `name` that runs `queries` in turn, stopping at the first that cannot run; `merged`:
// each read through fnWithoutHashing.
AreaCheck fnQueryCheck(const char* name, std::vector<FindingQuery> queries, bool merged = false);

// `check` with its AreaCheck::weight.
AreaCheck fnWeighed(AreaCheck check, int weight);

// A check of `parts` parts (AreaCheck::runPart is `part`), run whole as its parts one after another,
// stopping at the first that cannot run.
using CheckPart = std::function<bool(db::DbSession& db, int part, std::vector<CheckFinding>* findings, QString* error)>;
AreaCheck fnPartsCheck(const char* name, int parts, CheckPart part, int weight = 0);

// A check whose work falls into any number of even runs, `run` reading run `part` of `parts`: whole
// it is run 0 of 1 (one read), shared out it is `parts` runs.
using CheckRuns = std::function<bool(db::DbSession& db, int part, int parts, std::vector<CheckFinding>* findings, QString* error)>;
AreaCheck fnRunsCheck(const char* name, int parts, CheckRuns run, int weight = 0);

} // namespace app
