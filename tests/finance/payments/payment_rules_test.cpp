// The amount entry of the payment screens on a line's cells: the tick pays the whole remainder with
// one eleventh VAT (half to even), the untick gives back net and VAT as they were, typing on a
// ticked line keeps what was typed, one remainder rule with the date's claim, the totals.
#include <gtest/gtest.h>

#include "data/qstring_print.h"
#include "finance/payments/payment_rules.h"

namespace {

using data::Decimal;
using finance::PaymentCells;

Decimal decimal(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }
QString text(const Decimal& v) { return v.text(); }

// A line billed `ask` + `tax`, showing the date's payment and what was paid before.
PaymentCells paymentLine(const char* ask, const char* tax, const char* money = "0", const char* vat = "0", const char* before = "0")
{
    PaymentCells c;
    c.askMoney = decimal(ask), c.askTax = decimal(tax), c.payMoney = decimal(money), c.payTax = decimal(vat), c.payTot = decimal(before);
    c.miPay = finance::fnPaymentRemainder(c);
    return c;
}

TEST(PaymentRules, ATickPaysTheRemainderWithOneEleventhVat)
{
    struct Case {
        PaymentCells cells;
        const char *net, *vat;
    } cases[] = {
        {paymentLine("1000", "0"), "909", "91"},              // nothing paid yet
        {paymentLine("1000", "100", "300", "30"), "1000", "100"}, // 330 shown, 770 left
        {paymentLine("1000", "100", "1000", "100"), "1000", "100"}, // paid in full: re-split
        {paymentLine("1100", "0"), "1000", "100"},
        {paymentLine("16.5", "0"), "14.5", "2"}, // 1.5 to the even 2
        {paymentLine("5.5", "0"), "5.5", "0"},   // 0.5 to the even 0
        {paymentLine("27.5", "0"), "25.5", "2"}, // 2.5 to the even 2
        {paymentLine("-1100", "0"), "-1000", "-100"},
    };
    for (Case& k : cases) {
        const QString before = text(k.cells.miPay);
        finance::sbPaymentTick(k.cells);
        EXPECT_EQ(text(k.cells.payMoney), k.net) << before.toStdString();
        EXPECT_EQ(text(k.cells.payTax), k.vat) << before.toStdString();
        EXPECT_TRUE(k.cells.miPay.isZero());
        EXPECT_TRUE(k.cells.ticked && k.cells.marked);
    }
}

TEST(PaymentRules, TakingTheTickAwayGivesBackNetAndVatAndTickingAgainPaysTheSame)
{
    PaymentCells c = paymentLine("1000", "100", "300", "30");
    ASSERT_EQ(text(c.miPay), "770");
    finance::sbPaymentTick(c);
    finance::sbPaymentUntick(c);
    EXPECT_EQ(text(c.payMoney), "300");
    EXPECT_EQ(text(c.payTax), "30") << "the VAT split of the saved payment stays";
    EXPECT_EQ(text(c.miPay), "770");
    EXPECT_FALSE(c.ticked);
    EXPECT_TRUE(c.marked);
    finance::sbPaymentTick(c);
    EXPECT_EQ(text(c.payMoney) + "|" + text(c.payTax) + "|" + text(c.miPay), "1000|100|0");
}

// A line ticked, its tick taken away by typing over it, then ticked again: the tick gives back what
// the line showed before it, so a line that showed nothing before its first tick keeps what the clerk
// typed since; one that showed a payment keeps that one.
TEST(PaymentRules, ASecondTickKeepsWhatTheLineShowedWhenTheFirstFoundNothing)
{
    struct Case {
        PaymentCells cells;
        const char *typed, *back;
    } cases[] = {
        {paymentLine("1000", "0"), "500", "500|91"},            // nothing shown before the first tick
        {paymentLine("1000", "100", "300", "30"), "450", "300|30"}, // a payment shown before it
    };
    for (Case& k : cases) {
        PaymentCells& c = k.cells;
        finance::sbPaymentTick(c);
        c.payMoney = decimal(k.typed);
        finance::sbPaymentTyped(c);
        finance::sbPaymentTick(c);
        finance::sbPaymentUntick(c);
        EXPECT_EQ(text(c.payMoney) + "|" + text(c.payTax), k.back) << k.typed;
        EXPECT_EQ(text(c.miPay), text(finance::fnPaymentRemainder(c)));
    }
}

TEST(PaymentRules, TypingOnATickedLineKeepsTheTypedAmount)
{
    PaymentCells c = paymentLine("1000", "0");
    finance::sbPaymentTick(c);
    c.payMoney = decimal("500"); // typed over the ticked 909
    finance::sbPaymentTyped(c);
    EXPECT_EQ(text(c.payMoney), "500");
    EXPECT_EQ(text(c.payTax), "91");
    EXPECT_EQ(text(c.miPay), "409");
    EXPECT_FALSE(c.ticked);
    EXPECT_TRUE(c.marked);

    PaymentCells untouched = paymentLine("1000", "0");
    untouched.payMoney = decimal("200");
    finance::sbPaymentTyped(untouched);
    EXPECT_EQ(text(untouched.miPay), "800");
    EXPECT_FALSE(untouched.marked) << "typing on an unticked line leaves the row state to the grid";
}

TEST(PaymentRules, TheDatesClaimLowersTheRemainderAndATickDoesNotPayIt)
{
    PaymentCells c = paymentLine("1000", "100");
    c.claimTot = decimal("110"); // claims before the date
    c.claimMoney = decimal("100"), c.claimTax = decimal("10");
    c.miPay = finance::fnPaymentRemainder(c);
    EXPECT_EQ(text(c.miPay), "880") << "220 lower than the billed 1,100";
    finance::sbPaymentTick(c);
    EXPECT_EQ(text(c.payMoney + c.payTax), "880");
}

TEST(PaymentRules, TotalsAreTheSumsOfTheLines)
{
    std::vector<PaymentCells> lines = {paymentLine("1000", "0"), paymentLine("2000", "200", "100", "10")};
    finance::PaymentTotals before = finance::fnPaymentTotals(lines);
    finance::sbPaymentTick(lines[0]);
    const finance::PaymentTotals after = finance::fnPaymentTotals(lines);
    EXPECT_EQ(text(after.payMoney - before.payMoney), "909");
    EXPECT_EQ(text(after.payTax - before.payTax), "91");
    EXPECT_EQ(text(after.miPay - before.miPay), "-1000");
    EXPECT_EQ(text(after.askMoney), "3000");
}

} // namespace
