// The subcontract settlement of a knitter's month: the fabric it delivered billed at the
// worksheet's price, the yarn it holds carried from month to month, and what a rerun keeps.
#include "settlement/settlement_fixture.h"
#include "settlement/runs/subcon_run.h"

namespace {

using namespace settlementtest;

// Seeds one knitter, 0101, with one worksheet of one PO, so each expected figure can be worked out
// by hand from the rows in SetUp. The tests run the settlement procedures through run(), then read
// the stored billing and yarn rows back as text joined by "|". The clock and scripted dialogs come
// from SettlementTest; the month to settle is always passed explicitly.
class SubconRun : public SettlementTest {
public:
    void SetUp() override
    {
        // The rows depend on each other: the pattern splits the fabric 60/40 between Y1 and Y2,
        // but only Y1 has a loss rate and shipments. Y2 therefore covers yarn that is used without
        // having been sent. The only VAT rate is January's, so a March run has to find its rate in
        // an earlier month. A statement that fails ends SetUp, and the test body is not run.
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'A', 'Y', 'Y')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', 'K', 'N', 'Y')",
                 "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/01', 0.1)",
                 "INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL, UNIT_PRICE) VALUES ('P1', '0101', '0001', 1, 12500)",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                 "VALUES ('P1', '0001', 1, 1, 'Y1', 60)",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                 "VALUES ('P1', '0001', 1, 1, 'Y2', 40)",
                 "INSERT INTO MK_YARN_SUB (PO_NO, COM_CODE, WS_SERL, SUB_COM, YARN_CODE, LOSS_SUBCON) VALUES ('P1', '0001', 1, '0101', 'Y1', 2)",
                 // 300.00 kg of Y1 sent to the knitter, 20.00 back
                 "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) "
                 "VALUES ('M1', '2024/03/04', 'P1', '0001', 1, '0101', 0)",
                 "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) "
                 "VALUES ('M1', '2024/03/04', 'Y1', 'L1', '01', 'B1', 10, 300.00, 'O')",
                 "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) "
                 "VALUES ('M2', '2024/03/20', 'P1', '0001', 1, '0101', 0)",
                 "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) "
                 "VALUES ('M2', '2024/03/20', 'Y1', 'L1', '01', 'B1', -1, -20.00, 'I')",
                 // 200.50 + 49.50 kg of fabric delivered
                 "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_KG) "
                 "VALUES ('2024/03/10', '0001', 'P1', 1, 1, '0101', 'D1', 'LOT1', 200.50)",
                 "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_KG) "
                 "VALUES ('2024/03/25', '0001', 'P1', 1, 1, '0101', 'D2', 'LOT2', 49.50)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }
    // Runs one settlement procedure for knitter 0101 in a session of its own on the shared
    // connection. The last argument is the user, which the billing row keeps in INS_SCODE. The
    // result is false when the statement fails, so callers assert on it.
    bool run(const char* proc, const char* month = "2024/03")
    {
        db::DbSession s(gobjConnHolder->Connection());
        return s.ExecuteSql(QStringLiteral(" EXEC %1 '%2', \r\n '', \r\n '', \r\n '0101', \r\n '관리자' \r\n").arg(QLatin1String(proc), month));
    }
    // Gives carried|received net|used|loss|written off|stock for one yarn and month. The query
    // filters on neither PO nor knitter and takes the first row, which is enough only while the
    // fixture has one of each. A write-off that was never entered reads as an empty field, not as
    // 0.
    QString yarn(const char* month, const char* code)
    {
        return one(QStringLiteral("SELECT JUNWOL_KG, IPGO_KG, USE_KG, LOSS_KG, DONEOFF_KG, JAEGO_KG FROM MK_SUBCON_YARN WHERE YYYYMM = '%1' "
                                  "AND YARN_CODE = '%2'")
                       .arg(month, code));
    }
};

TEST_F(SubconRun, TheDeliveredFabricIsBilledAndTheYarnAtTheKnitterKept)
{
    // This run alone must fill both the billing and the yarn rows, since both are checked before
    // anything else is run.
    ASSERT_TRUE(run("MAGAM_SUB_MAIN"));
    // 200.50 + 49.50 = 250 kg; 250 x 12500 = 3125000, and 10 % of that is 312500. The run's own
    // row has an empty PAPER_NO.
    EXPECT_EQ(one("SELECT ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX, PAPER_NO, INS_SCODE FROM MK_SUBCON_ASK"), "250|12500|3125000|312500||관리자");
    // Y1: 300.00 sent - 20.00 back; used 250.00 x 60 % = 150.00, loss 2 % = 3.00
    EXPECT_EQ(yarn("2024/03", "Y1"), "0|280|150|3||127");
    // Y2 takes 40 % of 250 kg = 100, with no loss rate and nothing sent, so the stock goes below
    // zero and is stored that way instead of being cut off at 0.
    EXPECT_EQ(yarn("2024/03", "Y2"), "0|0|100|0||-100");

    // Both typed fields are set before the rerun, to show that the recalculation keeps the note
    // and takes the write-off into the stock: 280 - 150 - 3 - 7 = 120.
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_YARN SET NOTE = 'counted', DONEOFF_KG = 7 WHERE YARN_CODE = 'Y1'"));
    ASSERT_TRUE(run("MAGAM_SUB_MAIN_1"));
    EXPECT_EQ(yarn("2024/03", "Y1"), "0|280|150|3|7|120") << "a typed write-off stays and counts";
    EXPECT_EQ(one("SELECT NOTE FROM MK_SUBCON_YARN WHERE YARN_CODE = 'Y1'"), "counted");
    ASSERT_TRUE(run("MAGAM_SUB_MAIN_1", "2024/04"));
    EXPECT_EQ(yarn("2024/04", "Y1"), "120|0|0|0||120") << "April carries March's stock";
}

TEST_F(SubconRun, ARerunLeavesConfirmedAndSampleBillingRows)
{
    ASSERT_TRUE(run("MAGAM_SUB_MAIN"));
    // The amount is set apart from the computed 3125000, so an overwrite by the rerun would show.
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET CONFIRM_YN = 'Y', ASK_MONEY = 3000000"));
    // This row shares its month, knitter and worksheet with the run's row and differs by its
    // PAPER_NO. It is not confirmed, so its survival can't be put down to confirmation.
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, ASK_MONEY, MAKE_GUBN) "
                     "VALUES ('2024/03', '0101', 'P1', '0001', 1, 'S0001', 5, 60000, 'N')"));
    // Changes the delivered total to 261 kg, so the next run has a different amount to bill and an
    // unchanged row proves it was left alone.
    ASSERT_TRUE(exec("UPDATE MK_PROD_IPHA SET TOT_KG = 60.50 WHERE PROD_PAPER_NO = 'D2'"));
    ASSERT_TRUE(run("MAGAM_SUB_MAIN"));
    EXPECT_EQ(rows("SELECT PAPER_NO, ASK_MONEY, CONFIRM_YN FROM MK_SUBCON_ASK ORDER BY PAPER_NO"),
              QStringList({"|3000000|Y", "S0001|60000|N"}));
    // With the confirmation lifted, the same run recalculates the row: 200.50 + 60.50 = 261 kg, x
    // 12500 = 3262500.
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET CONFIRM_YN = 'N'"));
    ASSERT_TRUE(run("MAGAM_SUB_MAIN"));
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY FROM MK_SUBCON_ASK WHERE PAPER_NO = ''"), "261|3262500");
}

