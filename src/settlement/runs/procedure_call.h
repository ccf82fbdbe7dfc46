#pragma once
// A settlement run called as a server procedure: it works in the caller's session (so inside the
// caller's transaction), takes its values as trimmed texts and fails the call with its reason.
#include <QString>
#include <QStringList>
#include <functional>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"

namespace settlement {

inline void sbRunProcedure(db::ProcedureContext& ctx, int values,
                           const std::function<bool(db::DbSession&, const QStringList&, QString*)>& run)
{
    db::DbSession s(ctx.connection().shared_from_this());
    QStringList args;
    for (int i = 0; i < values; ++i) args << QString::fromStdString(ctx.arg(std::size_t(i))).trimmed();
    QString error;
    if (!run(s, args, &error)) throw db::ProcedureError(error.toStdString());
}

} // namespace settlement
