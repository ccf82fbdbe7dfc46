#pragma once
// The procedures of the daily requirement notice log, C++ on both backends, every value bound:
// KNTQ0107 (kilograms) and KNTQ0107_AMT (amounts) take nine values (day, customer, fabric group,
// progress '0' all / '1' in progress / '2' not in progress at the day / '3' held at the day, PO,
// buyer, division, needle count 0 for all, ship-to; an empty one leaves its condition open) and
// give one row per ship line of the style requirement log's allocations (its rows summed over
// the lots), 23 fields:
//   0 COM_CODE, 1 customer, 2 PO_NO, 3 style, 4 WS_SERL, 5 fabric, 6 STEP, 7 DELI_DATE, 8 NAME_NO,
//   9 combination, 10 order, 11 shipped on the day, 12 shipped up to the day, 13 balance,
//   14 ship-to, 15 SOYO_MEMO, 16 SUB_COM, 17 OUT_COM, 18-20 the cuts ordered, shipped on the day
//   and up to it (rolls, a return's counted minus), 21 1 where cuts were ordered (else 0), 22 the
//   cuts still to ship;
// ordered by customer, style, worksheet, round, combination, ship-to. The amounts are the
// kilograms times the round's UNIT_PRICE, each rounded once to the cent (data/money.h).
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace db {
class Registry;
class ResultSet;
} // namespace db

namespace reports {

queries::RequirementLogQuery fnNoticeLogQuery(const QStringList& inputs);
// The 23 fields of the rows `fnNoticeLogQuery` reads, in kilograms or in amounts.
db::ResultSet fnNoticeLogRows(const db::ResultSet& read, bool amounts);

void sbRegisterNoticeLogProcedures(db::Registry& registry);

} // namespace reports
