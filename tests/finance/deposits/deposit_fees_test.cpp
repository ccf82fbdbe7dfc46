// The billed transport fees kept by the triggers on the three fee documents: one row per
// document billing a fee, its VAT at the month's rate to the whole dong, the payment kept when
// the fee changes or the document goes.
#include "finance/deposits/deposit_fixture.h"

namespace {

using namespace financetest;

// The tests write receipts, invoices and returns and read back what the triggers made of them in
// MK_TRUCK_ASK. They touch that table themselves just to put a payment on a row, so the billed
// columns compared here are the triggers' own work.
class DepositFees : public DepositTest {
public:
    // An expected string starts with "|" where the document has no book number and ends with "|"
    // while PAY_DATE is empty; no row reads as "". The order by BOOK_NO matters when two books
    // share a paper number: the row compared is then the lowest book's.
    QString fee(const QString& kind, const QString& paper)
    {
        return one(QStringLiteral("SELECT BOOK_NO, STD_DATE, YYYYMM, COM_CODE, PO_NO, IO_TEXT, ASK_AMT, ASK_VAT, PAY_AMT, PAY_VAT, PAY_DATE "
                                  "FROM MK_TRUCK_ASK WHERE FEE_GUBUN = '%1' AND PAPER_NO = '%2' ORDER BY BOOK_NO")
                       .arg(kind, paper));
    }
    QString count() { return one("SELECT COUNT(*) FROM MK_TRUCK_ASK"); }
};

// The fee is rounded to the dong as well as its VAT: 12345.5 bills 12346, and 0.4 comes to 0 and
// leaves no row. Tax mark N bills the fee with a VAT of 0.
TEST_F(DepositFees, YarnReceiptsBillTheirFeeWithTheMonthsVat)
{
    struct Case {
        const char *no, *fee, *feeGubun, *tax, *expected;
    };
    const Case cases[] = {
        {"R1", "100000", "Y", "Y", "|2008/03/05|2008/03|0001|P1|원사입고|100000|10000|0|0|"},
        {"R2", "12345", "Y", "Y", "|2008/03/05|2008/03|0001|P1|원사입고|12345|1235|0|0|"}, // 1234.5: half away from zero
        {"R3", "12345.5", "Y", "N", "|2008/03/05|2008/03|0001|P1|원사입고|12346|0|0|0|"},
        {"R4", "5000", "N", "Y", ""},                                                         // no fee billed
        {"R5", "0.4", "Y", "Y", ""},                                                          // less than a dong
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(receipt(c.no, "2008/03/05", c.fee, c.feeGubun, c.tax)) << c.no;
        EXPECT_EQ(fee("I", c.no), QString::fromUtf8(c.expected)) << c.no;
    }
    // R1, R2 and R3. The count also catches a row that R4 or R5 left under another kind or number,
    // which fee() would not find.
    EXPECT_EQ(count(), "3");
}

TEST_F(DepositFees, AChangedFeeChangesTheBilledColumnsAndAPaidDocumentLeavesItsRow)
{
    ASSERT_TRUE(receipt("R1", "2008/03/05", "100000"));
    ASSERT_TRUE(receipt("R2", "2008/03/06", "50000"));
    ASSERT_TRUE(exec("UPDATE MK_TRUCK_ASK SET PAY_AMT = 40000, PAY_VAT = 4000, PAY_DATE = '2008/04/01' WHERE PAPER_NO = 'R1'"));

    // R1 already carries a payment of 44000. The update has to work out both billed columns again,
    // 200000 and 20000, and leave the three payment columns as they were.
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET TRUCK_FEE = 200000 WHERE IPHA_NO = 'R1'"));
    EXPECT_EQ(fee("I", "R1"), "|2008/03/05|2008/03|0001|P1|원사입고|200000|20000|40000|4000|2008/04/01");
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET TAX_GUBUN = 'N' WHERE IPHA_NO = 'R1'"));
    EXPECT_EQ(fee("I", "R1"), "|2008/03/05|2008/03|0001|P1|원사입고|200000|0|40000|4000|2008/04/01");

    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET FEE_GUBUN = 'N' WHERE IPHA_NO = 'R2'"));
    EXPECT_EQ(fee("I", "R2"), "") << "an unpaid fee no longer billed goes";
    // The receipt still holds its 50000, so setting the mark again bills it afresh, with nothing
    // paid.
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET FEE_GUBUN = 'Y' WHERE IPHA_NO = 'R2'"));
    EXPECT_EQ(fee("I", "R2"), "|2008/03/06|2008/03|0001|P1|원사입고|50000|5000|0|0|");

    // The row holds money received, so it outlives its document with the billed columns at 0. R2,
    // unpaid, loses its row when it is deleted below.
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = 'R1'"));
    EXPECT_EQ(fee("I", "R1"), "|2008/03/05|2008/03|0001|P1|원사입고|0|0|40000|4000|2008/04/01") << "a paid document deleted";
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = 'R2'"));
    EXPECT_EQ(fee("I", "R2"), "");
    EXPECT_EQ(count(), "1");
}

TEST_F(DepositFees, InvoicesTakeTheirCustomerFromTheirLinesAndReturnsBillToo)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN) "
                     "VALUES ('2008/03', '0', '7', '2008/03/20', 30000, 'Y', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN) "
                     "VALUES ('2008/03', '1', '7', '2008/03/20', 1000, 'Y', 'N')"));
    EXPECT_EQ(fee("C", "7"), "0|2008/03/20|2008/03|||원단출고|30000|3000|0|0|") << "no line yet";
    // The invoice head has no customer or order of its own; the first line brings 0001 and P1 into
    // the fee row that already exists.
    ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, STEP, CHULHA_DATE, "
                     "TOT_ROLLS, TOT_KG) VALUES ('2008/03', '0', '7', 0, 'P1', '0001', 1, 1, '2008/03/20', 1, 10)"));
    EXPECT_EQ(fee("C", "7"), "0|2008/03/20|2008/03|0001|P1|원단출고|30000|3000|0|0|");
    EXPECT_EQ(rows("SELECT BOOK_NO, ASK_AMT FROM MK_TRUCK_ASK WHERE FEE_GUBUN = 'C' ORDER BY BOOK_NO").join(";"), "0|30000;1|1000")
        << "two books' invoices of one number and date are two fees";
    // The new date has to move the existing row, keeping the customer taken from the line.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_MAIN SET CHULHA_DATE = '2008/03/21' WHERE BOOK_NO = '0' AND PAPER_NO = '7'"));
    EXPECT_EQ(fee("C", "7"), "0|2008/03/21|2008/03|0001|P1|원단출고|30000|3000|0|0|");

    ASSERT_TRUE(exec("INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN) "
                     "VALUES ('B1', '2008/03/22', 'P1', '0001', 1000, 'Y', 'Y')"));
    EXPECT_EQ(fee("B", "B1"), "|2008/03/22|2008/03|0001|P1|원사반송|1000|100|0|0|");
    ASSERT_TRUE(exec("DELETE FROM MK_BANSONG WHERE PAPER_NO = 'B1'"));
    EXPECT_EQ(fee("B", "B1"), "");
}

} // namespace
