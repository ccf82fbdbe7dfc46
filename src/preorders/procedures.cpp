// The two server procedures of the pre-order queries.
//
// KNTQ0108 (from, to, pre-orders only, fabric group, consultant, sales team, buyer, buyer team):
// the pre-orders consulted in the period, one row of 30 columns each, the rows of one consultant
// together (consult_query.h has the columns and conditions).
//
// KNTQ0109 (as-of date, fabric group, sales team, buyer, buyer team): per customer that has
// consultation orders open on the date, in customer code order, the number of them and the sum of
// their quantities for each fabric kind (fabric_kind.h) and for all.
#include <array>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "gridtools/number_text.h"
#include "orders/worksheet_rules.h"
#include "preorders/consult_query.h"
#include "preorders/fabric_kind.h"
#include "preorders/preorders.h"

namespace preorders {

namespace {

QString arg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

void preOrderList(db::ProcedureContext& ctx)
{
    PreOrderConditions c{arg(ctx, 0), arg(ctx, 1), arg(ctx, 2), arg(ctx, 3),
                         arg(ctx, 4), arg(ctx, 5), arg(ctx, 6), arg(ctx, 7)};
    ctx.addQuery(fnPreOrderListSql(c).toStdString());
}

void consultList(db::ProcedureContext& ctx)
{
    const ConsultConditions c{arg(ctx, 0), arg(ctx, 1), arg(ctx, 2), arg(ctx, 3), arg(ctx, 4)};
    const QString sql =
        QStringLiteral("SELECT A.COM_CODE, S.SNAME, F.TG_CODE1, F.TG_NAME, G.TF_NAME, H.TFS_NAME, A.ORDER_QTY")
        + fnConsultFromWhere(c, QStringLiteral(
                                    "\n  LEFT OUTER JOIN TSL15 S ON A.COM_CODE = S.CODE"
                                    "\n  LEFT OUTER JOIN MK_TEXTILE_GROUP F ON A.TG_CODE = F.TG_CODE"
                                    "\n  LEFT OUTER JOIN MK_FORMATION G ON A.TG_CODE = G.TG_CODE AND A.TF_CODE = G.TF_CODE"
                                    "\n  LEFT OUTER JOIN MK_TEXTILE_FORMATION H ON A.TG_CODE = H.TG_CODE"
                                    " AND A.TF_CODE = H.TF_CODE AND A.TFS_CODE = H.TFS_CODE"))
        + QStringLiteral("\n ORDER BY A.COM_CODE");
    db::DbSession s(ctx.connection().shared_from_this());
    if (!s.OpenResult(sql))
        throw db::ProcedureError(s.ErrorText().toStdString());

    std::vector<std::string> names{"COM_CODE", "SNAME"};
    for (int k = 0; k <= kFabricKinds; ++k) {
        names.push_back("CNT_" + std::to_string(k + 1));
        names.push_back("QTY_" + std::to_string(k + 1));
    }
    db::ResultSet out(names);
    QString customer, name;
    std::array<std::int64_t, kFabricKinds + 1> counts{};
    std::array<double, kFabricKinds + 1> sums{};
    bool any = false;
    auto flush = [&] {
        if (!any)
            return;
        std::vector<db::Value> row{customer.toStdString(), name.toStdString()};
        for (int k = 0; k <= kFabricKinds; ++k) {
            row.emplace_back(counts[std::size_t(k)]);
            row.emplace_back(sums[std::size_t(k)]);
        }
        out.appendRow(row);
        counts = {};
        sums = {};
    };
    for (; !s.EOF(); s.MoveNext()) {
        const QString code = s.GData(0).trimmed();
        if (!any || code != customer) {
            flush();
            customer = code;
            name = s.GData(1);
            any = true;
        }
        const auto kind = std::size_t(fnFabricKind(s.GData(2), s.GData(3), s.GData(4), s.GData(5)));
        const double qty = fnNumberValue(s.GData(6));
        for (std::size_t k : {kind, std::size_t(kFabricKinds)}) {
            ++counts[k];
            sums[k] += qty;
        }
    }
    flush();
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTQ0108", preOrderList);
    registry.addProcedure("KNTQ0109", consultList);
}

} // namespace preorders
