/*
 * Lists the physical stock counted on one day, narrowed by the statement conditions. The figures
 * come from fnPhysicalStockOfDay alone, while a separate query finds which customer, PO and yarn
 * keys of that day meet the conditions and what they are called. The two are matched in memory:
 * the counts supply figures and order, the query only the selection and the names. A failure of
 * either step ends the procedure with an error.
 */
#include "reports/inout/statements/real_stock.h"

#include <map>
#include <tuple>

#include "data/dates.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "fabric/stock/physical_stock.h"
#include "reports/inout/statement_conditions.h"

namespace reports {

namespace {

using data::Decimal;

// Goes through hundredths, so 12.34 becomes 1234 and then 12.34. A missing count gives an empty
// value and not 0, which keeps "not counted" apart from "counted, nothing there".
db::Value countValue(const std::optional<Decimal>& v)
{
    const std::optional<long long> u = v ? v->units(2) : std::nullopt;
    return u ? db::Value(double(*u) / 100) : db::Value();
}

void realStock(db::ProcedureContext& ctx)
{
    const QString day = QString::fromStdString(ctx.arg(0)).trimmed();
    if (!data::fnIsStrictDate(day)) throw db::ProcedureError("KNTQ0950_REAL_STOCK: the date is no date");
    const StatementConditions c = fnStatementConditions(ctx, 1);
    db::DbSession s(ctx.connection().shared_from_this());
    QString error;
    // No value means the read failed; an empty list is a valid answer and ends in a result without
    // rows.
    const std::optional<std::vector<fabric::PhysicalStock>> counts = fabric::fnPhysicalStockOfDay(s, day, &error);
    if (!counts) throw db::ProcedureError(error.toStdString());

    // the counted keys the conditions keep, with their names
    const StatementRowKeys keys{QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), {}, {}, QStringLiteral("D.YARN_CODE"), {}};
    const data::SqlFilter f = fnStatementFilter(c, keys, day.toStdString());
    // UNION lists a key once even if several tables hold it. Counted fabric gets its yarns from
    // its worksheet and combination; with the inner join, fabric without such a yarn adds no key.
    const QString sql =
        QStringLiteral("SELECT D.COM_CODE, D.PO_NO, D.YARN_CODE, C.SNAME, Z.STYLE_NO, SY.YARN_NAME FROM ("
                       "SELECT COM_CODE, PO_NO, YARN_CODE FROM MK_REAL_YARN WHERE STD_DATE = ? "
                       "UNION SELECT COM_CODE, PO_NO, YARN_CODE FROM MK_REAL_FAC WHERE STD_DATE = ? "
                       "UNION SELECT F.COM_CODE, F.PO_NO, W.YARN_CODE FROM MK_REAL_FAB F INNER JOIN MK_WS_PATTERN_SUB W "
                       "ON W.PO_NO = F.PO_NO AND W.COM_CODE = F.COM_CODE AND W.WS_SERL = F.WS_SERL AND W.NAME_NO = F.NAME_NO "
                       "WHERE F.STD_DATE = ?) D")
        + fnStatementJoins(keys) + QStringLiteral(" LEFT JOIN TSL15 C ON C.CODE = D.COM_CODE WHERE 1 = 1") + f.sql;
    // One day for each of the three parts of the UNION, ahead of the filter's values.
    std::vector<db::Value> params(3, db::Value(day.toStdString()));
    params.insert(params.end(), f.params.begin(), f.params.end());
    if (!s.OpenResult(sql, params)) throw db::ProcedureError(s.ErrorText().toStdString());
    struct Names {
        QString customer, style, yarn;
    };
    std::map<std::tuple<QString, QString, QString>, Names> kept;
    // The customer is upper-cased here and in the lookup below, so its case cannot break the
    // match; PO and yarn must match exactly.
    for (; !s.EOF(); s.MoveNext())
        kept[{s.GData(0).trimmed().toUpper(), s.GData(1).trimmed(), s.GData(2).trimmed()}] = {s.GData(3).trimmed(), s.GData(4).trimmed(),
                                                                                             s.GData(5).trimmed()};
    s.MClose();

    db::ResultSet result({"COM_CODE", "COM_NAME", "PO_NO", "STYLE_NO", "YARN_CODE", "YARN_NAME", "REAL_YARN_KG", "REAL_FAC_KG", "REAL_FAB_KG",
                          "REAL_KG"});
    const auto str = [](const QString& v) { return db::Value(v.toStdString()); };
    for (const fabric::PhysicalStock& p : *counts) {
        const auto it = kept.find({p.customer.toUpper(), p.po, p.yarn});
        if (it == kept.end()) continue;
        const Names& n = it->second;
        result.appendRow({str(p.customer), str(n.customer), str(p.po), str(n.style), str(p.yarn), str(n.yarn), countValue(p.warehouse),
                          countValue(p.floor), countValue(p.rooms), countValue(p.total())});
    }
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterRealStock(db::Registry& registry) { registry.addProcedure("KNTQ0950_REAL_STOCK", realStock); }

} // namespace reports
