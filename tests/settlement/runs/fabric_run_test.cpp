// The fabric settlement of a customer's month: the round billing from the period's shipments and
// unbilled items, its dong billing, the yarn ledger, what a rerun keeps, and the refusals that
// leave every ledger as it was.
#include "settlement/settlement_fixture.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include <functional>
#include <map>

#include "app/area.h"
#include "db/connection.h"
#include "db/pg_link.h"
#include "db/result_set.h"
#include "orders/worksheets/round_store.h"
#include "settlement/area.h"
#include "settlement/closing/month_closing.h"
#include "settlement/runs/dong_run.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/style_set.h"
#include "settlement/runs/yarn_days.h"
#include "yarn/day_figures.h"

namespace {

using namespace settlementtest;

// Runs a customer's month settlement over a small seeded ledger and compares the stored rows with
// figures worked out by hand, as text joined with bars. SetUp seeds one customer with one round,
// two March shipments and one unbilled item. A case adds its movements, starts the runs by their
// EXEC text and reads back what they wrote. Later cases also call the forming functions and the
// ledger checks directly and hold them against what the runs stored. Many expected figures rest on
// SetUp's weights, price, shares and rates, so a change there moves results in cases far below.
class FabricRun : public SettlementTest {
public:
    // The basis 4 in TSL151 takes the month-end rate from the VND column; cases further down
    // switch it to 5 (VND_1) or 6 (VND_2). VAT has a single row, for January, which also serves
    // March and April, because a month takes the latest rate not after it. Y1 has a loss ratio of
    // 3 % and Y2 has none, so each yarn run shows one yarn with loss and one without.
    void SetUp() override
    {
        // A statement that fails is printed and ends SetUp at once; googletest then skips the
        // test's body, so no case runs over a half-seeded ledger.
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'A', 'Y', 'Y')",
                 "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0001', 4)",
                 "INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2024/03/31', 1, 24765)",
                 "INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2024/04/30', 1, 24765)",
                 "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/01', 0.1)",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('0001', 'P1', 'S-1', 'Y')",
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE, VND_PRICE) "
                 "VALUES ('P1', '0001', 1, 1, 1000, 3.4550, 85000)",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                 "VALUES ('P1', '0001', 1, 1, 'Y1', 60)",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                 "VALUES ('P1', '0001', 1, 1, 'Y2', 40)",
                 "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0001', 1, 'Y1', 3)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        // 250.35 + 149.90 = 400.25 kg shipped in March. Several cases find the first line again by
        // its weight of 250.35 to alter it, so the weight has to stay unique among the lots. The
        // days matter as well: 03/05 and 03/20 fall on either side of the cuts made by the ledger
        // of any days, and 03/05 lies one day past a period that ends on 03/04.
        ship("2024/03/05", 1, "250.35");
        ship("2024/03/20", 2, "149.90");
        // 50.25 kg unbilled at the month's last cut-off
        ASSERT_TRUE(exec("INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, NO_ASK_MONEY, ASK_GUBN) "
                         "VALUES ('2024/03/31', '2024/03', '0001', 'P1', 1, 1, 50.25, 173.61, '0')"));
    }
    // Books one lot line of round P1 1 1. The number given as line goes into the paper number (3
    // gives F3) while LINE_NUM stays 1, so each call within a case needs a number of its own. The
    // invoice month is cut from the day, and the weight is passed as text, which puts the exact
    // decimal into the statement. Book R1 marks a return. A failure inside ends only this helper,
    // not the case that called it.
    void ship(const char* day, int line, const char* kg, const char* book = "01")
    {
        // The chained arg calls fill the lowest markers still open: the first takes %1 and %2, the
        // line number %3, and the last call %4 and %5. Reordering the calls would put values into
        // the wrong columns.
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, "
                                        "NAME_NO, STEP, CHULHA_DATE, TOT_KG) VALUES ('%1', '%2', 'F%3', 1, 'P1', '0001', 1, 1, 1, "
                                        "'%4', %5)")
                             .arg(QString(day).left(7), book)
                             .arg(line)
                             .arg(day, kg)));
    }
    // The yarn's movements of March: 500.00 received, 20.00 sent back, 3.50 short in weight, 5.00 in
    // samples shipped and 10.00 on a processing slip.
    void yarnMoves()
    {
        // The shortage is stored as a minus weight, while the returned 20.00 is stored plus in its
        // slip and turned to minus only in the month's ledger. The sample line carries no date of
        // its own: it falls in March through its invoice header, dated 2024/03/15, so the header
        // row is needed for the 5.00 to count. For Y1 this leaves 500.00 - 20.00 - 3.50 - 5.00 -
        // 10.00 = 461.50 kg before any use by shipments.
        for (const char* sql : {
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R1', '2024/03/02', 'P1', '0001')",
                 "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG) "
                 "VALUES ('R1', '2024/03/02', 'Y1', 1, 'L1', '01', 'B1', 500.00)",
                 "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('000001', '2024/03/10', 'P1', '0001')",
                 "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) "
                 "VALUES ('000001', '2024/03/10', 'Y1', 1, 'L1', 20.00)",
                 "INSERT INTO MK_YARN_SHORT (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, SEQ, SHORTAGE_KG) "
                 "VALUES ('R1', 'P1', '0001', '2024/03/02', 'Y1', 1, 'L1', 1, -3.50)",
                 "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2024/03', '01', 'S1', '2024/03/15')",
                 "INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) "
                 "VALUES ('2024/03', '01', 'S1', 'P1', '0001', 'Y1', 5.00)",
                 "INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, "
                 "BOX_KG, YARN_KG) VALUES ('H1', '2024/03/25', 'P1', '0001', 1, 'Y1', 'L1', '01', 'B1', 10, 10.00)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }
    // The settlement run as the statement sends it: both steps in one transaction.
    bool settle(const char* month, const char* po = "", const char* dong = "MAGAM_TRAN_DONG")
    {
        // An empty po settles the whole customer, a style number that style alone. The dong
        // argument picks the second step: MAGAM_TRAN_DONG converts at the basis's rate,
        // MAGAM_TRAN_DONG_1 bills at the round's dong price.
        db::DbSession s(gobjConnHolder->Connection());
        if (!s.BeginTrans()) return false;
        // The dong step reads the dollar rows the fabric step has just written, so the order is
        // fixed, and a refused first step keeps the second from being sent.
        const bool ok = s.ExecuteSql(QStringLiteral("EXEC MAGAM_FAB_NEW '%1', '0001', '%2', 'TESTER'").arg(month, po))
            && s.ExecuteSql(QStringLiteral("EXEC %1 '%2', '0001', 'TESTER'").arg(QLatin1String(dong), month));
        // A failure in either step takes back both, which is what lets the refusal cases expect
        // untouched dollar rows even where only the dong step refused. The comma expression rolls
        // back and then yields false.
        return ok ? s.CommitTrans() : (s.RollbackTrans(), false);
    }
    // Starts the yarn-only run, which writes the yarn, sample and consumption ledgers but bills
    // nothing. It opens no transaction of its own here, unlike settle.
    bool yarnRun(const char* month, const char* po = "")
    {
        db::DbSession s(gobjConnHolder->Connection());
        return s.ExecuteSql(QStringLiteral("EXEC MAGAM_FAB_NEW_1 '%1', '0001', '%2', 'TESTER'").arg(month, po));
    }
    // Reads the round billing of kind M only, so sample billing (S) beside it does not show. The
    // price column holds two decimals while the amount comes from the round's full price: 350 kg x
    // 3.4550 = 1,209.25 is stored beside a price of 3.46, which would have given 1,211.00.
    QString usRow(const char* month)
    {
        return one(QStringLiteral("SELECT CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK_US "
                                  "WHERE YYYYMM = '%1' AND MAKE_GUBN = 'M' ORDER BY PO_NO, WS_SERL, STEP").arg(month));
    }
    // The columns follow the balance from the carried weight to the month-end. Returns and
    // shortfall are stored as minus figures and so add into the balance, whereas use, loss,
    // samples and slips are stored plus and are taken off; the loss ratio between them is a
    // percentage and no part of the sum.
    QString yarnRow(const char* month, const char* yarn = "Y1")
    {
        return one(QStringLiteral("SELECT JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, LOSS_KG, LOSS_RATIO, SAMPLE_KG, "
                                  "DONEOFF_KG, WOLMAL_KG FROM MK_MONTH_YARN WHERE YYYYMM = '%1' AND YARN_CODE = '%2'")
                       .arg(month, yarn));
    }
    // Every ledger row of the customer, for "nothing changed".
    QStringList everything()
    {
        // Whole rows of all customers and months are taken, so a changed column, an added row or a
        // lost one shows up when two of these lists are compared. Sorting by the first four
        // columns keeps the order steady between two reads.
        QStringList out;
        for (const char* t : {"MK_MONTH_ASK_US", "MK_MONTH_ASK", "MK_MONTH_YARN", "MK_MONTH_SAMPLE", "MK_MONTH_CONSUME"})
            out << rows(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4").arg(QLatin1String(t)));
        return out;
    }
};

// Follows the same 50.25 kg through two months: March leaves it unbilled at its cut-off, and April
// bills it on top of its own shipments.
TEST_F(FabricRun, RoundsAreBilledFromShipmentsLessTheUnbilled)
{
    ASSERT_TRUE(settle("2024/03"));
    // 400.25 shipped - 50.25 unbilled = 350.00 billed at 3.4550 $/kg; VAT 10 % of 1,209.25
    EXPECT_EQ(usRow("2024/03"), "400.25|350|3.46|1209.25|120.93");
    // 1,209.25 x 24,765 = 29,947,076.25, stored as 29,947,076, and 10 % of that is 2,994,708.
    // Converting the dollar VAT of 120.93 instead would give 2,994,831, so this line also tells
    // the two ways of forming the VAT apart.
    EXPECT_EQ(one("SELECT ASK_MONEY, ASK_TAX, EX_RATE FROM MK_MONTH_ASK WHERE YYYYMM = '2024/03'"), "29947076|2994708|24765")
        << "VAT 10 % of the dong amount";
    // Settling the same month again with the other dong step replaces the dong row: the amount is
    // now 350 x 85,000 = 29,750,000 and the exchange rate plays no part in it.
    ASSERT_TRUE(settle("2024/03", "", "MAGAM_TRAN_DONG_1"));
    EXPECT_EQ(one("SELECT ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK WHERE YYYYMM = '2024/03'"), "29750000|2975000")
        << "350.00 kg at 85,000 dong";

    // April ships 100.00 and bills the 50.25 carried in with it
    ship("2024/04/10", 3, "100.00");
    // April bills 100.00 + 50.25 = 150.25 kg, and 150.25 x 3.4550 = 519.11375 is rounded to
    // 519.11, with VAT of 51.91. April has no unbilled row of its own, so nothing is taken off.
    ASSERT_TRUE(settle("2024/04"));
    EXPECT_EQ(usRow("2024/04"), "100|150.25|3.46|519.11|51.91");
    EXPECT_EQ(usRow("2024/03"), "400.25|350|3.46|1209.25|120.93") << "a run touches its own month only";
}

// Each case plants one row or change, settles March and then April, and compares shipped and
// billed kilograms of both, because an unbilled item taken off in one month must come back, or be
// written off, in the next.
TEST_F(FabricRun, WhatTheRoundsCount)
{
    // Both figures are written as shipped|billed. The planted statement runs before the two
    // settlements, and the loop's cleanup takes it back.
    struct Case {
        const char* what;
        const char* sql;
        const char* march; // shipped and billed
        const char* april;
    };
    // The first case, whose statement does nothing, is the baseline: March ships 400.25 - 10.00 =
    // 390.25 and bills 340 after the 50.25 unbilled, April ships 100 and bills 150.25. The others
    // differ from it only by what they plant. The hand return brings March to 380.25 and 330; free
    // items still come off March's 340 but leave April at 100; the 99.00 kg of the mid-month
    // cut-off change nothing.
    const Case cases[] = {
        {"as listed", "SELECT 1", "390.25|340", "100|150.25"},
        {"a hand return stores its weight plus and counts minus",
         "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, "
         "TOT_KG) VALUES ('2024/03', 'R1', 'X1', 1, 'P1', '0001', 1, 1, 1, '2024/03/21', 10.00)",
         "380.25|330", "100|150.25"},
        {"free items are written off, never carried", "UPDATE MK_NO_ASK SET ASK_GUBN = '1'", "390.25|340", "100|100"},
        {"an earlier cut-off of the month is not its end",
         "INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, NO_ASK_MONEY, ASK_GUBN) "
         "VALUES ('2024/03/15', '2024/03', '0001', 'P1', 1, 1, 99.00, 342.05, '0')",
         "390.25|340", "100|150.25"},
        {"a shipment after the period waits for its month",
         "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, "
         "TOT_KG) VALUES ('2024/04', '01', 'X2', 1, 'P1', '0001', 1, 1, 1, '2024/04/01', 7.00)",
         "390.25|340", "107|157.25"},
    };
    // Together with the hand return planted in the cases this shows that lines of a return book
    // lower the shipped weight whichever sign they were stored with: -10.00 here and 10.00 there
    // each take 10 kg off.
    ship("2024/03/21", 9, "-10.00", "R1"); // a scanned return stores its weight minus
    ship("2024/04/10", 3, "100.00");
    const auto billed = [&](const char* month) {
        return one(QStringLiteral("SELECT CHULGO_KG, ASK_KG FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'M' AND YYYYMM = '%1' "
                                   "ORDER BY PO_NO, WS_SERL, STEP").arg(month));
    };
    // The cases share one database, so the ledger rows of one case are still there when the next
    // begins; its two runs replace them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec(c.sql));
        ASSERT_TRUE(settle("2024/03"));
        ASSERT_TRUE(settle("2024/04"));
        EXPECT_EQ(billed("2024/03"), c.march);
        EXPECT_EQ(billed("2024/04"), c.april);
        // The same three statements clear up after every case: they touch only the papers X1 and
        // X2, the cut-off of 03/15 and the free-item flag, and do nothing where a case planted
        // none of these. Without them the baseline figures would drift from case to case.
        ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_LOT WHERE PAPER_NO IN ('X1', 'X2')"));
        ASSERT_TRUE(exec("DELETE FROM MK_NO_ASK WHERE STD_DATE = '2024/03/15'"));
        ASSERT_TRUE(exec("UPDATE MK_NO_ASK SET ASK_GUBN = '0'"));
    }
}

// 16,777,217 is 2^24 + 1, the first whole number a 32-bit float cannot hold. A sum kept in single
// precision would lose kilograms here, while exact decimals give 16,777,217 + 1 + 1 = 16,777,219.
TEST_F(FabricRun, LargeShipmentsSumExactly)
{
    // SetUp's own lots and its unbilled item have to go first, so that the shipped and the billed
    // weight are both exactly the three lines booked next.
    ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_LOT"));
    ASSERT_TRUE(exec("DELETE FROM MK_NO_ASK"));
    ship("2024/03/01", 1, "16777217.00");
    ship("2024/03/02", 2, "1.00");
    ship("2024/03/03", 3, "1.00");
    ASSERT_TRUE(settle("2024/03"));
    EXPECT_EQ(one("SELECT CHULGO_KG, ASK_KG FROM MK_MONTH_ASK_US"), "16777219|16777219");
}

// Takes the yarn run alone through a first run, a rerun with a write-off beside it, and the carry
// into April.
TEST_F(FabricRun, TheYarnLedger)
{
    yarnMoves();
    ASSERT_TRUE(yarnRun("2024/03"));
    // in 500.00 - 20.00 - 3.50; used 400.25 x 60 % = 240.15, loss 3 % = 7.20, samples 5.00, slip 10.00
    EXPECT_EQ(yarnRow("2024/03"), "0|500|-20|-3.5|240.15|7.2|3|5|10|214.15");
    // Y2 was not received at all, so its use of 400.25 x 40 % = 160.10 stands as a minus balance:
    // the ledger lets a yarn go below zero. Without a loss ratio its loss is 0.
    EXPECT_EQ(yarnRow("2024/03", "Y2"), "0|0|0|0|160.1|0|0|0|0|-160.1");
    EXPECT_EQ(one("SELECT SAMPLE_KG FROM MK_MONTH_SAMPLE WHERE YYYYMM = '2024/03' AND PO_NO = 'P1'"), "5");
    // The ordered side is formed from the order quantity, not from the shipments: 1,000 kg x 60 %
    // = 600 and 3 % of that is 18. The two columns after it are the month's actual use and loss,
    // 240.15 and 7.20.
    EXPECT_EQ(one("SELECT ORDER_AMT, ORDER_LOSS, CONSUME_KG, LOSS_KG FROM MK_MONTH_CONSUME WHERE YARN_CODE = 'Y1'"),
              "600|18|240.15|7.2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK_US"), "0") << "the yarn run bills nothing";

    // a write-off's loss line adds to the loss and stays through the rerun
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'P1', '0001', 0, 0, 'Y1', 0, 4.15)"));
    ASSERT_TRUE(yarnRun("2024/03"));
    // The loss becomes 7.20 + 4.15 = 11.35, its ratio 11.35 / 240.15 = 4.73 % and the month-end
    // 214.15 - 4.15 = 210. The ratio is therefore worked out from the total loss and is not simply
    // the 3 % of the yarn's terms.
    EXPECT_EQ(yarnRow("2024/03"), "0|500|-20|-3.5|240.15|11.35|4.73|5|10|210");
    // Serial 0 with step 0 marks the write-off line. The rerun rewrites the consumption rows of
    // the rounds but must neither delete this one nor write it twice, or the loss would be lost or
    // doubled.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_CONSUME WHERE WS_SERL = 0"), "1");

    // April carries March's month-end
    ASSERT_TRUE(settle("2024/04"));
    // The full settlement writes the yarn ledger as well, and a yarn without any movement in April
    // still gets a row, carrying 210 from the opening to the month-end. Without that row the chain
    // of balances would break off at April.
    EXPECT_EQ(yarnRow("2024/04"), "210|0|0|0|0|0|0|0|0|210");
}

