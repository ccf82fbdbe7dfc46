#pragma once
// The payables of the payment statements, a server procedure in C++ (both backends):
//
//   EXEC KNTQ08_PAYABLE date, scope, work kind, progress, customer, headquarters, subcontractor,
//        level, buyer sort
//
// Every subcontract billing line of MK_SUBCON_ASK of the months up to the date's month, with what
// was billed (amount and VAT), paid (MK_PAY_WS amount and VAT, pay dates up to the date), claimed
// (claim amount and VAT, likewise) and is unpaid (billed - paid - claimed, the remainder rule of
// the payment entry), in whole dong, every sum exact. A month "YYYY/MM" in place of the date reads
// as its last day.
//
// Empty arguments mean all. Scope "2" the subcontractors (not the mill "0001"), "1" the mill.
// Work kind "1" the runs' lines (PAPER_NO ''), "2" the sample invoices' lines. Progress "1" open
// styles, "2" closed ones (MK_JSTYLE.IS_OVER "Y"). The headquarters is the style's. Level "1" sums
// to one row per customer, "2" per customer and style (with the style's headquarters and
// division), "3" per subcontractor, "4" per subcontractor, customer and style; any other gives
// every line. Buyer sort "1" orders level 2 by the style's buyer within each division.
//
// Columns: YYYYMM, COM_CODE, SNAME, DEPT_CODE, DEPT_NAME, PART_CODE, PART_NAME, BUY_NAME,
// SUB_COM, SUB_NAME, PO_NO, STYLE_NO, WS_SERL, PAPER_NO, WS_NAME, BILLED, PAID, CLAIMED, UNPAID
// (fields below the level empty; figures as plain digits).

namespace db {
class Registry;
}

namespace finance {

void sbRegisterPayables(db::Registry& registry);

} // namespace finance
