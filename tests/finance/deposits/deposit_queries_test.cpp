// The deposit queries (their statements, the rows and amounts they list as of a deposit date)
// and what the outstanding amount and the marks make of a row.
#include "finance/deposits/deposit_fixture.h"
#include "finance/deposits/deposit_rules.h"

namespace {

using namespace financetest;
using finance::DepositKind;
using finance::fnDepositCell;
using Dec = data::Decimal;

// A cell that is no number becomes -999999, so the comparison fails with a visible amount instead
// of reading an empty optional.
Dec d(const QString& s) { return fnDepositCell(s).value_or(Dec::fromUnits(-999999, 0)); }

// Deposits go straight into MK_INCOME_WS here, past the writer, so that the listing is tested on
// its own and a row can carry a date or a mix of amounts the test picks.
class DepositQueries : public DepositTest {
public:
    // A deposit (and claim) against the first round of P1, kind "1".
    bool deposit(const QString& date, const QString& money, const QString& tax, const QString& claimMoney = "0", const QString& claimTax = "0",
                 const QString& step = "1")
    {
        // The amounts and the step are put in without quotes and must be SQL numbers. The step is
        // %6, the last argument, although it stands first in the statement.
        return exec(QStringLiteral("INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, "
                                   "INCOME_TAX, CLAIM_KG, CLAIM_MONEY, CLAIM_TAX, CLAIM_NOTE, TRAN_YN) VALUES ('2008/02', 'P1', '0001', 1, %6, "
                                   "'1', '%1', %2, %3, 0, %4, %5, 'claim', 'N')")
                        .arg(date, money, tax, claimMoney, claimTax, step));
    }
};

// The text is compared to the last blank and line break, so a change of layout in fnDepositCall
// fails here even where the server would read it the same.
TEST_F(DepositQueries, StatementsAreSentAsTheScreensSendThem)
{
    finance::DepositConditions c = conditions(DepositKind::KnitFee);
    c.customer = "0'1";
    EXPECT_EQ(finance::fnDepositCall(c), " KNTI0708 '2008/02', \r\n '0''1', \r\n '2008/03/14', '1'");
    // Knitting fees and advances share one procedure; its last argument, '1' or '2', tells them
    // apart. The receivables calls below carry no month, since they list across months.
    c.kind = DepositKind::Advance;
    EXPECT_TRUE(finance::fnDepositCall(c).endsWith("'2'"));
    EXPECT_EQ(finance::fnDepositCall(conditions(DepositKind::KnitFee, true)), " KNTI0708_MISU  '0001', \r\n '2008/03/14' ");
    EXPECT_EQ(finance::fnDepositCall(conditions(DepositKind::TransportFee)), " KNTI0708_1 '2008/02', \r\n '0001', \r\n '2008/03/14' ");
    EXPECT_EQ(finance::fnDepositCall(conditions(DepositKind::StockMoney, true)), " KNTI0708_2_MISU  '0001',  '2008/03/14' ");
    // With the quote doubled the customer is merely unknown and the list is empty. Left single it
    // would end the literal early and the statement would be broken.
    EXPECT_TRUE(listing(c).empty()) << "a quote in the customer reaches the procedure as text";
}

// Round 1 bills 1000000 and 100000. The deposit of 03/01 counts as earlier, 330000 in one sum, and
// the claim of 03/14 as the date's own. Left to apply are 1000000 - 300000 - 50000 = 650000 and
// 100000 - 30000 - 5000 = 65000, together the 715000 outstanding.
TEST_F(DepositQueries, KnittingFeesListDepositsOfTheDateBeforeItAndWhatIsLeftToApply)
{
    ASSERT_TRUE(deposit("2008/03/01", "300000", "30000"));
    ASSERT_TRUE(deposit("2008/03/14", "0", "0", "50000", "5000"));
    ASSERT_TRUE(deposit("2008/03/20", "1", "1")) << "after the date: left out";
    // This pays round 2 in full, 110000. The month's list still shows the round, the receivables
    // further down do not.
    ASSERT_TRUE(deposit("2008/03/01", "100000", "10000", "0", "0", "2"));
    const auto rows = listing(conditions(DepositKind::KnitFee));
    ASSERT_EQ(rows.size(), 2u);
    const QStringList r = rows[0];
    ASSERT_EQ(r.size(), 28);
    EXPECT_EQ(QStringList(r.mid(0, 5)).join("|"), "0001|Alpha|ST-100|P1|1");
    EXPECT_EQ(QStringList(r.mid(11, 12)).join("|"), "1000000|100000|0|0|330000|0.00|50000|5000|0|claim||650000");
    EXPECT_EQ(QStringList(r.mid(23, 5)).join("|"), "65000|N||1|1");
    // Cell 16 stands between the earlier deposits and the claim amounts and is no part of
    // KnitAmounts, hence the jump from 15 to 17.
    const finance::KnitAmounts a{d(r[11]), d(r[12]), d(r[13]), d(r[14]), d(r[15]), d(r[17]), d(r[18]), d(r[19])};
    EXPECT_EQ(finance::fnKnitOutstanding(a).text(0), "715000");

    // P2 carries the NOTE that makes its style an advance, so it is listed here and missing from
    // the two knitting fee rows above.
    const auto advances = listing(conditions(DepositKind::Advance));
    ASSERT_EQ(advances.size(), 1u);
    EXPECT_EQ(advances[0][3] + "|" + advances[0][26], "P2|2");

    // every month's items: the paid round 2 left out, both kinds, the month first
    const auto open = listing(conditions(DepositKind::KnitFee, true));
    // The month in front moves each cell one to the right: the order is cell 4 instead of 3, the
    // amount to apply 23 instead of 22, the kind 27 instead of 26.
    QStringList items;
    for (const QStringList& row : open) items << row[0] + " " + row[4] + "/" + row[5] + " " + row[27] + " " + row[23];
    EXPECT_EQ(items.join(";"), "2008/02 P1/1 1 650000;2008/02 P2/1 2 100000");
    EXPECT_EQ(open[0].size(), 29);
}

// R1 bills 110000 and has 44000 paid, which leaves 66000. R2 is paid in full, 5500 of 5500, and
// shows where the receivables draw the line.
TEST_F(DepositQueries, TransportFeesAndStockMoneyListTheirBillsAndPayments)
{
    ASSERT_TRUE(receipt("R1", "2008/02/05", "100000"));
    ASSERT_TRUE(receipt("R2", "2008/02/06", "5000"));
    ASSERT_TRUE(exec("UPDATE MK_TRUCK_ASK SET PAY_AMT = 40000, PAY_VAT = 4000, PAY_DATE = '2008/03/01' WHERE PAPER_NO = 'R1'"));
    ASSERT_TRUE(exec("UPDATE MK_TRUCK_ASK SET PAY_AMT = 5000, PAY_VAT = 500, PAY_DATE = '2008/03/01' WHERE PAPER_NO = 'R2'"));
    const auto fees = listing(conditions(DepositKind::TransportFee));
    ASSERT_EQ(fees.size(), 2u);
    EXPECT_EQ(fees[0].join("|"), "ST-100|원사입고|R1|2008/02/05|100000|10000|40000|4000|2008/03/01|||I|P1");
    const finance::TruckAmounts t{d(fees[0][4]), d(fees[0][5]), d(fees[0][6]), d(fees[0][7])};
    EXPECT_EQ(finance::fnTruckOutstanding(t).text(0), "66000");
    const auto open = listing(conditions(DepositKind::TransportFee, true));
    ASSERT_EQ(open.size(), 1u) << "the fee paid in full is no receivable";
    EXPECT_EQ(open[0][0] + " " + open[0][3], "2008/02 R1");
    // R2 was paid on 2008/03/01. As of that date it is still listed; as of 03/14 the payment lies
    // in the past and the fee drops out.
    EXPECT_EQ(listing(conditions(DepositKind::TransportFee, true, "2008/03/01")).size(), 2u) << "paid on the date";

    // The payment of 03/01 is earlier than the deposit date and is listed as one sum, 47 + 3 = 50;
    // the one of 03/14 fills the date's own cells, 30 and 3. Outstanding is 110 - 50 - 33 = 27.
    ASSERT_TRUE(exec("INSERT INTO MK_INCOME_JAEGO (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
                     "VALUES ('2008/02', 'P1', '0001', 1, '2008/03/01', 47, 3)"));
    ASSERT_TRUE(exec("INSERT INTO MK_INCOME_JAEGO (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
                     "VALUES ('2008/02', 'P1', '0001', 1, '2008/03/14', 30, 3)"));
    const auto stock = listing(conditions(DepositKind::StockMoney));
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].join("|"), "0001|Alpha|ST-100|||Jersey|1|100|100|10|30|3|50||47|7|N|P1|1");
    const finance::StockAmounts s{d(stock[0][8]), d(stock[0][9]), d(stock[0][10]), d(stock[0][11]), d(stock[0][12])};
    EXPECT_EQ(finance::fnStockOutstanding(s).text(0), "27");
    EXPECT_EQ(listing(conditions(DepositKind::StockMoney, true)).front().size(), 20);
}