// Over a settled month, a style's yarn received less returned by the day figure (to the period's
// last day less to the day before its first) is what the ledger stores as received and returned.
// The customer closes on the 26th, so March runs from 02/26 to 03/25: a receipt of 02/27 counts
// and one of 03/26 does not, whatever their calendar months; a box moved from P1 to P2 is the
// minus line of P1's conversion receipt and the plus line of P2's, counted by both.
TEST_F(FabricRun, TheYarnLedgerIsTheDayFigureOverItsPeriod)
{
    // The rows are laid around the edges of the period. The 50 kg received on 03/26 come one day
    // late, and the 7 kg returned on 02/20 come before it starts. What counts for P1 is 100
    // received, 25 moved away and 20 returned, which leaves 55.
    for (const char* sql : {
             "UPDATE TSL151 SET MAGAM_FGU = '0', MAGAM_FD = 26 WHERE CUST_CODE = '0001'",
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0001', 'P2', 'S-2')",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R1', '2024/02/27', 'P1', '0001')",
             "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
             "VALUES ('R1', '2024/02/27', 'Y1', 1, 'L1', '01', 'B1', 100, 4)",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R2', '2024/03/26', 'P1', '0001')",
             "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
             "VALUES ('R2', '2024/03/26', 'Y1', 1, 'L1', '01', 'B1', 50, 2)",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('20240301', '2024/03/12', 'P1', '0001')",
             "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM, TRANS_YN) "
             "VALUES ('20240301', '2024/03/12', 'Y1', 1, 'L1', '01', 'B1', -25, -1, 'Y')",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('20240302', '2024/03/12', 'P2', '0001')",
             "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM, TRANS_YN) "
             "VALUES ('20240302', '2024/03/12', 'Y1', 1, 'L1', '01', 'B1', 25, 1, 'Y')",
             "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('000001', '2024/03/10', 'P1', '0001')",
             "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) "
             "VALUES ('000001', '2024/03/10', 'Y1', 1, 'L1', 20)",
             "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('000002', '2024/02/20', 'P1', '0001')",
             "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) "
             "VALUES ('000002', '2024/02/20', 'Y1', 1, 'L1', 7)",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    ASSERT_TRUE(yarnRun("2024/03"));
    // The day figure comes as a piece of SQL with question marks for its day. It is wrapped in an
    // outer sum that picks one style and its Y1, so the text serves as a template for both styles
    // and both days.
    const QString figure = QStringLiteral("SELECT SUM(T.TO_DATE) FROM (") + yarn::fnReceivedToDateSql()
        + QStringLiteral(") T WHERE T.PO_NO = '%1' AND T.YARN_CODE = 'Y1'");
    // Every question mark takes the same quoted day. The call to arg works on a copy, so the
    // template stays intact for the next call.
    const auto toDate = [&](const char* po, const char* day) {
        return one(figure.arg(QLatin1String(po)).replace(QLatin1String("?"), QStringLiteral("'%1'").arg(QLatin1String(day)))).toDouble();
    };
    const struct {
        const char* po;
        double kg; // received less returned over the period
    } cases[] = {
        {"P1", 100 - 25 - 20},
        {"P2", 25},
    };
    // The ledger stores returns as minus, so adding its two columns already gives received less
    // returned: 75 + (-20) = 55 for P1. The receipt column holds 75 because the conversion's minus
    // line counts as a receipt.
    for (const auto& c : cases) {
        const double ledger =
            one(QStringLiteral("SELECT IPGO_KG + BANSONG_KG FROM MK_MONTH_YARN WHERE YYYYMM = '2024/03' AND PO_NO = '%1' AND YARN_CODE = 'Y1'")
                    .arg(QLatin1String(c.po)))
                .toDouble();
        EXPECT_DOUBLE_EQ(ledger, c.kg) << c.po;
        // 02/25 is the day before the period's first. The 7 kg returned on 02/20 are in both
        // running figures and cancel out in the difference, as anything older would.
        EXPECT_DOUBLE_EQ(toDate(c.po, "2024/03/25") - toDate(c.po, "2024/02/25"), c.kg) << c.po;
    }
}

// The ledger of any days of a month by the month run's rule: its days add up to the month, the
// last day's balance is the stored month-end, and each period's balance is its carried balance
// less what left. March's moves (yarnMoves) with P1 shipped 250.35 kg on 03/05 and 149.90 kg on
// 03/20 and a write-off of 4.15 kg, which carries no day and so falls on the month's last.
TEST_F(FabricRun, TheYarnLedgerOfAnyDaysOfTheMonth)
{
    // The order of these steps matters: the write-off is entered before the run, so March's stored
    // month-end is 210.00, while the April shipment comes after it and belongs to a month that has
    // no stored ledger.
    yarnMoves();
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'P1', '0001', 0, 0, 'Y1', 0, 4.15)"));
    ASSERT_TRUE(yarnRun("2024/03"));
    ship("2024/04/10", 3, "100.00"); // April, not settled: 60 kg of Y1, 40 kg of Y2, 1.80 kg lost
    const auto day = [](const char* text) { return QDate::fromString(QLatin1String(text), QStringLiteral("yyyy/MM/dd")); };
    // carried | received returned short used use-loss write-off samples slips | balance, per yarn
    const auto ledger = [&](const char* from, const char* to, QString* error) {
        // Formats each yarn as one line and leaves the list empty when the ledger refuses, with
        // the reason in error. A case that expects rows therefore fails on a refusal, and the
        // backwards case can expect an empty list.
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        const std::optional<std::vector<settlement::YarnDays>> rows =
            settlement::fnYarnLedgerOfDays(s, day(from), day(to), {QStringLiteral("0001")}, error);
        if (!rows) return out;
        // Here returns and shortfall come as plus figures and are subtracted, unlike the stored
        // month, where they are minus.
        for (const settlement::YarnDays& d : *rows) {
            QStringList f{d.po + ' ' + d.yarn};
            for (const data::Decimal& v : {d.carried, d.received, d.returned, d.shortfall, d.used, d.useLoss, d.writtenOff, d.samples,
                                           d.processed, d.balance})
                f << v.text(2);
            out << f.join('|');
            const data::Decimal left = d.carried + d.received - d.returned - d.shortfall - d.used - d.useLoss - d.writtenOff - d.samples
                - d.processed;
            // Recomputes the balance from the row's own parts, so each row has to add up in itself
            // besides matching the expected text.
            EXPECT_EQ(left.text(2), d.balance.text(2)) << from << " " << to << " " << d.yarn.toStdString();
        }
        return out;
    };
    // Loss within a month is the difference of two rounded running figures, not a rounding of the
    // days' own use. Up to 03/09 it is 3 % of 150.21 = 4.51, up to 03/20 it is 7.20, so the days
    // between take 2.69, although 3 % of their 89.94 alone would round to 2.70. Only so do the
    // parts add up to the month. May's opening works forward from the last stored month-end:
    // 210.00 - 60.00 - 1.80 = 148.20 for Y1.
    const struct {
        const char* what;
        const char* from;
        const char* to;
        QStringList rows;
    } cases[] = {
        {"the whole month",
         "2024/03/01",
         "2024/03/31",
         {"P1 Y1|0.00|500.00|20.00|3.50|240.15|7.20|4.15|5.00|10.00|210.00",
          "P1 Y2|0.00|0.00|0.00|0.00|160.10|0.00|0.00|0.00|0.00|-160.10"}},
        {"to 03/09: 250.35 x 60 % = 150.21 used, 3 % of it lost",
         "2024/03/01",
         "2024/03/09",
         {"P1 Y1|0.00|500.00|0.00|3.50|150.21|4.51|0.00|0.00|0.00|341.78", "P1 Y2|0.00|0.00|0.00|0.00|100.14|0.00|0.00|0.00|0.00|-100.14"}},
        {"03/10 to 03/20: the return, the samples' invoice, the rest of the month's use to then (240.15 - 150.21)",
         "2024/03/10",
         "2024/03/20",
         {"P1 Y1|341.78|0.00|20.00|0.00|89.94|2.69|0.00|5.00|0.00|224.15",
          "P1 Y2|-100.14|0.00|0.00|0.00|59.96|0.00|0.00|0.00|0.00|-160.10"}},
        {"days without a move carry the balance",
         "2024/03/26",
         "2024/03/30",
         {"P1 Y1|214.15|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|214.15",
          "P1 Y2|-160.10|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|-160.10"}},
        {"the last day takes the write-off and ends at the stored month-end",
         "2024/03/31",
         "2024/03/31",
         {"P1 Y1|214.15|0.00|0.00|0.00|0.00|0.00|4.15|0.00|0.00|210.00",
          "P1 Y2|-160.10|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|-160.10"}},
        {"April's first day starts from March's stored month-end",
         "2024/04/01",
         "2024/04/01",
         {"P1 Y1|210.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|210.00",
          "P1 Y2|-160.10|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|-160.10"}},
        {"April not settled yet: May's first day carries March's month-end on through April's 100 kg",
         "2024/05/01",
         "2024/05/01",
         {"P1 Y1|148.20|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|148.20",
          "P1 Y2|-200.10|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|-200.10"}},
        {"days across the month's end: the rest of March with its write-off, then April's first day",
         "2024/03/10",
         "2024/04/01",
         {"P1 Y1|341.78|0.00|20.00|0.00|89.94|2.69|4.15|5.00|10.00|210.00",
          "P1 Y2|-100.14|0.00|0.00|0.00|59.96|0.00|0.00|0.00|0.00|-160.10"}},
        {"more than a month: March from the 10th, April not settled yet with its 100 kg, May's first day",
         "2024/03/10",
         "2024/05/01",
         {"P1 Y1|341.78|0.00|20.00|0.00|149.94|4.49|4.15|5.00|10.00|148.20",
          "P1 Y2|-100.14|0.00|0.00|0.00|99.96|0.00|0.00|0.00|0.00|-200.10"}},
    };
    // An unset error is checked as well as the rows, so a call that returns the right figures but
    // leaves a message behind fails too.
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(ledger(c.from, c.to, &error), c.rows) << c.what << " " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << c.what << " " << error.toStdString();
    }

    // the whole month is the stored month, column by column (the stored loss is the use's and the
    // write-off's together, returns and shortfall stored as leaving)
    {
        // Turns the formed rows into the stored layout: the signs of returns and shortfall are
        // flipped, and the use's loss and the write-off are added, 7.20 + 4.15 = 11.35, because
        // the stored month has one loss column for both.
        db::DbSession s(gobjConnHolder->Connection());
        QString error;
        const auto month = settlement::fnYarnLedgerOfDays(s, day("2024/03/01"), day("2024/03/31"), {QStringLiteral("0001")}, &error);
        ASSERT_TRUE(month) << error.toStdString();
        QStringList formed;
        for (const settlement::YarnDays& d : *month)
            formed << QStringList{d.po, d.yarn, d.carried.text(2), d.received.text(2), (-d.returned).text(2), (-d.shortfall).text(2),
                                  d.used.text(2), (d.useLoss + d.writtenOff).text(2), d.samples.text(2), d.processed.text(2),
                                  d.balance.text(2)}
                          .join('|');
        QStringList stored;
        // The order by style and yarn has to match the order in which the formed rows come, since
        // the two lists are compared line by line.
        for (const QString& row : rows("SELECT PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, LOSS_KG, SAMPLE_KG, "
                                       "DONEOFF_KG, WOLMAL_KG FROM MK_MONTH_YARN WHERE YYYYMM = '2024/03' ORDER BY PO_NO, YARN_CODE")) {
            // Stored numbers read back without trailing zeros (500, 7.2), so each is parsed and
            // written with two decimals before comparing; the two code columns are only trimmed. A
            // value that does not parse becomes -1.00, which matches none of March's formed
            // figures and so shows as a difference.
            QStringList f = row.split('|');
            for (int i = 0; i < f.size(); ++i)
                f[i] = i < 2 ? f[i].trimmed() : data::Decimal::parse(f[i]).value_or(data::Decimal(-1)).text(2);
            stored << f.join('|');
        }
        EXPECT_EQ(formed, stored);
    }

    // days backwards are refused
    {
        // A period whose end lies before its start gives no rows and a message, not an empty but
        // successful ledger.
        QString error;
        EXPECT_EQ(ledger("2024/03/10", "2024/03/09", &error), QStringList());
        EXPECT_FALSE(error.isEmpty());
    }
}

