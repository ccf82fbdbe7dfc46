#pragma once
// The amount entry of the payment screens, on one line's cells (no widgets): the remainder, the
// tick that pays it, the untick that gives the line back what it showed, typing on a line, and the
// totals row. Every figure is an exact decimal (the money rule); a blank cell is 0.
#include <optional>
#include <vector>

#include "data/money.h"

namespace finance {

struct PaymentCells {
    data::Decimal askMoney, askTax, payMoney, payTax, payTot, miPay, claimKg, claimMoney, claimTax, claimTot, truckFee;
    bool ticked = false;
    // what the line showed before its first tick, net and VAT apart, so that taking the tick away
    // gives both back (a line that showed nothing then keeps what it shows at its next tick)
    std::optional<data::Decimal> backMoney, backTax;
    bool marked = false; // the row state "I": the save writes the line
};

// Billed amount and VAT less the date's payment and VAT, the payments before, the date's claim
// amount and VAT and the claims before: one rule for both screens.
data::Decimal fnPaymentRemainder(const PaymentCells& c);
// One eleventh of a total, to the whole dong, a half to the even dong (16.5 -> 2, 5.5 -> 0).
data::Decimal fnPaymentVat(const data::Decimal& total);

// The tick: the date's payment becomes what it was plus the remainder, VAT one eleventh of it.
void sbPaymentTick(PaymentCells& c);
// The tick taken away: net and VAT as before the first tick, the remainder recomputed.
void sbPaymentUntick(PaymentCells& c);
// A value typed on the line: the remainder recomputed; a ticked line loses its tick and keeps what
// was typed (marked, so the save writes it).
void sbPaymentTyped(PaymentCells& c);

// The sums of the totals row over the lines (the totals row itself is no line).
struct PaymentTotals {
    data::Decimal askMoney, askTax, payMoney, payTax, payTot, miPay, claimKg, claimMoney, claimTax, claimTot, truckFee;
};
PaymentTotals fnPaymentTotals(const std::vector<PaymentCells>& lines);

} // namespace finance
