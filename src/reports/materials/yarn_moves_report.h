#pragma once
// The sources of the materials panel's organisation-level yarn reports, server procedures in C++
// (both backends, every value bound), each taking its report's positions in order:
//
//   EXEC KNTQ0920_RECEIPT  (24 values: btnKNTQ08C4_23's) — per style and yarn
//   EXEC KNTQ0920_INPUT    (24 values: btnKNTQ08C4_24's) — per style, combination and yarn
//   EXEC KNTQ0920_CG_STOCK (18 values: btnKNTQ08C4_8's)  — per style, yarn and warehouse
//
// The styles are the order balance's of the day (reports/orders/order_balance.h: work kind 3,
// customer 4, PO 5, progress 6 ("1" open, "2" done), fabric group 20, sales team 16, buyer 17,
// division 18, headquarters, division and team 22-24); the yarn conditions go on the yarn code
// (dyeing class 7, kind 8, mix ratio 9, count 10, colour 11, other name 19), the lot (12) on the
// moves. Figures, in kilograms, over the yarn moves of a period (yarn/period_moves.h) from the
// beginning to the day:
//  - receipt: NEED_KG the need of the allocations as of the day (yarn/receipts/yarn_need.h: the
//    kilograms × the yarn's share × (1 + loss)), DAY_IN_KG received on the day, IN_KG received to
//    the day less the supplier returns (the day figure of yarn/day_figures.h), BACK_KG returned,
//    REST_KG need less IN_KG;
//  - input: NEED_KG the mill's own knitting need of the combination's yarn as of the day
//    (FNMNEED_QTY_TOT_ALL_COMBO's rule, yarn/issues/issue_need.h), DAY_OUT_KG issued on the day,
//    OUT_KG issued to the day (FNTUBANIP_TOT_CHK_COMBO's lines), BACK_KG brought back from the
//    floor, REST_KG need less (issued less brought back);
//  - warehouse: the yarn book stock of the day (yarn/stock/stock_day.h) in BOX_CNT and YARN_KG.
// Rows carry the sales team (TEAM_NAME, when 15/10 is empty), the customer and its headquarters,
// division and team (codes and names), the buyer, the style, the yarn (code, name, kind, mix
// ratio, count, grade, colour, other name) and, for the input, the combination; for the warehouse
// the warehouse. The shape: level (21/15, by its last value) "1" a line per customer; position
// 13/8 "1" a line per style (no yarn); grouping 14 "2" a line per yarn kind and yarn, "3" per
// count and yarn; else the detail lines. Numbers are never empty.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace reports {

enum class YarnMovesReport { Receipt, Input };

queries::RequirementLogQuery fnYarnMovesReportQuery(YarnMovesReport kind, const QStringList& inputs);
QString fnWarehouseStockReportSql(const QStringList& inputs, std::vector<db::Value>* params, const QString& stockDay);

void sbRegisterYarnMovesReports(db::Registry& registry);

} // namespace reports