// A settled month asked whole is the month as its run stored it: a receipt entered after the run
// shows in its days (formed) but not in the month until the month is run again.
TEST_F(FabricRun, ASettledMonthWholeIsItsStoredLedger)
{
    // The late receipt has to be entered after the run: only then do the stored month (500.00) and
    // its source rows (507.00) disagree, and the figures show which of the two a request was
    // answered from.
    yarnMoves();
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'P1', '0001', 0, 0, 'Y1', 0, 4.15)"));
    ASSERT_TRUE(yarnRun("2024/03"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG) "
                     "VALUES ('R1', '2024/03/02', 'Y1', 1, 'L9', '01', 'B1', 7.00)"));
    const auto day = [](const char* text) { return QDate::fromString(QLatin1String(text), QStringLiteral("yyyy/MM/dd")); };
    // Y1: received, the use's loss, the write-off, the balance
    const auto y1 = [&](const char* from, const char* to) {
        // Picks the row of Y1 and gives back an empty text if there is none. When the ledger was
        // refused the loop walks over an empty list, so the failure is reported once and nothing
        // is read from a missing result.
        db::DbSession s(gobjConnHolder->Connection());
        QString error;
        const auto rows = settlement::fnYarnLedgerOfDays(s, day(from), day(to), {QStringLiteral("0001")}, &error);
        EXPECT_TRUE(rows) << error.toStdString();
        for (const settlement::YarnDays& d : rows ? *rows : std::vector<settlement::YarnDays>())
            if (d.yarn == QLatin1String("Y1")) return QStringList{d.received.text(2), d.useLoss.text(2), d.writtenOff.text(2), d.balance.text(2)}.join('|');
        return QString();
    };
    // Leaving out the last day is enough to have the days formed from the movements: 507.00 -
    // 20.00 - 3.50 - 240.15 - 7.20 - 5.00 - 10.00 = 221.15, without the write-off that falls on
    // the 31st. A range that holds all of March and one more day still takes March as stored and
    // ends at 210.00.
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* y1;
    } cases[] = {
        {"the whole month: as stored, the loss split by the run's own consumption rows", "2024/03/01", "2024/03/31", "500.00|7.20|4.15|210.00"},
        {"its days: formed, with the late receipt", "2024/03/01", "2024/03/30", "507.00|7.20|0.00|221.15"},
        {"the month and a day after: the stored month, then April's day", "2024/03/01", "2024/04/01", "500.00|7.20|4.15|210.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(y1(c.from, c.to), QLatin1String(c.y1)) << c.what;
    ASSERT_TRUE(yarnRun("2024/03"));
    // After the rerun the 7 kg are in the stored month: received 507.00 and a balance of 210.00 +
    // 7.00 = 217.00.
    EXPECT_EQ(y1("2024/03/01", "2024/03/31"), QLatin1String("507.00|7.20|4.15|217.00")) << "run again, the month has it";
}

// 30,000 + 7.20 = 30,007.20 lost against 240.15 used is a ratio of 12,495.19 %. The run has to
// store a percentage that large and must not refuse it or cut it off.
TEST_F(FabricRun, AWriteOffFarAboveTheMonthsUseStillRuns)
{
    // residual yarn written off on a style that used little that month: the loss is many times the use
    yarnMoves();
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'P1', '0001', 0, 0, 'Y1', 0, 30000)"));
    ASSERT_TRUE(yarnRun("2024/03"));
    EXPECT_EQ(one("SELECT LOSS_KG, LOSS_RATIO FROM MK_MONTH_YARN WHERE YYYYMM = '2024/03' AND YARN_CODE = 'Y1'"), "30007.2|12495.19");
}

