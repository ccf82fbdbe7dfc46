#pragma once
// The truck fee statements of the billing panel, a server procedure in C++ (both backends, every
// value bound) over the truck fee documents of a period (truck_fees.h), the one list they read:
//
//   EXEC KNTQ0721_TRUCK kind, from, to, customer, grouping, lines, PO_NO, work kind, sales team,
//        buyer, buyer division, headquarters, division, team
//
// Kind "1" paid (every document of the days `from` to `to` with a fee), "2" billed (the billed
// fees of the settlement months of `from` to `to`). The grouping names GROUP_CODE and GROUP_NAME:
// "" the customer, "1" the buyer, "2" the sales team, "3" the buyer division (under its buyer,
// BUY_CODE). Lines "DOC" a row per document (DOC_CNT 1), "CUST" a row per customer (GROUP_ empty),
// "STYLE" a row per customer (GROUP_) and style. Columns GROUP_CODE, GROUP_NAME, BUY_CODE,
// COM_CODE, SNAME, STD_DATE, DOC_NAME, PAPER_NO, PO_NO, STYLE_NO, SALE_TEAM_NAME, TRUCKER, YYYYMM (the document's
// own; empty on a summed row), DOC_CNT, KG, FEE (what the mill paid), ASK_AMT, ASK_VAT, ASK_TOT
// (billed), PAY_AMT, PAY_VAT, PAY_TOT (what the customer paid of it), in whole dong. Any other
// kind or lines is refused.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace db {
class Registry;
}

namespace reports {

// The statement for the 14 values; empty sql for a kind or lines it does not know.
queries::RequirementLogQuery fnTruckStatementQuery(const QStringList& values);

void sbRegisterTruckStatements(db::Registry& registry);

} // namespace reports
