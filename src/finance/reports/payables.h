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
// Work kind "1" main work, "2" sample work, by the line's style (orders/work_kind.h). Progress "1" open
// styles, "2" closed ones (MK_JSTYLE.IS_OVER "Y"). The headquarters is the style's. Level "1" sums
// to one row per customer, "2" per customer and style (with the style's headquarters and
// division), "3" per subcontractor, "4" per subcontractor, customer and style; any other gives
// every line. Buyer sort "1" orders level 2 by the style's buyer within each division.
//
// Columns: YYYYMM, COM_CODE, SNAME, DEPT_CODE, DEPT_NAME, PART_CODE, PART_NAME, BUY_NAME,
// SUB_COM, SUB_NAME, PO_NO, STYLE_NO, WS_SERL, PAPER_NO, WS_NAME, BILLED, PAID, CLAIMED, UNPAID
// (fields below the level empty; figures as plain digits).

#include <QString>
#include <vector>

#include "data/money.h"

namespace db {
class DbSession;
class Registry;
}

namespace finance {

void sbRegisterPayables(db::Registry& registry);

// The payables rule the procedure stands on, for every report of the subcontract billing lines.
// What a read takes: empty texts mean all, as the procedure's arguments (scope, work kind,
// progress, customer, headquarters, subcontractor), the style's PO_NO, and the months of the
// billing lines read, from `fromMonth` ('' every month before) to `toMonth`.
struct PayableFilter {
    QString fromMonth, toMonth;
    QString scope, workKind, progress, customer, dept, subcon, poNo;
};

// Who and what a line (or a payment of one) is for: its billing month and key, its customer,
// subcontractor and style with their names, whether the style is closed.
struct PayableHead {
    QString month, customer, customerName, dept, deptName, part, partName, buyer, sub, subName, poNo, styleNo, paperNo, wsName;
    long long wsSerl = 0;
    bool closed = false;
};

// Paid and claimed, amount and VAT apart.
struct PayableSettled {
    data::Decimal payMoney, payTax, claimMoney, claimTax;
    data::Decimal paid() const { return payMoney + payTax; }
    data::Decimal claimed() const { return claimMoney + claimTax; }
};

// A billing line of MK_SUBCON_ASK with what was paid and claimed against it up to a pay date.
struct PayableLine {
    PayableHead head;
    data::Decimal askKg, askMoney, askTax;
    PayableSettled settled;
    data::Decimal billed() const { return askMoney + askTax; }
    // billed - paid - claimed: the remainder the payment entry offers
    data::Decimal unpaid() const { return billed() - settled.paid() - settled.claimed(); }
};

// The lines of the filter's months, with their payments and claims dated up to `payDate`
// ("YYYY/MM/DD"); throws db::ProcedureError when a statement fails or a stored figure is no number.
std::vector<PayableLine> fnPayableLines(db::DbSession& s, const PayableFilter& f, const QString& payDate);

// A payment row of MK_PAY_WS dated from `fromDate` to `toDate` (either '' for no bound), of the
// filter's billing months, with the head of the line it pays.
struct PayablePayment {
    PayableHead head;
    QString payDate;
    PayableSettled settled;
};
std::vector<PayablePayment> fnPayablePayments(db::DbSession& s, const PayableFilter& f, const QString& fromDate, const QString& toDate);

} // namespace finance