// Sets up rows the run owns beside rows it does not (another style, a sample billing, a note),
// then changes the sources and settles first one style and then the whole customer, to see which
// rows each scope replaces.
TEST_F(FabricRun, ARerunReplacesOnlyItsOwnRows)
{
    yarnMoves();
    // VAT_YN is N for P2, so its 4 kg x 2 = 8 dollars carry no VAT, while P1 in the same run is
    // taxed.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, VAT_YN) VALUES ('0001', 'P2', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE) VALUES ('P2', '0001', 1, 1, 10, 2)"));
    ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, "
                     "CHULHA_DATE, TOT_KG) VALUES ('2024/03', '01', 'Q1', 1, 'P2', '0001', 1, 1, 1, '2024/03/07', 4.00)"));
    ASSERT_TRUE(settle("2024/03"));
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK_US WHERE PO_NO = 'P2'"), "4|8|0") << "no VAT on P2";
    // The note holds an apostrophe on purpose: a rerun that carried it over by pasting it
    // unescaped into a statement would break on it.
    ASSERT_TRUE(exec("UPDATE MK_MONTH_YARN SET NOTE = 'it''s counted' WHERE YARN_CODE = 'Y1'"));
    // A row of kind S on P1's own round. The run rewrites kind M, and the dong step adds up all
    // kinds of a round.
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) "
                     "VALUES ('2024/03', 'P1', '0001', 1, 1, 'S', 2.00, 7.00, 0.70)"));
    // Two changes of the sources at once: P2 loses its only shipment, and P1's first lot grows by
    // 10 kg, which makes 410.25 shipped and 360 billed, 360 x 3.4550 = 1,243.80.
    ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_LOT WHERE PAPER_NO = 'Q1'"));
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET TOT_KG = 260.35 WHERE TOT_KG = 250.35"));

    ASSERT_TRUE(settle("2024/03", "P1")) << "a style's run";
    // P2's row no longer has a shipment behind it and still stays, because a run of one style must
    // not clean up after the others.
    EXPECT_EQ(one("SELECT ASK_KG FROM MK_MONTH_ASK_US WHERE PO_NO = 'P2'"), "4") << "another style stays";
    EXPECT_EQ(usRow("2024/03"), "410.25|360|3.46|1243.8|124.38");
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'S'"), "2|7") << "sample billing stays";
    EXPECT_EQ(one("SELECT NOTE FROM MK_MONTH_YARN WHERE YARN_CODE = 'Y1'"), "it's counted");
    // 360 kg from the round billing and 2 kg from the sample billing make 362 in the one dong row
    // of the round.
    EXPECT_EQ(one("SELECT ASK_KG FROM MK_MONTH_ASK WHERE PO_NO = 'P1'"), "362") << "the dong row sums every kind";

    ASSERT_TRUE(settle("2024/03")) << "the customer's run drops a style no longer shipped";
    // With no style named, the run's scope is the whole customer, so the row whose shipment is
    // gone goes with it, while Y1's note survives this second rerun as well.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK_US WHERE PO_NO = 'P2'"), "0");
    EXPECT_EQ(one("SELECT NOTE FROM MK_MONTH_YARN WHERE YARN_CODE = 'Y1'"), "it's counted");
}

// Each refusal is provoked by a cause of its own, and after each the ledgers are compared whole
// with the state saved before the first.
TEST_F(FabricRun, RefusalsLeaveEveryLedgerAsItWas)
{
    yarnMoves();
    ASSERT_TRUE(settle("2024/03"));
    ASSERT_TRUE(yarnRun("2024/03"));
    const QStringList before = everything();
    // Changes the source before the refusals. Without this a run that wrote in spite of its
    // refusal would write the same figures again, and the comparison would notice nothing.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET TOT_KG = 260.35 WHERE TOT_KG = 250.35"));

    // The small letter y closes the month just as a capital one does.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/03', '0001', 'y')"));
    EXPECT_FALSE(settle("2024/03")) << "a closed month";
    // The yarn-only run heeds the closing too, although it bills nothing.
    EXPECT_FALSE(yarnRun("2024/03"));
    EXPECT_EQ(everything(), before);
    ASSERT_TRUE(exec("DELETE FROM MK_MAGAM_JUNG"));

    // A rate of 0 counts as no rate. The dollar billing does not need one, so the first step
    // succeeds and has already rewritten its rows when the dong step refuses.
    ASSERT_TRUE(exec("UPDATE EX_RATE SET VND = 0 WHERE STD_DATE = '2024/03/31'"));
    EXPECT_FALSE(settle("2024/03")) << "no rate of the basis: the second step fails and takes the first with it";
    EXPECT_EQ(everything(), before);
    // VND is set back to a usable rate in all rows, so the empty VND_1 is the only cause left for
    // the refusal. It shows that the run does not fall back to another column.
    ASSERT_TRUE(exec("UPDATE TSL151 SET EX_RATE = 5"));
    ASSERT_TRUE(exec("UPDATE EX_RATE SET VND = 24765"));
    EXPECT_FALSE(settle("2024/03")) << "the basis names VND_1, which has no rate";
    EXPECT_EQ(everything(), before);
}