// The yarn listing of the statement splits what the run netted: the returns are the period's lines
// back from the knitter, so carried + received + returned - used - loss - samples - written off is
// the stored stock; a customer given narrows it.
TEST_F(SubconRun, TheYarnListingShowsWhatTheRunStored)
{
    ASSERT_TRUE(run("MAGAM_SUB_MAIN"));
    ASSERT_TRUE(run("MAGAM_SUB_MAIN_1"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y1', 'COTTON 30/1')"));
    // The quote in the note checks that the listing returns such text unchanged.
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_YARN SET NOTE = 'O''Hara' WHERE YARN_CODE = 'Y1'"));
    struct Case {
        const char* customer;
        QStringList rows;
    };
    // The figures net to the stored stock: Y1 0 + 300 - 20 - 150 - 3 = 127, Y2 0 - 100 = -100.
    const QStringList both{"0001|P1|Y2||0.00|0.00|0.00|100.00|0.00|0.00|0.00||0.00",
                           "0001|P1|Y1|COTTON 30/1|0.00|300.00|-20.00|150.00|3.00|2.00|0.00|O'Hara|0.00"};
    // An empty customer means no filter, and a customer without rows gives an empty listing, not
    // an error.
    const Case cases[] = {{"", both}, {"0001", both}, {"0002", {}}};
    for (const Case& c : cases) {
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0713_2 '2024/03', \r\n '0101', '%1', 'P1' \r\n").arg(c.customer)))
            << s.ErrorText().toStdString();
        QStringList got;
        for (; !s.EOF(); s.MoveNext()) {
            EXPECT_EQ(s.FieldCount(), 13);
            QStringList r;
            for (int k = 0; k < s.FieldCount(); ++k) r << s.GData(k);
            got << r.join("|");
        }
        QStringList want = c.rows;
        // Both sides are sorted, so the test doesn't fix the order in which the procedure returns
        // its rows.
        got.sort();
        want.sort();
        EXPECT_EQ(got, want) << c.customer;
    }
}

// The yarn a knitter holds on any day: the month rule up to the day, so that a settled month's
// last day gives the stock the run stored, and a day inside a month its flows so far.
TEST_F(SubconRun, TheYarnAtTheKnitterOnADayFollowsTheMonthRule)
{
    ASSERT_TRUE(run("MAGAM_SUB_MAIN_1"));
    // The order matters: the first run creates the row to update, the second takes the 7 kg into
    // March's stock, and only then can April carry 120 instead of 127.
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_YARN SET DONEOFF_KG = 7 WHERE YARN_CODE = 'Y1'"));
    ASSERT_TRUE(run("MAGAM_SUB_MAIN_1"));
    ASSERT_TRUE(run("MAGAM_SUB_MAIN_1", "2024/04"));
    // Flattens the stock on a day to one line per yarn. A failed query is reported through EXPECT
    // and then yields an empty list, so the comparison still runs.
    const auto held = [](const char* day, const char* subcon) {
        db::DbSession s(gobjConnHolder->Connection());
        QString error;
        const auto got = settlement::fnSubconYarnOn(s, QString::fromLatin1(day), QString::fromLatin1(subcon), &error);
        EXPECT_TRUE(got) << error.toStdString();
        QStringList out;
        for (const settlement::SubconYarnStock& r : got.value_or(std::vector<settlement::SubconYarnStock>{}))
            out << QStringList{r.subcon, r.po, r.customer, r.yarn, r.shipped.text(), r.used.text(), r.loss.text(),
                               r.writtenOff.text(), r.left.text()}
                       .join('|');
        return out;
    };
    struct Case {
        const char *day, *subcon;
        QStringList rows; // knitter|PO|customer|yarn|shipped|used|loss|written off|left
    };
    // The first case lies a day before the first shipment, so there are no rows yet. Mid-March
    // leaves out the return of the 20th and the delivery of the 25th: 300 - 120.30 - 2.41 =
    // 177.29, the loss being 2 % of 120.30 rounded from 2.406. The April case repeats March's
    // figures because shipped, used and loss add up from the start, while the stored April row
    // shows them as carried stock.
    const Case cases[] = {
        {"2024/03/03", "", {}},
        // 300 sent; 200.50 kg of fabric: Y1 120.30 used, 2.41 lost; Y2 80.20 used; no write-off yet
        {"2024/03/15", "0101", {"0101|P1|0001|Y1|300|120.3|2.41|0|177.29", "0101|P1|0001|Y2|0|80.2|0|0|-80.2"}},
        // the month's end: the stock the run stored, with its write-off
        {"2024/03/31", "", {"0101|P1|0001|Y1|280|150|3|7|120", "0101|P1|0001|Y2|0|100|0|0|-100"}},
        {"2024/04/30", "0101", {"0101|P1|0001|Y1|280|150|3|7|120", "0101|P1|0001|Y2|0|100|0|0|-100"}},
        {"2024/03/31", "0999", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(held(c.day, c.subcon), c.rows) << c.day << " " << c.subcon;
    // a settled month's end equals what the run stored
    for (const char* yarn : {"Y1", "Y2"})
        for (const char* month : {"2024/03", "2024/04"}) {
            const QString stored = one(QStringLiteral("SELECT JAEGO_KG FROM MK_SUBCON_YARN WHERE YYYYMM = '%1' AND YARN_CODE = '%2'").arg(month, yarn));
            const QStringList day = held(month == QLatin1String("2024/03") ? "2024/03/31" : "2024/04/30", "0101");
            bool found = false;
            // Field 3 is the yarn and field 8 the stock left. The two are compared as numbers, so
            // a different count of decimals doesn't matter. A yarn absent from the list leaves
            // found false and fails as well.
            for (const QString& r : day)
                if (r.section('|', 3, 3) == QLatin1String(yarn)) found = (r.section('|', 8, 8).toDouble() == stored.toDouble());
            EXPECT_TRUE(found) << month << " " << yarn << " stored " << stored.toStdString();
        }
}

} // namespace
