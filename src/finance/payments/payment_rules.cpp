#include "finance/payments/payment_rules.h"

namespace finance {

using data::Decimal;

Decimal fnPaymentRemainder(const PaymentCells& c)
{
    return c.askMoney + c.askTax - c.payMoney - c.payTax - c.payTot - c.claimMoney - c.claimTax - c.claimTot;
}

Decimal fnPaymentVat(const Decimal& total)
{
    // total / 11 exactly, in units of the total's own scale, then to the whole dong half to even
    const int scale = total.scale();
    const std::optional<long long> units = total.units(scale);
    if (!total.valid() || !units) return total; // an invalid figure stays invalid
    Decimal::Int128 divisor = 11;
    for (int i = 0; i < scale; ++i) divisor *= 10;
    const Decimal::Int128 n = *units;
    Decimal::Int128 quotient = n / divisor, rest = n % divisor;
    if (rest < 0) rest = -rest;
    const Decimal::Int128 twice = 2 * rest;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += n < 0 ? -1 : 1;
    return Decimal(static_cast<long long>(quotient));
}

void sbPaymentTick(PaymentCells& c)
{
    // what the line shows is kept for the untick unless an earlier tick kept a payment already; one
    // that kept nothing (the line showed no payment then) takes what the line shows now
    if (!c.backMoney || (c.backMoney->isZero() && c.backTax.value_or(Decimal()).isZero())) c.backMoney = c.payMoney, c.backTax = c.payTax;
    const Decimal total = c.payMoney + c.payTax + c.miPay;
    const Decimal vat = fnPaymentVat(total);
    c.payTax = vat;
    c.payMoney = total - vat;
    c.miPay = Decimal();
    c.ticked = true;
    c.marked = true;
}

void sbPaymentUntick(PaymentCells& c)
{
    c.payMoney = c.backMoney.value_or(c.payMoney);
    c.payTax = c.backTax.value_or(c.payTax);
    c.miPay = fnPaymentRemainder(c);
    c.ticked = false;
    c.marked = true;
}

void sbPaymentTyped(PaymentCells& c)
{
    c.miPay = fnPaymentRemainder(c);
    if (c.ticked) {
        c.ticked = false;
        c.marked = true;
    }
}

PaymentTotals fnPaymentTotals(const std::vector<PaymentCells>& lines)
{
    PaymentTotals t;
    for (const PaymentCells& c : lines) {
        t.askMoney += c.askMoney, t.askTax += c.askTax, t.payMoney += c.payMoney, t.payTax += c.payTax, t.payTot += c.payTot;
        t.miPay += c.miPay, t.claimKg += c.claimKg, t.claimMoney += c.claimMoney, t.claimTax += c.claimTax, t.claimTot += c.claimTot;
        t.truckFee += c.truckFee;
    }
    return t;
}

} // namespace finance