// Each source names a style of the month on its own; the navigation counts fewer than a run.
TEST_F(FabricRun, TheMonthStyleSet)
{
    // P1's shipments and unbilled item would bring P1 into every result, so they go first. What is
    // left of P1 (order, pattern, yarn terms) does not make it a style of the month.
    ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_LOT"));
    ASSERT_TRUE(exec("DELETE FROM MK_NO_ASK"));
    struct Case {
        const char* sql;
        bool navigation; // a style of the statement's navigation
        bool run = true; // a style a run visits
    };
    // Each row names PX through a single source, with days on both edges of March among them:
    // 03/01 and 03/31 count. The worksheet change carries a time of 23:59 on the last day and
    // still counts, but for the navigation only. February's unbilled item and the minus month-end
    // count because what was left open in the month before carries into this one.
    const Case cases[] = {
        {"INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R9', '2024/03/31', 'PX', '0001')", true},
        {"INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, C_PO_NO, C_COM_CODE, C_WS_SERL) VALUES ('B1', '2024/03/01', 'PX', '0001', 1)",
         true},
        {"INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, C_WS_SERL) VALUES ('B2', '2024/03/01', 'PX', '0001', 1)",
         true},
        {"INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, CHULHA_DATE, TOT_KG) "
         "VALUES ('2024/03', '01', 'Z1', 1, 'PX', '0001', '2024/03/09', 1)",
         true},
        {"INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('000009', '2024/03/09', 'PX', '0001')", true},
        {"INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/02', '0001', 'PX', 'Y1', -0.5)", true},
        {"INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, INS_DATE) "
         "VALUES ('PX', '0001', 1, 1, 1, '2024-03-31 23:59:00')",
         true, false},
        {"INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, NO_ASK_MONEY) "
         "VALUES ('2024/02/29', '2024/02', '0001', 'PX', 1, 1, 3, 9)",
         false},
        {"INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_KG) "
         "VALUES ('H9', '2024/03/03', 'PX', '0001', 1, 'Y1', 'L', '01', 'B', 1)",
         false},
        {"INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, LOSS_KG) "
         "VALUES ('2024/03', 'PX', '0001', 0, 0, 'Y1', 2)",
         false},
    };
    // The sources are a set of flags, so the same call answers for a run, for the navigation or
    // for a single source. The period is passed beside the month, since the two need not cover the
    // same days.
    const auto set = [&](unsigned sources) {
        db::DbSession s(gobjConnHolder->Connection());
        QString error;
        const auto out = settlement::fnMonthStyleSet(s, "2024/03", "0001", QDate(2024, 3, 1), QDate(2024, 3, 31), sources, &error);
        EXPECT_TRUE(out.has_value()) << error.toStdString();
        return out.value_or(QStringList()).join(",");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(exec(c.sql));
        EXPECT_EQ(set(settlement::kRunSources), c.run ? "PX" : "");
        EXPECT_EQ(set(settlement::kNavigationSources), c.navigation ? "PX" : "");
        // The third word of each INSERT is its table, which is emptied so that the next case's row
        // stands alone.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM %1").arg(QString(c.sql).section(' ', 2, 2))));
    }
    // outside the period, of another customer, or a balance of zero: not of the month
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R8', '2024/04/01', 'PX', '0001')"));
    // Three near misses that must all stay out: a receipt one day after the period, one inside the
    // period but of customer 0002, and a February balance of exactly 0.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R7', '2024/03/05', 'PY', '0002')"));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/02', '0001', 'PZ', 'Y1', 0)"));
    EXPECT_EQ(set(settlement::kRunSources), "");
}

// A customer's run finds the styles of its month in the rows it reads for its figures: the
// tables it only reads are each read once (on SQLite the statements run that name the table, on a
// server the server's own count of the table's scans in the run's transaction).
TEST_F(FabricRun, ARunReadsEachOfItsSourcesOnce)
{
    // The counted tables need rows of the month, or a run could pass without having real figures
    // to form from them.
    yarnMoves();
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, LOSS_KG) "
                     "VALUES ('2024/03', 'P1', '0001', 0, 0, 'Y1', 2)"));
    const char* const tables[] = {"MK_CHULHA_LOT", "MK_SMP_JUNG", "MK_HS_YARN_SUB"};
    const std::shared_ptr<db::Connection> c = gobjConnHolder->Connection();
    std::map<std::string, long> reads;
    db::DbSession s(c);
    // Both calls of a settlement are counted together, so a table read once by each of them would
    // show as 2 and fail.
    const auto run = [&] {
        EXPECT_TRUE(s.ExecuteSql("EXEC MAGAM_FAB_NEW '2024/03', '0001', '', 'TESTER'")) << s.ErrorText();
        EXPECT_TRUE(s.ExecuteSql("EXEC MAGAM_TRAN_DONG '2024/03', '0001', 'TESTER'")) << s.ErrorText();
    };
    // The server's view counts the scans of the current transaction only, so the run and both
    // readings have to share this one. It is rolled back at the end, as only the counts matter.
    ASSERT_TRUE(s.BeginTrans());
    if (c->isServer()) {
        // every table's scans so far in the transaction
        const auto scans = [&c] {
            // idx_scan is null for a table without an index, hence the COALESCE. Names are raised
            // to capitals to match the table list, and equal names from several schemas are added
            // together.
            std::vector<db::ResultSet> rs;
            c->server()->query("SELECT upper(relname), COALESCE(seq_scan, 0) + COALESCE(idx_scan, 0) FROM pg_stat_xact_user_tables", &rs);
            std::map<std::string, long> out;
            for (std::size_t i = 0; !rs.empty() && i < rs[0].rowCount(); ++i)
                out[rs[0].text(i, 0).toStdString()] += std::stol(rs[0].text(i, 1).toStdString());
            return out;
        };
        // The count is the difference of two readings, so scans made before the run in the same
        // transaction are left out. A table missing from a reading counts as 0.
        const std::map<std::string, long> before = scans();
        run();
        const std::map<std::string, long> after = scans();
        for (const char* t : tables) reads[t] = (after.count(t) ? after.at(t) : 0) - (before.count(t) ? before.at(t) : 0);
    } else {
        // SQLite keeps no count of scans, so each statement is looked at as it starts. The
        // callback has to be a plain function, and reaches the counters through the context
        // pointer.
        struct Watch {
            static int seen(unsigned, void* self, void* stmt, void* text)
            {
                const char* t = static_cast<const char*>(text);
                if (t && std::string_view(t).rfind("--", 0) == 0) return 0; // a trigger's step
                const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
                auto& counts = *static_cast<std::map<std::string, long>*>(self);
                // Only tables already in the map are counted. A statement adds one to each table
                // it names, however often it names it.
                for (auto& [table, n] : counts)
                    if (sql && QString::fromUtf8(sql).contains(QString::fromStdString(table), Qt::CaseInsensitive)) ++n;
                return 0;
            }
        };
        // The zero entries must exist before the trace is switched on, because the callback walks
        // the map's entries and adds none.
        for (const char* t : tables) reads[t] = 0;
        sqlite3_trace_v2(c->handle(), SQLITE_TRACE_STMT, &Watch::seen, &reads);
        run();
        // The trace is switched off before anything else runs on the connection: later statements
        // would be counted too, and the callback holds a pointer to a local map.
        sqlite3_trace_v2(c->handle(), 0, nullptr, nullptr);
    }
    s.RollbackTrans();
    for (const char* t : tables) EXPECT_EQ(reads[t], 1) << t;
}

// Each of a customer's two calls reads the month's rules (its closing, the customer's terms and
// rate basis, the VAT and the month-end rates) in one statement, and the dong call what it keeps of
// its rows (notes, orders, kilograms billed before) in one more: called for every customer of the
// month in turn, each statement is a round trip to a server.
TEST_F(FabricRun, EachCallReadsTheMonthsRulesInOneStatement)
{
    const std::shared_ptr<db::Connection> c = gobjConnHolder->Connection();
    db::DbSession s(c);
    // One settlement of one customer, two calls in the order the statement sends them; the
    // expected counts below are for exactly this pair.
    const auto run = [&] {
        EXPECT_TRUE(s.ExecuteSql("EXEC MAGAM_FAB_NEW '2024/03', '0001', '', 'TESTER'")) << s.ErrorText();
        EXPECT_TRUE(s.ExecuteSql("EXEC MAGAM_TRAN_DONG '2024/03', '0001', 'TESTER'")) << s.ErrorText();
    };
    // the statements run that name one of the tables of a group
    const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
        {"rules", {"MK_MAGAM_JUNG", "VAT_RATE", "TSL151", "(FROM|JOIN) \"?EX_RATE"}},
        {"the dong rows' side", {"MK_MONTH_ASK(?!_)"}},
    };
    // Writes are left out, so a deletion or insertion of the run's own rows does not count as a
    // read. A statement naming several tables of a group counts once. The patterns need care:
    // EX_RATE is also a column of TSL151 and MK_MONTH_ASK, so it counts only after FROM or JOIN,
    // and MK_MONTH_ASK must not match MK_MONTH_ASK_US, hence the lookahead.
    const auto inGroup = [](const QString& sql, const std::vector<const char*>& names) {
        if (sql.startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive) || sql.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive))
            return false;
        for (const char* n : names)
            if (sql.contains(QRegularExpression(QLatin1String(n), QRegularExpression::CaseInsensitiveOption))) return true;
        return false;
    };
    std::map<std::string, long> counted;
    ASSERT_TRUE(s.BeginTrans());
    if (c->isServer()) {
        // the executions of the session's prepared statements; a text sent without values is
        // not prepared and runs once
        const auto executions = [&] {
            std::vector<db::ResultSet> rs;
            // Each execution of a prepared statement uses either a generic or a custom plan, so
            // the two counters added up give the number of executions.
            c->server()->query("SELECT statement, generic_plans + custom_plans FROM pg_prepared_statements", &rs);
            std::map<std::string, long> out;
            for (std::size_t i = 0; !rs.empty() && i < rs[0].rowCount(); ++i)
                for (const auto& [group, names] : groups)
                    if (inGroup(rs[0].text(i, 0), names)) out[group] += std::stol(rs[0].text(i, 1).toStdString());
            return out;
        };
        // The session may have run the same statements before this case, so only the increase
        // between the two readings counts.
        const std::map<std::string, long> before = executions();
        run();
        const std::map<std::string, long> after = executions();
        for (const auto& [group, names] : groups)
            counted[group] = (after.count(group) ? after.at(group) : 0) - (before.count(group) ? before.at(group) : 0);
    } else {
        // each statement's text as it is run
        struct Watch {
            // The counting needs the groups and the map, which a plain callback cannot capture, so
            // the function object travels in the context pointer. It has to outlive the trace,
            // which is switched off right after the run.
            std::function<void(const QString&)> count;
            static int seen(unsigned, void* self, void* stmt, void* text)
            {
                const char* t = static_cast<const char*>(text);
                if (t && std::string_view(t).rfind("--", 0) == 0) return 0; // a trigger's step
                const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
                if (sql) static_cast<Watch*>(self)->count(QString::fromUtf8(sql));
                return 0;
            }
        } watch{[&](const QString& sql) {
            for (const auto& [group, names] : groups)
                if (inGroup(sql, names)) ++counted[group];
        }};
        sqlite3_trace_v2(c->handle(), SQLITE_TRACE_STMT, &Watch::seen, &watch);
        run();
        sqlite3_trace_v2(c->handle(), 0, nullptr, nullptr);
    }
    s.RollbackTrans();
    // Two calls with one read each make 2. A rule read by a statement of its own would raise this
    // to 3 or more.
    EXPECT_EQ(counted["rules"], 2) << "one read a call";
    EXPECT_EQ(counted["the dong rows' side"], 1);
}