TEST(DepositMarks, MarkingAndUnmarkingMoveTheAmounts)
{
    // knitting fee: to apply when marked, the date's listed deposits back when unmarked
    const finance::KnitAmounts k{d("1000000"), d("100000"), d("20"), d("2"), d("330000"), d("50000"), d("5000"), d("0")};
    const auto marked = finance::fnKnitMark(true, k, d("620000"), d("65000"), d("30000"), d("3000"));
    EXPECT_EQ(marked.deposit.text(0) + " " + marked.vatDeposit.text(0) + " " + marked.outstanding.text(0), "620000 65000 0");
    // The amounts come back from the last two arguments, not from the 20 and 2 the row holds:
    // 1100000 - 33000 - 330000 - 55000 = 682000.
    const auto unmarked = finance::fnKnitMark(false, k, d("620000"), d("65000"), d("30000"), d("3000"));
    EXPECT_EQ(unmarked.deposit.text(0) + " " + unmarked.vatDeposit.text(0) + " " + unmarked.outstanding.text(0), "30000 3000 682000");

    // transport fee: paid in full when marked, the first backups kept and restored
    const finance::TruckAmounts t{d("100000"), d("10000"), d("40000"), d("4000")};
    // No backup exists yet, so the 40000 and 4000 paid so far are kept before the full amounts
    // replace them.
    auto first = finance::fnTruckMark(true, t, std::nullopt, std::nullopt);
    EXPECT_EQ(first.amounts.deposit.text(0) + " " + first.amounts.vatDeposit.text(0) + " " + first.amounts.outstanding.text(0), "100000 10000 0");
    const finance::TruckAmounts paid{d("100000"), d("10000"), first.amounts.deposit, first.amounts.vatDeposit};
    // Marked a second time the row already shows 100000 and 10000. Backing those up would lose the
    // real payment, so a backup once made must stay.
    const auto again = finance::fnTruckMark(true, paid, first.backup, first.backupVat);
    EXPECT_EQ(again.backup->text(0) + " " + again.backupVat->text(0), "40000 4000");
    // Unmarking uses the backup up: the payment is back, 66000 is owed again, and the next mark
    // has to make a new backup.
    const auto restored = finance::fnTruckMark(false, paid, again.backup, again.backupVat);
    EXPECT_EQ(restored.amounts.deposit.text(0) + " " + restored.amounts.vatDeposit.text(0) + " " + restored.amounts.outstanding.text(0),
              "40000 4000 66000");
    EXPECT_FALSE(restored.backup.has_value());

    // stock money: O 27, D 30, V 3, B 10, H 7
    const finance::StockAmounts s{d("100"), d("10"), d("30"), d("3"), d("50")};
    const auto stock = finance::fnStockMark(true, s, d("27"), d("7"), d("30"), d("3"));
    EXPECT_EQ(stock.vatDeposit.text(0) + " " + stock.deposit.text(0) + " " + stock.outstanding.text(0), "4 53 0");
    // The row is given as marked, 53 and 4. Unmarked it returns to the listed 30 and 3, and 110 -
    // 33 - 50 gives 27 again.
    const auto back = finance::fnStockMark(false, finance::StockAmounts{d("100"), d("10"), d("53"), d("4"), d("50")}, d("0"), d("7"),
                                           d("30"), d("3"));
    EXPECT_EQ(back.deposit.text(0) + " " + back.vatDeposit.text(0) + " " + back.outstanding.text(0), "30 3 27");

    // A word is refused, a blank cell counts as 0; a caller must tell "no number" from "nothing
    // typed".
    EXPECT_FALSE(fnDepositCell("12a").has_value());
    EXPECT_EQ(fnDepositCell(" ")->text(0), "0");
}

} // namespace
