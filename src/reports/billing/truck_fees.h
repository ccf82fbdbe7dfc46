#pragma once
// The truck fee documents of a period, a server procedure in C++ (both backends, every value
// bound), the one list every fee statement of the billing panel reads:
//
//   EXEC KNTQ0960_TRUCK_FEES from, to, kind, customer, PO_NO, work kind, sales team, buyer,
//        buyer division, grouping, headquarters, division, team
//
// One row per fee document: a yarn receipt ("I", MK_YARN_IPHA_MAIN), a yarn return to the
// supplier ("B", MK_BANSONG), a fabric invoice ("C", MK_CHULHA_MAIN; its customer and style its
// first lot's) and a subcontractor's fabric receipt ("P", MK_PROD_IPHA, its lots one receipt).
// Columns DOC_KIND, DOC_NAME, STD_DATE, PAPER_NO, BOOK_NO, the scope columns of the summary
// sources (customer, its units, sales team, item group, PO_NO, STYLE_NO), TRUCKER, KG (the
// document's kilograms), FEE (what the mill paid, the document's TRUCK_FEE in whole dong),
// FEE_GUBUN, and where the fee is billed to the customer ("Y" with its MK_TRUCK_ASK row) YYYYMM,
// ASK_AMT, ASK_VAT, PAY_AMT, PAY_VAT, PAY_DATE as that row holds them (else 0 and empty).
// Kind "1" (지급): every document dated from `from` to `to` with a fee; kind "2" (청구): the
// billed ones whose settlement month lies in the months of `from` to `to`. Any other kind is
// refused. The grouping orders the rows: 1 the customer's code, 2 its name, 3 buyer, 4 buyer
// division, 5 team, 6 style; then date, kind and number. Documents name no round, so the work
// kind narrows nothing here.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace db {
class Registry;
}

namespace reports {

// The statement for the 13 values; empty sql for a kind it does not know. Unordered, it is to be
// read as a derived table.
queries::RequirementLogQuery fnTruckFeesQuery(const QStringList& values, bool ordered = true);

void sbRegisterTruckFees(db::Registry& registry);

} // namespace reports