// On a server a run's statements, repeated for every customer of the month, take the server's own
// plan choice (a generic plan from the sixth run) for the run's length, and the session's setting
// (every statement planned with its values) holds again after it, also after a refused run.
TEST_F(FabricRun, ARunTakesTheServersPlanChoiceForItsLength)
{
    const std::shared_ptr<db::Connection> c = gobjConnHolder->Connection();
    if (!c->isServer()) GTEST_SKIP() << "the server's plans";
    // Asks the run's own connection, since both the setting and the list of prepared statements
    // belong to a session; another connection would answer for itself. Anything but exactly one
    // row gives an empty text, which fails the comparison of the setting.
    const auto one = [&c](const std::string& sql) {
        std::vector<db::ResultSet> rs;
        c->server()->query(sql, &rs);
        return rs.empty() || rs[0].rowCount() != 1 ? QString() : rs[0].text(0, 0);
    };
    db::DbSession s(c);
    ASSERT_TRUE(s.BeginTrans());
    // Under its own choice the server plans the first five executions with their values and
    // considers a generic plan from the sixth. Eight rounds go past that point; with fewer than
    // six the count of generic plans below would stay at 0.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(s.ExecuteSql("EXEC MAGAM_FAB_NEW '2024/03', '0001', '', 'TESTER'")) << s.ErrorText();
        ASSERT_TRUE(s.ExecuteSql("EXEC MAGAM_TRAN_DONG '2024/03', '0001', 'TESTER'")) << s.ErrorText();
    }
    // This is read inside the open transaction, so the run itself has put the setting back; it
    // does not wait for a commit or a rollback to do it.
    EXPECT_EQ(one("SHOW plan_cache_mode"), "force_custom_plan");
    // the dong run's read of the month's dollar billing
    EXPECT_NE(one("SELECT COALESCE(SUM(generic_plans), 0) FROM pg_prepared_statements WHERE statement LIKE "
                  "'%FROM \"mk_month_ask_us\" AS \"a\" LEFT JOIN%'"),
              "0");
    s.RollbackTrans();
    // a refused run (the month closed) leaves the session's setting as it was
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/03', '0001', 'Y')"));
    // This call runs outside a transaction of the case, after the rollback, so the setting has to
    // be restored on the refusal's own path.
    EXPECT_FALSE(s.ExecuteSql("EXEC MAGAM_FAB_NEW '2024/03', '0001', '', 'TESTER'"));
    EXPECT_EQ(one("SHOW plan_cache_mode"), "force_custom_plan");
}

// A period across two calendar months (closing from the 5th: March is 2024/02/05-2024/03/04)
// counts the sample yarn of the invoices dated in it, from both invoice months, and no other;
// a style with nothing but such yarn is a style of the month.
TEST_F(FabricRun, SampleYarnOfAPeriodAcrossTwoMonths)
{
    // March now runs from 2024/02/05 to 2024/03/04, so its sample invoices are numbered under two
    // invoice months, and looking only under 2024/03 would miss those of February.
    ASSERT_TRUE(exec("UPDATE TSL151 SET MAGAM_FGU = '2', MAGAM_FD = 5"));
    // For P1 the first and last day inside the period (2 + 3 = 5 kg) stand between the days just
    // outside it (7 and 11 kg), so a bound off by one day changes the sum visibly. PS has nothing
    // but 1.5 kg of sample yarn inside the period, PT only some after it.
    const struct {
        const char* date;
        const char* po;
        const char* kg;
    } invoices[] = {{"2024/02/04", "P1", "7"}, {"2024/02/05", "P1", "2"}, {"2024/03/04", "P1", "3"}, {"2024/03/05", "P1", "11"},
                    {"2024/02/27", "PS", "1.5"}, {"2024/03/06", "PT", "4"}};
    int n = 0;
    for (const auto& i : invoices) {
        // The invoice month follows the invoice's date, and the running number keeps the papers S1
        // to S6 apart. Header and line must share month, book and paper, because that key is how a
        // line finds its date.
        const QString paper = QStringLiteral("S%1").arg(++n), month = QString(i.date).left(7);
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('%1', '01', '%2', '%3')")
                             .arg(month, paper, i.date)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) "
                                        "VALUES ('%1', '01', '%2', '%3', '0001', 'Y1', %4)")
                             .arg(month, paper, i.po, i.kg)));
    }
    // a line whose invoice header is missing has no date and counts nowhere (each line's invoice
    // is looked up by its key)
    ASSERT_TRUE(exec("INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) "
                     "VALUES ('2024/03', '01', 'S99', 'PU', '0001', 'Y1', 13)"));
    db::DbSession s(gobjConnHolder->Connection());
    QString error;
    // Only the sample source is asked for, so P1 cannot come in through its shipments. PT (too
    // late) and PU (no header) must be missing.
    const auto set = settlement::fnMonthStyleSet(s, "2024/03", "0001", QDate(2024, 2, 5), QDate(2024, 3, 4),
                                                 settlement::kSampleYarnShipped, &error);
    ASSERT_TRUE(set.has_value()) << error.toStdString();
    EXPECT_EQ(set->join(","), "P1,PS");
    ASSERT_TRUE(yarnRun("2024/03"));
    EXPECT_EQ(rows("SELECT PO_NO, SAMPLE_KG FROM MK_MONTH_SAMPLE WHERE YYYYMM = '2024/03' ORDER BY PO_NO").join(";"), "P1|5;PS|1.5");
    EXPECT_EQ(one("SELECT SAMPLE_KG FROM MK_MONTH_YARN WHERE YYYYMM = '2024/03' AND PO_NO = 'P1' AND YARN_CODE = 'Y1'"), "5");
}

// The months of many customers formed at once (as the closed-month check forms them) are each
// customer's own run: customers of other periods, one sharing a style number with another, one
// whose rows carry its code in other letters, one without terms or movements, and a blank code.
TEST_F(FabricRun, ManyCustomersFormedAtOnceAreEachOnesOwnRun)
{
    // Customer 0001 gets the full set of March movements, so that one of the customers formed
    // together has figures in all four ledgers.
    yarnMoves();
    // Customer 0002 uses the style number P1 as well, with another price, share and loss ratio:
    // rows matched by style alone would mix the two. Its lot of 02/20 falls in its March, the one
    // of 03/10 in its April, although both customers are formed in one call for one month.
    for (const char* sql : {
             "INSERT INTO TSL151 (CUST_CODE, EX_RATE, MAGAM_FGU, MAGAM_FD) VALUES ('0002', 4, '2', 5)",
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('0002', 'P1', 'S-2', 'N')",
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE, VND_PRICE) "
             "VALUES ('P1', '0002', 1, 1, 500, 2.1, 50000)",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
             "VALUES ('P1', '0002', 1, 1, 'Y1', 100)",
             "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0002', 1, 'Y1', 5)",
             // in 0002's period (2024/02/05-2024/03/04) and after it
             "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, "
             "TOT_KG) VALUES ('2024/02', '02', 'G1', 1, 'P1', '0002', 1, 1, 1, '2024/02/20', 80)",
             "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, "
             "TOT_KG) VALUES ('2024/03', '02', 'G2', 1, 'P1', '0002', 1, 1, 1, '2024/03/10', 33)",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R2', '2024/03/01', 'P1', '0002')",
             "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG) "
             "VALUES ('R2', '2024/03/01', 'Y1', 1, 'L1', '01', 'B1', 90)",
             // K1's rows carry its code in small letters; it has no closing terms
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('k1', 'PK', 'S-K', 'Y')",
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE, VND_PRICE) "
             "VALUES ('PK', 'k1', 1, 1, 100, 1.5, 30000)",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
             "VALUES ('PK', 'k1', 1, 1, 'Y3', 100)",
             "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, "
             "TOT_KG) VALUES ('2024/03', '03', 'K1', 1, 'PK', 'k1', 1, 1, 1, '2024/03/11', 21.5)",
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/02', 'k1', 'PK', 'Y3', 4)",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    // Turns a month into one text, with the four ledgers set apart by a slash, so a row that
    // landed in the wrong ledger also shows as a difference. A month that cannot be formed becomes
    // its message, so the refusals are compared as well.
    const auto text = [](const std::optional<settlement::FabricMonth>& f, const QString& error) {
        if (!f) return QStringLiteral("cannot: ") + error;
        QStringList out;
        for (const auto* rows : {&f->rounds, &f->consume, &f->yarn, &f->samples}) {
            for (const auto& [key, figures] : *rows) {
                QStringList v;
                for (const data::Decimal& d : figures) v << d.text();
                out << key + "=" + v.join(",");
            }
            out << "/";
        }
        return out.join(" ");
    };
    // The last code is 0001 with a blank behind it. What matters is that forming it in a batch
    // gives the same as forming it alone, whichever that is.
    const QStringList customers = {"0001", "0002", "K1", "0009", "", "0001 "};
    db::DbSession s(gobjConnHolder->Connection());
    for (const char* month : {"2024/03", "2024/04"}) {
        SCOPED_TRACE(month);
        // The answers come one for each code asked, in the order asked, also for codes that cannot
        // be formed; the comparison below goes by position.
        const std::vector<settlement::FormedMonth> together = settlement::fnComputeFabricMonths(s, month, customers);
        ASSERT_EQ(together.size(), std::size_t(customers.size()));
        for (qsizetype i = 0; i < customers.size(); ++i) {
            SCOPED_TRACE(customers[i].toStdString());
            QString error;
            const std::optional<settlement::FabricMonth> alone = settlement::fnComputeFabricMonth(s, month, customers[i], "", &error);
            EXPECT_EQ(text(together[std::size_t(i)].figures, together[std::size_t(i)].error), text(alone, error));
        }
        // Equal texts alone would also pass if both ways found nothing, so a few results are named
        // outright: 0002 has its round, K1 has the yarn row booked under k1, and the blank code
        // gives no figures.
        if (QLatin1String(month) == QLatin1String("2024/03")) {
            EXPECT_TRUE(together[1].figures && together[1].figures->rounds.count("P1|1|1")) << "0002 ships within its own period";
            EXPECT_TRUE(together[2].figures && together[2].figures->yarn.count("PK|Y3")) << "k1's rows are K1's";
            EXPECT_FALSE(together[4].figures) << "a blank code";
        }
    }
}

