// The fabric family of knt-admin bench-volume: the demo's flow over the volume's rolls (about 1 M
// a year), a month of production at a time: about 1 M inspections and 20,000 invoices, two
// sample-use slips a week, the month-end counts and the subcontract receipts of the yarn shipped
// to the knitters.
#include "fabric/area.h"
#include "fabric/sample_use/sample_use_demo.h"
#include "fabric/stock/stock_count.h"

namespace fabric {

bool fnFabricVolume(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        const QDate from = std::max(month, first), to = std::min(month.addMonths(1).addDays(-1), last);
        const QString f = from.toString(QStringLiteral("yyyy/MM/dd")), t = to.toString(QStringLiteral("yyyy/MM/dd"));
        if (!fnFabricRollFlow(db, f, t, QStringLiteral("BENCH"), error)) return false;
        // Lots of main work moved to samples, as the demo's clerk does it, before the month's count.
        if (!fnSampleUseDemo(db, QStringLiteral("BENCH"), error, from, to)) return false;
        // The month's count and the fabric the knitters delivered.
        if (!fnWithClosedMonthsOpen(db, error, [&] {
                return fnStockCountFlow(db, f, t, QStringLiteral("BENCH"), error) && fnReceiptFlow(db, f, t, QStringLiteral("BENCH"), error);
            }))
            return false;
    }
    return true;
}

} // namespace fabric
