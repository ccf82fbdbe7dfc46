/*
 * Shared helpers through which the finance procedures read arguments and stored rows, turning a
 * failed statement or an unreadable figure into a ProcedureError.
 */
#include "finance/procedure_values.h"

#include <QVariant>

#include "db/db_session.h"
#include "db/registry.h"

namespace finance::procedure {

QString argText(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

db::Value bound(const QString& s) { return db::Value(s.trimmed().toStdString()); }

QString dong(const data::Decimal& d) { return d.text(0); }

data::Decimal storedNumber(const QString& text, const char* what)
{
    if (text.trimmed().isEmpty()) return data::Decimal();
    const std::optional<data::Decimal> d = data::Decimal::fromValue(QVariant(text));
    // Both tests are needed: the conversion may give nothing, or a Decimal that is not valid.
    if (!d || !d->valid()) throw db::ProcedureError(std::string(what) + " is no number: " + text.toStdString());
    return *d;
}

void openRows(db::DbSession& s, const QString& sql, const std::vector<db::Value>& values)
{
    if (!s.OpenResult(sql, values)) throw db::ProcedureError(s.ErrorText().toStdString());
}

void readRows(db::DbSession& s, const QString& sql, const std::vector<db::Value>& values, const std::function<void()>& row)
{
    openRows(s, sql, values);
    // The callback takes no row argument; it reads the current row from the same session, so it
    // must leave that cursor in place.
    for (; !s.EOF(); s.MoveNext()) row();
    s.MClose();
}

} // namespace finance::procedure
