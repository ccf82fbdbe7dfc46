/*
 * Turns the button's positions into the conditions of fnPreOrderReportSql and adds the resulting
 * query to the procedure's results. The one check made here is on the needle count.
 */
#include "reports/orders/preorder_report.h"

#include "db/connection.h"
#include "db/registry.h"
#include "preorders/consult_query.h"

namespace reports {

namespace {

QString arg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

void preOrderReport(db::ProcedureContext& ctx)
{
    preorders::PreOrderReportConditions c;
    c.from = arg(ctx, 0);
    c.to = arg(ctx, 1);
    // Only "1" switches the period or the fabric grouping on; an empty value means the single date
    // and a line per customer.
    c.period = arg(ctx, 2) == QLatin1String("1");
    c.byGroup = arg(ctx, 3) == QLatin1String("1");
    c.status = arg(ctx, 4);
    c.group = arg(ctx, 5);
    c.customer = arg(ctx, 6);
    c.buyer = arg(ctx, 7);
    c.division = arg(ctx, 8);
    const QString needles = arg(ctx, 11);
    if (!needles.isEmpty()) {
        // the button sends a whole number; anything else is refused rather than read as "all"
        bool ok = false;
        const double n = needles.toDouble(&ok);
        // 12.5 casts to 12, differs and is refused, as is text that is no number; "12.0" passes as
        // 12.
        if (!ok || n != static_cast<double>(static_cast<long>(n)))
            throw db::ProcedureError("KNTQ0910_PREORDER: needle count " + needles.toStdString() + " is no whole number");
        c.needles = static_cast<long>(n);
    }
    c.dept = arg(ctx, 12);
    c.part = arg(ctx, 13);
    c.team = arg(ctx, 14);
    ctx.addQuery(preorders::fnPreOrderReportSql(c).toStdString());
}

} // namespace

void sbRegisterPreOrderReport(db::Registry& registry) { registry.addProcedure("KNTQ0910_PREORDER", preOrderReport); }

} // namespace reports