// The customer's closing, terms and basis, the month's VAT and the month-end rates are read in
// one statement a call: each call still takes each of them as its own reader gives it, where one
// is missing, names another customer or month, or is the one that refuses the run.
TEST_F(FabricRun, TheTwoCallsTakeEachRuleAsItsOwnReaderGivesIt)
{
    // The movements are booked once, outside the transactions of the cases, so each case starts
    // from the same ledger and changes only its rules.
    yarnMoves();
    // a note on the round's dong row, and the round's kilograms billed before beyond its order
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, NOTE) "
                     "VALUES ('2024/03', '0001', 'P1', 1, 1, 0, 'kept'), ('2024/02', '0001', 'P1', 1, 1, 900, NULL)"));
    // The round is ordered at 1,000 kg and has 900 billed in February. March's 350 bring it to
    // 1,250, past the order, which is flag 0. With terms from the 5th, March ends on 03/04, before
    // the first shipment of 03/05, so nothing shipped is added to the 900 and the flag is 1.
    const struct {
        const char* what;
        std::vector<const char*> setUp;
        bool runs;
        const char* gubun = "0"; // the round billed past its order
    } cases[] = {
        {"terms, basis VND, the VAT of January", {}, true},
        {"no terms: the calendar month at VND", {"DELETE FROM TSL151"}, true},
        {"terms from the 5th (2024/02/05-2024/03/04): the period bills less than it carried",
         {"UPDATE TSL151 SET MAGAM_FGU = '2', MAGAM_FD = 5"}, true, "1"},
        {"no VAT at all", {"DELETE FROM VAT_RATE"}, true},
        {"a VAT only from a later month", {"UPDATE VAT_RATE SET YYYYMM = '2024/04'"}, true},
        {"the latest VAT not after the month",
         {"INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/03', 0.08), ('2024/05', 0.2), ('2023/12', 0.05)"}, true},
        {"closed for another customer, and for another month",
         {"INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/03', '0002', 'Y'), ('2024/02', '0001', 'Y')"}, true},
        {"a closing row that does not close", {"INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/03', '0001', 'N')"},
         true},
        {"the month closed", {"INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/03', '0001', 'y')"}, false},
        {"a basis naming VND_2, which has a rate", {"UPDATE TSL151 SET EX_RATE = 6", "UPDATE EX_RATE SET VND_2 = 25010"}, true},
        {"a basis naming VND_2, which has none", {"UPDATE TSL151 SET EX_RATE = 6"}, false},
        {"no rate row on the month's last day", {"DELETE FROM EX_RATE WHERE STD_DATE = '2024/03/31'"}, false},
    };
    db::DbSession s(gobjConnHolder->Connection());
    // Shows the dong rows with flag and note, the two columns the plain billing figures leave out.
    // It is read before and after the calls.
    const QString base = QStringLiteral("SELECT PO_NO, WS_SERL, STEP, ASK_MONEY, ASK_TAX, EX_RATE, GUBUN, NOTE FROM MK_MONTH_ASK "
                                        "WHERE YYYYMM = '2024/03' ORDER BY PO_NO");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its rules inside a transaction that is rolled back at its end, so no
        // case inherits the terms, rates or closings of another.
        ASSERT_TRUE(s.BeginTrans());
        for (const char* sql : c.setUp) ASSERT_TRUE(s.ExecuteSql(sql)) << sql;
        // the figures as the separate readers form them, before the calls
        QString error;
        // Formed before the calls and expected to succeed in every case, also where the month is
        // closed or has no rate: forming the figures does not refuse, only the calls that write
        // do.
        const std::optional<settlement::FabricMonth> fabric = settlement::fnComputeFabricMonth(s, "2024/03", "0001", "", &error);
        ASSERT_TRUE(fabric) << error.toStdString();
        const QStringList before = rows(base);
        // The two calls are joined as in a settlement: the dong call is sent only if the fabric
        // call went through.
        const bool ran = s.ExecuteSql("EXEC MAGAM_FAB_NEW '2024/03', '0001', '', 'TESTER'")
            && s.ExecuteSql("EXEC MAGAM_TRAN_DONG '2024/03', '0001', 'TESTER'");
        EXPECT_EQ(ran, c.runs) << s.ErrorText().toStdString();
        if (ran) {
            // The stored round rows must equal the figures formed before the call, which ties the
            // call's one combined statement to the separate readers.
            const std::optional<settlement::LedgerRows> rounds = settlement::fnReadLedger(s, settlement::fnRoundLedger(), "2024/03", "0001", "", &error);
            ASSERT_TRUE(rounds) << error.toStdString();
            EXPECT_EQ(*rounds, fabric->rounds);
            // The dong side is formed only now, because it is converted from the dollar rows the
            // first call has stored.
            const auto dong = settlement::fnComputeDongBilling(s, "2024/03", "0001", false, &error);
            ASSERT_TRUE(dong) << error.toStdString();
            QStringList expected;
            for (const auto& [key, r] : *dong)
                expected << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|kept")
                                .arg(std::get<0>(key))
                                .arg(std::get<1>(key))
                                .arg(std::get<2>(key))
                                .arg(r.amount.text(), r.tax.text(), r.rate.text(0), QLatin1String(c.gubun));
            EXPECT_EQ(rows(base), expected) << "the flag against 900 kg billed before, the note kept";
        } else {
            // Read before the rollback: where only the dong call refuses, the dollar rows of the
            // first call are still there, but the dong rows must stand as they were seeded.
            EXPECT_EQ(rows(base), before);
        }
        s.RollbackTrans();
    }
}

