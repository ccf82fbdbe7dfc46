#pragma once
// The month-end money side of the mill: the daily exchange rates and monthly VAT rates that
// settlement, billing and the deposit queries read (rates/: KNTI0709, KNTI0710 on one register
// frame). The demo's month closings (closing/). The month-closing lock per customer (closing/: KNTI0706); the month ledgers the settlement runs build.
// The post-shipment corrections of yarn issues and produced rolls with their logs and history
// queries (corrections/: KNTI0242, KNTI0241, KNTQ0242, KNTQ0241).
#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/area.h"

const app::Area& fnSettlementArea();

namespace settlement {

std::vector<db::SchemaObject> fnSchema();
std::vector<app::CodeReference> fnSettlementReferences();
// The ledger checks of the area (knt-admin check DB settlement).
std::vector<app::AreaCheck> fnSettlementChecks();
// A year of daily rates up to the clock's day and the VAT rate of each of its months, with the
// demo users' rights on the two registers.
QStringList fnRatesDemo();
// What an area standing on the settlement writes into its year: each month's documents after the
// month's corrections and before its residual yarn, settlement and closing; and, once the year is
// settled, what is paid on it up to `today`. Either may be empty.
struct YearSteps {
    std::function<bool(db::DbSession& session, const QString& month, QString* error)> beforeMonth;
    std::function<bool(db::DbSession& session, const QDate& today, QString* error)> afterYear;
};
// The month closings of the last year for the selling customers, written once every area's demo
// writers have booked their movements (closing/), with `steps` in each month and after the year.
bool fnClosingDemo(db::DbSession& session, const YearSteps& steps, QString* error);
// The year up to `today`: each of the twelve months before it settled in order for every customer
// with something to settle, and closed but the last, with `steps` in each month and after the year
// (the demo's and bench-volume's settlement).
bool fnSettleYear(db::DbSession& session, const QDate& today, const YearSteps& steps, QString* error);

} // namespace settlement
