#pragma once
// A settlement run called as a server procedure: it works in the caller's session (so inside the
// caller's transaction), takes its values as trimmed texts and fails the call with its reason.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/result_set.h"
#include "db/registry.h"
#include "db/server_settings.h"

namespace settlement {

// A run's statements are keyed by customer or subcontractor and month and repeated for each of
// them, so on a server they take its own plan choice for the run's length (a generic plan from
// the sixth run): planned with their values on every run (the session's setting), the joins of
// a run cost more to plan than to execute (2-4 ms of planning beside 0.1 ms on the volume year),
// most of the month's run of every customer. The session's setting is put back after the run; a
// failed run's transaction or savepoint rolled back puts it back with it.
const db::ServerSettings::Setting kRunPlans{"plan_cache_mode", "auto"};

inline void sbRunProcedure(db::ProcedureContext& ctx, int values,
                           const std::function<bool(db::DbSession&, const QStringList&, QString*)>& run)
{
    db::DbSession s(ctx.connection().shared_from_this());
    const db::ServerSettings plans(ctx.connection(), {kRunPlans});
    QStringList args;
    for (int i = 0; i < values; ++i) args << QString::fromStdString(ctx.arg(std::size_t(i))).trimmed();
    QString error;
    if (!run(s, args, &error)) throw db::ProcedureError(error.toStdString());
}

// A listing called as a server procedure: `query` of the call's first four values, its rows handed
// out with exactly `fields` fields each (F0, F1, ...), a missing one empty.
using ListingQuery = std::optional<std::vector<QStringList>> (*)(db::DbSession&, const QString&, const QString&, const QString&,
                                                                 const QString&, QString*);
inline void sbRegisterListing(db::Registry& registry, const char* name, int fields, ListingQuery query)
{
    registry.addProcedure(name, [fields, query](db::ProcedureContext& ctx) {
        db::DbSession s(ctx.connection().shared_from_this());
        QStringList a;
        for (std::size_t i = 0; i < 4; ++i) a << QString::fromStdString(ctx.arg(i)).trimmed();
        QString error;
        const std::optional<std::vector<QStringList>> rows = query(s, a[0], a[1], a[2], a[3], &error);
        if (!rows) throw db::ProcedureError(error.toStdString());
        std::vector<std::string> names;
        for (int i = 0; i < fields; ++i) names.push_back("F" + std::to_string(i));
        db::ResultSet out(names);
        for (const QStringList& r : *rows) {
            std::vector<db::Value> values;
            for (int i = 0; i < fields; ++i) values.emplace_back(r.value(i).toStdString());
            out.appendRow(values);
        }
        ctx.addResult(std::move(out));
    });
}

} // namespace settlement