// The ledger checks: a sound year has no finding; each planted fault is found by its check.
TEST_F(FabricRun, ChecksFindEachPlantedFault)
{
    // Runs every check and gives back kind and key of each finding. A check that cannot run fails
    // the case and does not pass as one without findings.
    const auto findings = [&] {
        db::DbSession s(gobjConnHolder->Connection());
        QStringList out;
        for (const app::AreaCheck& check : settlement::fnSettlementChecks()) {
            std::vector<app::CheckFinding> found;
            QString error;
            EXPECT_TRUE(check.run(s, &found, &error)) << check.name << ": " << error.toStdString();
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        }
        return out;
    };
    yarnMoves();
    ship("2024/04/10", 3, "100.00");
    ASSERT_TRUE(settle("2024/03"));
    ASSERT_TRUE(settle("2024/04"));
    {
        // March is closed and April stays open, because some checks look at closed months. From
        // here on March cannot be settled again.
        db::DbSession s(gobjConnHolder->Connection());
        QString error;
        ASSERT_TRUE(settlement::fnSaveMonthClosings(s, "2024/03", {{"0001", "N", true}}, "TESTER", &error)) << error.toStdString();
    }
    // The sound ledger must give no finding before anything is planted; otherwise a later finding
    // would prove nothing.
    ASSERT_EQ(findings(), QStringList());

    // A fault in March's sources is taken back by its own statement, since the closed month
    // refuses a run. A fault in April's stored rows is repaired by settling April again, which
    // rewrites them.
    struct Case {
        const char* plant;
        const char* undo; // none: April is settled again
        const char* found;
    };
    const Case cases[] = {
        {"UPDATE MK_CHULHA_LOT SET TOT_KG = 260.35 WHERE TOT_KG = 250.35", "UPDATE MK_CHULHA_LOT SET TOT_KG = 250.35 WHERE TOT_KG = 260.35",
         "closed month differs from a fresh run: 2024/03 0001 MK_MONTH_ASK_US P1|1|1"},
        {"UPDATE MK_YARN_IPHA SET YARN_KG = 501", "UPDATE MK_YARN_IPHA SET YARN_KG = 500",
         "closed month differs from a fresh run: 2024/03 0001 MK_MONTH_YARN P1|Y1"},
        {"UPDATE MK_MONTH_ASK SET EX_RATE = 24000, ASK_MONEY = 29022000 WHERE YYYYMM = '2024/04'",
         nullptr,
         "dong billing differs from its dollar billing converted: 2024/04 0001 P1 1 1"},
        {"DELETE FROM MK_MONTH_ASK WHERE YYYYMM = '2024/04'", nullptr,
         "dong billing differs from its dollar billing converted: 2024/04 0001 P1 1 1"},
        {"UPDATE MK_MONTH_YARN SET JUNWOL_KG = 200, WOLMAL_KG = 200 WHERE YYYYMM = '2024/04' AND YARN_CODE = 'Y1'",
         nullptr,
         "carried yarn differs from the last month-end: 2024/04 0001 P1 Y1"},
        {"DELETE FROM MK_MONTH_YARN WHERE YYYYMM = '2024/04' AND YARN_CODE = 'Y2'", nullptr,
         "carried yarn differs from the last month-end: 2024/04 0001 P1 Y2"},
        {"UPDATE MK_MONTH_YARN SET WOLMAL_KG = 215 WHERE YYYYMM = '2024/04' AND YARN_CODE = 'Y1'",
         nullptr,
         "yarn month-end differs from its movements: 2024/04 0001 P1 Y1"},
        {"UPDATE MK_MONTH_ASK_US SET ASK_TAX = 0 WHERE YYYYMM = '2024/04'", nullptr,
         "round billing differs from kilograms x price: 2024/04 0001 P1 1 1"},
        {"UPDATE MK_MONTH_ASK_US SET ASK_MONEY = ASK_MONEY + 5 WHERE YYYYMM = '2024/04'", nullptr,
         "round billing differs from kilograms x price: 2024/04 0001 P1 1 1"},
        {"UPDATE MK_MONTH_ASK_US SET ASK_UNIT_PRICE = 3.50 WHERE YYYYMM = '2024/04'", nullptr,
         "round billing differs from kilograms x price: 2024/04 0001 P1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        ASSERT_TRUE(exec(c.plant));
        // Only the named finding is asked for, because one fault can upset several checks at once.
        EXPECT_TRUE(findings().contains(c.found)) << findings().join("\n").toStdString();
        if (c.undo) ASSERT_TRUE(exec(c.undo));
        else ASSERT_TRUE(settle("2024/04"));
        // After the repair nothing may be left over, which also keeps one case's fault out of the
        // next one's findings.
        EXPECT_EQ(findings(), QStringList());
    }

    // the dong rows are held against the column the customer's basis names, not VND
    ASSERT_TRUE(exec("UPDATE TSL151 SET EX_RATE = 5"));
    ASSERT_TRUE(exec("UPDATE EX_RATE SET VND_1 = 25000"));
    // April was converted at VND's 24,765 while the basis now names VND_1 at 25,000, so the stored
    // rows no longer fit. Settling April again brings it in line; March is closed and cannot
    // follow.
    EXPECT_TRUE(findings().contains("dong billing differs from its dollar billing converted: 2024/04 0001 P1 1 1"));
    ASSERT_TRUE(settle("2024/04"));
    EXPECT_EQ(one("SELECT EX_RATE FROM MK_MONTH_ASK WHERE YYYYMM = '2024/04'"), "25000");
    EXPECT_TRUE(findings().contains("dong billing differs from its dollar billing converted: 2024/03 0001 P1 1 1"))
        << "the closed month keeps VND's rate";
}

// A closed month is history: what the screens may change after the close (an order round's
// quantity or price, a combination's shares) leaves it as it was; a movement booked into it or one of its
// stored rows altered behind the writers' back is found; a month reopened, settled again and
// closed again is sound.
TEST_F(FabricRun, AClosedMonthIsHeldAgainstItsClose)
{
    // Looks at the closed-month check alone or, with allChecks, at all of them. A case's planted
    // change is judged by the first, the state after its undo by the second.
    const auto closedMonthFindings = [&](bool allChecks = false) {
        db::DbSession s(gobjConnHolder->Connection());
        QStringList out;
        for (const app::AreaCheck& check : settlement::fnSettlementChecks()) {
            if (!allChecks && QLatin1String(check.name) != QLatin1String("closed-months")) continue;
            std::vector<app::CheckFinding> found;
            QString error;
            EXPECT_TRUE(check.run(s, &found, &error)) << check.name << ": " << error.toStdString();
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
            // run in parts (as on several connections), the same findings in the same order
            if (!check.runPart) continue;
            // A check that can be split is run again part by part into one list. Kind, key and
            // detail must come out as in the whole run and in the same order, so the parts, joined
            // by their number, have to follow the order of the whole.
            std::vector<app::CheckFinding> parted;
            for (int k = 0; k < check.parts; ++k)
                EXPECT_TRUE(check.runPart(s, k, &parted, &error)) << check.name << " part " << k << ": " << error.toStdString();
            QStringList whole, inParts;
            for (const app::CheckFinding& f : found) whole << f.kind + ": " + f.key + " " + f.detail;
            for (const app::CheckFinding& f : parted) inParts << f.kind + ": " + f.key + " " + f.detail;
            EXPECT_EQ(inParts, whole) << check.name;
        }
        return out;
    };
    // The middle field is the state the month stands in before the change (N when closing, Y when
    // reopening), the last one the state wanted.
    const auto closeMarch = [&](bool closed) {
        db::DbSession s(gobjConnHolder->Connection());
        QString error;
        ASSERT_TRUE(settlement::fnSaveMonthClosings(s, "2024/03", {{"0001", closed ? "N" : "Y", closed}}, "TESTER", &error))
            << error.toStdString();
    };
    // the order-quantity page's save of the round: 1,200 kg for the mill instead of the 1,000 ordered,
    // at the price given
    const auto saveRound = [&](const char* unitPrice, const char* vndPrice) {
        // The round is loaded first, and what was read goes back with the entry, as a page does
        // that saves over the state it showed. Without a fresh load each time, the second save
        // would still carry the state from before the first.
        db::DbSession s(gobjConnHolder->Connection());
        const orders::RoundCell cell{"0001", "P1", 1, 1, 1};
        orders::RoundDetail read;
        ASSERT_TRUE(orders::fnLoadRoundDetail(s, cell, read));
        orders::RoundEntry e;
        e.cell = cell;
        e.orderDate = "2024/02/01";
        e.unitPrice = unitPrice;
        e.vndPrice = vndPrice;
        e.status = "N";
        e.statDate = "2024/04/02";
        e.lines = {{"", "1200", "0", ""}};
        e.read = read.read;
        QString error;
        ASSERT_TRUE(orders::fnSaveRound(s, e, "TESTER", error)) << error.toStdString();
    };
    yarnMoves();
    ASSERT_TRUE(settle("2024/03"));
    closeMarch(true);
    ASSERT_EQ(closedMonthFindings(true), QStringList()) << "a clean month";

    // Two kinds of finding are told apart. The first names ledger and row: forming the month again
    // from its movements gives another figure. The second names only month and customer: the
    // stored rows are no longer those kept at the close.
    const QString moved = "closed month differs from a fresh run: 2024/03 0001 ";
    const QString altered = "closed month differs from what was stored at its close: 2024/03 0001";
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* undo; // none: the change stays (the ordinary work), or the month is settled again
        QStringList found;
    };
    // The first three changes are not taken back, so the later cases run with 1,200 kg, the new
    // prices and swapped shares, and must still report only their own fault. An altered ordered
    // quantity or billed price shows only against the close, while a deleted sample row shows in
    // both ways.
    const Case cases[] = {
        {"the round's quantity changed on the order-quantity page", [&] { saveRound("3.4550", "85000"); }, nullptr, {}},
        {"the round's price changed on the order-quantity page", [&] { saveRound("3.9000", "97000"); }, nullptr, {}},
        {"a combination's shares changed on the worksheet page",
         [&] { ASSERT_TRUE(exec("UPDATE MK_WS_PATTERN_SUB SET YARN_CODE_RATE = 100 - YARN_CODE_RATE")); }, nullptr, {}},
        {"a lot line booked into the month behind the writers' back",
         [&] {
             ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, "
                              "STEP, CHULHA_DATE, TOT_KG) VALUES ('2024/03', '01', 'X1', 1, 'P1', '0001', 1, 1, 1, '2024/03/28', 12)"));
         },
         "DELETE FROM MK_CHULHA_LOT WHERE PAPER_NO = 'X1'", {moved + "MK_MONTH_ASK_US P1|1|1"}},
        {"a yarn return line booked into the month behind the writers' back",
         [&] {
             // The line is added to P1's existing March slip, so it takes its style and customer
             // from the slip's header. It names Y2, so it moves that yarn's row alone.
             ASSERT_TRUE(exec("INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) "
                              "VALUES ('000001', '2024/03/10', 'Y2', 1, 'L2', 7.00)"));
         },
         "DELETE FROM MK_BANSONG_SUB WHERE YARN_CODE = 'Y2'", {moved + "MK_MONTH_YARN P1|Y2"}},
        {"another customer's run row in the month, that customer's month not closed",
         [&] { ASSERT_TRUE(exec("INSERT INTO MK_MONTH_SAMPLE (YYYYMM, COM_CODE, PO_NO, SAMPLE_KG) VALUES ('2024/03', '0002', 'P9', 3)")); },
         "DELETE FROM MK_MONTH_SAMPLE WHERE COM_CODE = '0002'", {}},
        {"a consumption row's ordered kilograms altered behind the writers' back",
         [&] { ASSERT_TRUE(exec("UPDATE MK_MONTH_CONSUME SET ORDER_AMT = ORDER_AMT + 1 WHERE YARN_CODE = 'Y1'")); },
         "UPDATE MK_MONTH_CONSUME SET ORDER_AMT = ORDER_AMT - 1 WHERE YARN_CODE = 'Y1'", {altered}},
        {"a round's billed price altered behind the writers' back",
         [&] { ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK_US SET ASK_UNIT_PRICE = 3.5")); }, "UPDATE MK_MONTH_ASK_US SET ASK_UNIT_PRICE = 3.46",
         {altered}},
        {"the sample use deleted behind the writers' back",
         [&] { ASSERT_TRUE(exec("DELETE FROM MK_MONTH_SAMPLE")); },
         "INSERT INTO MK_MONTH_SAMPLE (YYYYMM, COM_CODE, PO_NO, SAMPLE_KG) VALUES ('2024/03', '0001', 'P1', 5)",
         {altered, moved + "MK_MONTH_SAMPLE P1"}},
        {"a late shipment: the month reopened, settled again and closed again",
         [&] {
             ASSERT_TRUE(exec("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, "
                              "STEP, CHULHA_DATE, TOT_KG) VALUES ('2024/03', '01', 'X2', 1, 'P1', '0001', 1, 1, 1, '2024/03/29', 8)"));
             // The order is forced: a closed month refuses to be settled, and closing must come
             // last so that the rows kept at the close are the new ones, with the 8 kg of the late
             // lot in them.
             closeMarch(false);
             ASSERT_TRUE(settle("2024/03"));
             closeMarch(true);
         },
         nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The finding is read while the change stands, then it is taken back where there is an
        // undo, and after that all checks together must be silent, also for the ordinary changes
        // that stay.
        c.change();
        EXPECT_EQ(closedMonthFindings(), c.found);
        if (c.undo) { ASSERT_TRUE(exec(c.undo)); }
        EXPECT_EQ(closedMonthFindings(true), QStringList());
    }
}

} // namespace
