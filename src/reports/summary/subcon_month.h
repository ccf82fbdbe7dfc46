#pragma once
// The month of the knitting subcontractors for the subcontract summary panel's reports, a server
// procedure in C++ (both backends):
//
//   EXEC KNTQ08_SUBCON_MONTH date, work kind, customer, PO_NO, subcontractor, progress, kind
//        [, level]
//
// The month is the date's ("YYYY/MM/DD", the period's end; a month "YYYY/MM" reads as its last
// day), counted from its first day up to the date. Kind:
//  "1"/"2" the work given out: the allocations (MK_WS_STYLE_SUB) to a knitter other than the mill
//          ("0001") in the rounds ordered in the month up to the date and not cancelled by then,
//          KG the kilograms and AMT kg x the subcontract sheet's UNIT_PRICE (MK_SUBCON_SHEET);
//  "3"/"4" the month's billing lines (MK_SUBCON_ASK): KG, AMT and VAT billed;
//  "5"     the payments (MK_PAY_WS) dated in the month up to the date, of any billing month: AMT
//          and VAT paid, CLAIM_AMT the claims (amount and VAT);
//  "6"     per billing line of the month, what is still open at the date: AMT and VAT billed less
//          paid less claimed, amount and VAT apart (AMT + VAT is the payables rule's unpaid,
//          finance/reports/payables.h), CLAIM_AMT the claims, KG billed.
// Kinds 3 to 6 read the lines and payments through that payables rule. Empty arguments mean all.
// Work kind "1" main work, "2" sample work, by the style (orders/work_kind.h) for the work given
// out and the billing lines alike; progress "1" open styles, "2" closed (IS_OVER "Y").
// A row per subcontractor, customer, style and worksheet: SUB_COM, SUB_NAME, COM_CODE, SNAME,
// PO_NO, STYLE_NO, WS_SERL, KG, AMT, VAT, CLAIM_AMT (amounts whole dong, kilograms two decimals,
// every sum exact), ordered by the subcontractor's, the customer's and the style's names. Level
// "1" (the reports of every subcontractor) sums to a row per subcontractor and customer, PO_NO,
// STYLE_NO and WS_SERL empty.

namespace db {
class Registry;
}

namespace reports {

void sbRegisterSubconMonth(db::Registry& registry);

} // namespace reports
