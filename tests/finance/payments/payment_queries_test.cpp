// The payable-lines procedures: a subcontractor's lines of a month with the payments, claims and
// freight of the date and before; every month's payable lines, of one subcontractor or all.
#include "finance/payments/payment_fixture.h"

namespace {

using namespace financetest;

class PaymentQueries : public PaymentTest {};

// Fields a..b of a row joined by "|".
QString part(const QStringList& row, int from, int to) { return QStringList(row.mid(from, to - from + 1)).join("|"); }

TEST_F(PaymentQueries, StatementsAreSentAsTheScreensSendThem)
{
    EXPECT_EQ(finance::fnPaymentCall(month("2008/02", "01'0")), " KNTI0709 '2008/02', \r\n '01''0', \r\n '2008/03/14' ");
    EXPECT_EQ(finance::fnPaymentCall(open("")), " KNTI0710  '', \r\n '2008/03/14' ");
}

TEST_F(PaymentQueries, AMonthsLinesCarryThePaymentsOfTheDateAndBefore)
{
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/01", "500", "50", "100", "10", "3000"));
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/14", "200", "20", "40", "4", "700"));
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/20", "9", "9")); // after the date
    ASSERT_TRUE(exec("UPDATE MK_PAY_WS SET CLAIM_KG = 1.5, CLAIM_NOTE = 'hole' WHERE PAY_DATE = '2008/03/14'"));
    const auto r = listing(month());
    ASSERT_EQ(r.size(), 2u) << "both worksheets of the month, paid or not";
    ASSERT_EQ(r[0].size(), 29);
    EXPECT_EQ(part(r[0], 0, 10), "0001|Alpha|ST-100|||Jersey|0|20.00|100|2000|200");
    EXPECT_EQ(part(r[0], 11, 18), "200|20|550|1.50|40|4|110|hole") << "the date's payment, before it, the date's claim, claims before";
    EXPECT_EQ(part(r[0], 20, 28), "500|50|700|3000|0100|Knitter|P1|1|");
    EXPECT_EQ(part(r[1], 5, 5) + "|" + part(r[1], 11, 13), "Rib|0|0|0");
}

TEST_F(PaymentQueries, EveryMonthsPayableLinesOfOneSubcontractorOrAll)
{
    ASSERT_TRUE(pay("2008/01", 1, "2008/02/20", "1000", "100")); // paid in full before the date
    ASSERT_TRUE(pay("2008/02", 2, "2008/03/14", "550", "55"));   // paid in full on the date: still listed
    auto r = listing(open());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(part(r[0], 0, 0) + "|" + part(r[0], 28, 29), "2008/02|1|");
    EXPECT_EQ(part(r[1], 0, 0) + "|" + part(r[1], 12, 14), "2008/02|550|55|0");

    r = listing(open(""));
    ASSERT_EQ(r.size(), 3u) << "no subcontractor: every subcontractor's lines";
    EXPECT_EQ(part(r[2], 25, 26), "0200|Second");

    r = listing(open("0100", "2008/01/31"));
    ASSERT_EQ(r.size(), 1u) << "months after the pay date's are not payable yet";
    EXPECT_EQ(part(r[0], 0, 0), "2008/01");

    // a claim of the date lowers the remainder: a line fully claimed is no longer payable
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/15", "0", "0", "2000", "200"));
    r = listing(open("0100", "2008/03/16"));
    EXPECT_EQ(r.size(), 0u);
}

TEST_F(PaymentQueries, ASampleInvoicesLineIsListedUnderItsNumber)
{
    ASSERT_TRUE(exec("INSERT INTO MK_TRAN_ASK_AFT_SUBCON (TRAN_DATE, COM_CODE, PAPER_NO, LINE_NO, SUB_COM, YYYYMM, PO_NO, WS_NAME, ASK_KG, "
                     "ASK_MONEY, ASK_TAX) VALUES ('2008/02/10', '0001', '200802100001', 1, '0100', '2008/02', 'P1', 'Sample jersey', 1, "
                     "60000, 6000)"));
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX, "
                     "MAKE_GUBN) VALUES ('2008/02', '0100', 'P1', '0001', 1, '200802100001', 1, 60000, 60000, 6000, 'N')"));
    const auto r = listing(month());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(part(r[1], 5, 5) + "|" + part(r[1], 9, 10) + "|" + part(r[1], 27, 28), "Sample jersey|60000|6000|1|200802100001");
}

} // namespace
