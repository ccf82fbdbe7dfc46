// The rules every billing screen shares: the VAT rate and closing of a month, the line figures by
// the money rule, the slip date, and the dong recompute whose refusal undoes the change.
#include "finance/billing_rules.h"
#include "finance/finance_fixture.h"
#include "settlement/settlement_rules.h"

namespace {

using namespace financetest;
using data::Decimal;

// The parse result is unwrapped without a test of its own, so pass only well-formed numbers.
Decimal dec(const char* text) { return Decimal::parse(QString::fromLatin1(text)).value(); }

class BillingRules : public FinanceTest {};

TEST_F(BillingRules, VatRateOfTheBillingMonthAndTheClosingTest)
{
    // The table is emptied first so that the two planted rows alone decide the result. A rate
    // holds from its month until the next row: 2008/04 still takes January's 0.1, 2008/05 takes
    // its own 0.05, and 2007/12, before the first row, gives 0 and not an error.
    ASSERT_TRUE(exec("DELETE FROM VAT_RATE"));
    ASSERT_TRUE(exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2008/01', 0.1)"));
    ASSERT_TRUE(exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2008/05', 0.05)"));
    const std::pair<const char*, const char*> rates[] = {
        {"2008/04", "0.1"}, {"2008/05", "0.05"}, {"2008/01", "0.1"}, {"2007/12", "0"}};
    for (const auto& [month, rate] : rates) {
        QString error;
        const auto r = settlement::fnVatRateOf(session(), month, false, &error);
        ASSERT_TRUE(r) << error.toStdString();
        EXPECT_EQ(r->text(), rate) << month;
    }
    const std::pair<const char*, bool> locks[] = {{"Y", true}, {"y", true}, {"", false}, {"N", false}};
    for (const auto& [flag, closed] : locks) {
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM MK_MAGAM_JUNG")));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2008/02', '0001', '%1')").arg(flag)));
        QString error;
        // A failed lookup is turned into the opposite of the expected answer, so an error can
        // never pass for "open" or "closed": for "Y" an empty result becomes false and is compared
        // with true.
        EXPECT_EQ(settlement::fnIsMonthClosedFor(session(), "2008/02", "0001", &error).value_or(!closed), closed) << flag;
    }
    QString error;
    EXPECT_EQ(settlement::fnIsMonthClosedFor(session(), "2008/03", "0001", &error).value_or(true), false) << "no row is open";
}

TEST_F(BillingRules, LineFiguresAreRoundedOnceToTheCent)
{
    struct Case {
        const char *kg, *price, *rate, *amount, *vat;
    };
    // The amount is rounded first and the VAT is taken from that rounded amount. For 1.25 x 0.99 =
    // 1.2375 the amount is 1.24, and its VAT 0.124 becomes 0.12. The exact half 0.35 x 0.50 =
    // 0.175 goes up to 0.18. A negative weight keeps its sign through both steps: -2.01, then
    // -0.201 to -0.20.
    const Case cases[] = {
        {"12.50", "3", "0.1", "37.50", "3.75"},
        {"0.35", "0.50", "0", "0.18", "0.00"}, // a double gives 0.17
        {"1.25", "0.99", "0.1", "1.24", "0.12"},
        {"-2.00", "1.005", "0.1", "-2.01", "-0.20"},
    };
    for (const Case& c : cases) {
        const auto amount = finance::fnBilledAmount(dec(c.kg), dec(c.price));
        ASSERT_TRUE(amount);
        const auto vat = finance::fnBilledVat(*amount, dec(c.rate));
        ASSERT_TRUE(vat);
        EXPECT_EQ(amount->text(), c.amount) << c.kg << " x " << c.price;
        EXPECT_EQ(vat->text(), c.vat) << c.kg << " x " << c.price;
    }
    const data::Money amount = *finance::fnBilledAmount(dec("12.50"), 3);
    EXPECT_EQ((amount + *finance::fnBilledVat(amount, dec("0.1"))).text(), "41.25");
    EXPECT_EQ(finance::fnBillingSlipDate("2008/02"), "2008/02/29");
    EXPECT_EQ(finance::fnBillingSlipDate("2007/02"), "2007/02/28");
    // A malformed month gives an empty date, so a caller has to test for that before using the
    // result as a slip date.
    EXPECT_EQ(finance::fnBillingSlipDate("2008/13x"), "");
}

TEST_F(BillingRules, SampleRowIsTheSumOfItsLinesAndTheRecomputeFollows)
{
    // Both lines and the D row below carry this same month, order, customer, serial and step; a
    // difference in one of them would put them in another ledger group.
    const finance::LedgerKey key{"2008/02", "S1", "0001", 1, 1};
    const char* const lines[] = {
        "('2008/02/29', '0001', 'A001', '2008/02', 'S1', 1, 1, 10.00, 10.00, 3.00, 30.00, 3.00)",
        "('2008/02/29', '0001', 'A002', '2008/02', 'S1', 1, 1, 5.00, 3.00, 3.33, 9.99, 1.00)",
    };
    for (const char* l : lines)
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_TRAN_ASK_AFT (TRAN_DATE, COM_CODE, PAPER_NO, YYYYMM, PO_NO, WS_SERL, STEP, "
                                        "CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES ") + QString::fromLatin1(l)));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY) "
                     "VALUES ('2008/02', 'S1', '0001', 1, 1, 'D', -1.00, -3.00)"));
    QString error;
    // The order matters: the recompute reads the S row that the rebuild has just written, as the
    // 12 kg below (13 billed less 1 deducted) show. One transaction holds both, so they are
    // committed together.
    ASSERT_TRUE(session().BeginTrans());
    ASSERT_TRUE(finance::fnRebuildSampleLedgerRow(session(), key, "TESTER", &error)) << error.toStdString();
    ASSERT_TRUE(finance::fnRecomputeDongLedger(session(), "2008/02", "0001", "TESTER", &error)) << error.toStdString();
    ASSERT_TRUE(session().CommitTrans());
    // Shipped 10 + 5 = 15 kg, billed 10 + 3 = 13 kg, VAT 3.00 + 1.00 = 4. The price is derived
    // from the sums, not averaged from the lines' 3.00 and 3.33.
    EXPECT_EQ(one("SELECT CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'S'"),
              "15|13|3.08|39.99|4")
        << "39.99 / 13 = 3.076..";
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY FROM MK_MONTH_ASK"), "12|591840") << "(39.99 - 3.00) x 16,000, the D row beside it";

    // no line left: the S row goes, the D row stays; a closed month refuses the recompute
    ASSERT_TRUE(exec("DELETE FROM MK_TRAN_ASK_AFT"));
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2008/02', '0001', 'Y')"));
    // Begun after the lines were deleted and the month closed, so the rollback undoes only the
    // rebuild.
    ASSERT_TRUE(session().BeginTrans());
    // The rebuild does not refuse a closed month; it succeeds and takes the S row away. The
    // refusal comes from the recompute, so a caller must roll back when that returns false, or the
    // ledger would lose its S row while the dong rows stayed as they were.
    ASSERT_TRUE(finance::fnRebuildSampleLedgerRow(session(), key, "TESTER", &error)) << error.toStdString();
    EXPECT_FALSE(finance::fnRecomputeDongLedger(session(), "2008/02", "0001", "TESTER", &error));
    ASSERT_TRUE(session().RollbackTrans());
    EXPECT_EQ(rows("SELECT MAKE_GUBN FROM MK_MONTH_ASK_US ORDER BY 1"), QStringList({"D", "S"})) << "the refusal undid the change";
}

} // namespace
