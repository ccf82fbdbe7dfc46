// The statement a multi-column finder runs for a shipment finder list: the list's columns over
// its source, in the list's order.
#pragma once

#include <QStringList>
#include <benchmark/benchmark.h>

#include "db/db_session.h"
#include "fabric/invoices/shipment_lists.h"
#include "platform/clock.h"

inline QString fnBenchFinderSql(const std::vector<fabric::FinderColumnDef>& list, const QString& from)
{
    QStringList items;
    for (const fabric::FinderColumnDef& c : list)
        items << (c.expr.trimmed().isEmpty() ? c.field : c.expr + QStringLiteral(" as ") + c.field.section(QLatin1Char('.'), -1));
    return QStringLiteral("select ") + items.join(QStringLiteral(", ")) + QLatin1Char(' ') + from + QStringLiteral("\n order by 1, 3, 4");
}

// Runs the combination or order-line finder `list` of the style with the most allocations.
inline void sbBenchStyleFinder(benchmark::State& state, db::DbSession& db, const std::vector<fabric::FinderColumnDef>& list)
{
    db.OpenResult(QStringLiteral("SELECT TOP 1 COM_CODE, PO_NO FROM MK_WS_STYLE_SUB GROUP BY COM_CODE, PO_NO ORDER BY COUNT(*) DESC, COM_CODE, PO_NO"));
    const QString customer = db.GData(0), po = db.GData(1);
    state.SetLabel((customer.trimmed() + QLatin1Char(' ') + po.trimmed()).toStdString());
    const QString sql = fnBenchFinderSql(
        list, fabric::fnCombinationFrom(customer, po, platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"))));
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
    }
    state.counters["rows"] = double(rows);
}
