// The fabric family of knt-admin bench-volume: the demo's flow over the volume's rolls (about 1 M
// a year), a month of production at a time: about 1 M inspections and 20,000 invoices.
#include "fabric/area.h"

namespace fabric {

bool fnFabricVolume(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        const QDate from = std::max(month, first), to = std::min(month.addMonths(1).addDays(-1), last);
        if (!fnFabricRollFlow(db, from.toString(QStringLiteral("yyyy/MM/dd")), to.toString(QStringLiteral("yyyy/MM/dd")),
                              QStringLiteral("BENCH"), error))
            return false;
    }
    return true;
}

} // namespace fabric
