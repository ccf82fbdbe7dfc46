// The need and issue progress of a day order: the allocation change log its need reads, the
// combination grid (before + on the day = to date, need as of the date, over-issue), the yarn
// grid's columns, and the round status as of a date.
#include <QElapsedTimer>

#include <iostream>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "yarn/issues/issue_lists.h"
#include "yarn/issues/issue_need.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Runs the statements that the issue need functions build and compares the rows they return as
// plain text. IssueNeedTest seeds one style with two yarns, two rounds and dated allocations,
// issues, returns and production, and its tests read that seed as of different dates, some after
// changing it. Expected figures in several tests come from the same rows, so an edit to one seed
// row can move more than one of them. DemoIssue runs the grids on the demo data, where relations
// between figures are checked instead of fixed values.
const char* const kNeedPo = "2612000001";

// The rows of a grid's statement, numbers from `firstNumber` on to two decimals.
QStringList gridRows(db::DbSession& s, const QString& sql, int firstNumber)
{
    QStringList out;
    // A non-fatal EXPECT, because gtest's ASSERT macros cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText() << "\n" << sql;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        // Two decimals make 106 and 106.0000 read alike. Text that is no number turns into 0.00
        // here, so a firstNumber set too low hides a name column behind a zero instead of failing.
        for (int i = 0; i < s.FieldCount(); ++i) f << (i >= firstNumber ? QString::number(s.GData(i).toDouble(), 'f', 2) : s.GData(i));
        out << f.join('|');
    }
    s.MClose();
    return out;
}

// The seed spans the first days of December 2026, so a grid as of the 5th has issues before the
// day, on it and after it to tell apart.
class IssueNeedTest : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        // The order of the statements matters: the UPDATE to 120 kg needs the 100 kg row already
        // there, and its own time on the 6th makes the allocation differ between the 5th and the
        // 6th. MK_WS_CHANGE_SUB is not written here; its rows follow from the inserts and the
        // update of MK_WS_STYLE_SUB.
        const QStringList fixture = {
            "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', N'한솔')",
            "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO) VALUES ('2612000001', '0101', 'ST-1')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2612000001', '0101', 1, 'JERSEY')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('2612000001', '0101', 1, 1, 'BLACK')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'A COTTON'), ('10002', 'B SPAN')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('2612000001', '0101', 1, 1, '10001', 60), ('2612000001', '0101', 1, 1, '10002', 40)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_MAKE) VALUES "
            "('2612000001', '0101', 1, '10001', 10), ('2612000001', '0101', 1, '10002', 0)",
            "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('2612000001', '0101', '10001'), ('2612000001', '0101', '10002')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, STATUS) VALUES ('2612000001', '0101', 1, 1, 'N'), "
            "('2612000001', '0101', 1, 2, 'N')",
            // Round 2 is cancelled from the 4th to the 6th.
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('2612000001', '0101', 1, 2, 1, '2026/12/01', 'N'), ('2612000001', '0101', 1, 2, 1, '2026/12/04', 'C'), "
            "('2612000001', '0101', 1, 2, 1, '2026/12/06', 'N')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG, INS_DATE) VALUES "
            "('2612000001', '0101', 1, 1, 1, NULL, 100, '2026-12-01 09:00:00.000')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG, INS_DATE) VALUES "
            "('2612000001', '0101', 1, 1, 1, '0500', 50, '2026-12-01 09:00:00.000')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG, INS_DATE) VALUES "
            "('2612000001', '0101', 1, 1, 2, '0001', 30, '2026-12-02 09:00:00.000')",
            "UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = 120, UP_DATE = '2026-12-06 10:00:00.000' WHERE STEP = 1 AND SUBCON_COM IS NULL",
            // Two shifts of one order on the 5th, and the 6th's order stored with dashes.
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
            "BODY_GUBUN) VALUES ('2026/12/05', 'M01', 'D', '1', '0101', '2612000001', 1, 1, '', ''), "
            "('2026/12/05', 'M01', 'N', '1', '0101', '2612000001', 1, 1, '', ''), "
            "('2026-12-06', 'M01', 'D', '1', '0101', '2612000001', 1, 1, '', '')",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('1204000001', '2026/12/04', '2612000001', '0101', '1', 1, 'M01'), "
            "('1205000001', '2026/12/05', '2612000001', '0101', '1', 1, 'M01'), "
            "('1206000001', '2026/12/06', '2612000001', '0101', '1', 1, 'M01')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, WEIGHT) "
            "VALUES ('1204000001', '2026/12/04', '2612000001', '0101', 'M01', '10001', 'L1', '01', 'A-01', 40), "
            "('1205000001', '2026/12/05', '2612000001', '0101', 'M01', '10001', 'L1', '01', 'A-01', 30), "
            "('1205000001', '2026/12/05', '2612000001', '0101', 'M01', '10002', 'L2', '01', 'A-01', 20), "
            "('1206000001', '2026/12/06', '2612000001', '0101', 'M01', '10001', 'L1', '01', 'A-01', 80)",
            "INSERT INTO MK_FAC_CHK (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_KG, CHK_DATE) VALUES "
            "('2612000001', '0101', 1, 1, '10001', 5, '2026/12/03')",
            // Production and floor returns, as their own writers keep them.
            "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, WEIGHT, REAL_KG) "
            "VALUES ('M01261205D01', '2026/12/05', 'M01', 1, 'D', 50, 48)",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO) VALUES "
            "('J1', '2026/12/05', '0101', '2612000001', 1, 1)",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YARN_CODE, YARN_KG) VALUES "
            "('20261205001-0001', 'J1', '2026/12/05', '10001', 5)",
        };
        // A failed statement ends SetUp, and gtest then skips the test body, so no test runs on
        // half a seed.
        for (const QString& sql : fixture) ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql;
    }
    // The fields are filled by position. The worksheet serial is the fifth and the combination
    // number the sixth; both are "1" here, so swapping them would go unnoticed in this fixture.
    static yarn::IssueOrder order() { return {"M01", "ST-1", "0101", kNeedPo, "1", "1", "", ""}; }
    QStringList grid(const QString& sql, int firstNumber) { return gridRows(*session, sql, firstNumber); }
};

TEST_F(IssueNeedTest, AllocationChangesAreLoggedWithTheirTimeAndKnitter)
{
    // The log keeps differences, not totals: raising 100 to 120 adds a row of 20 dated the 6th.
    // The two rows of the 1st share their time and step, so DIFF_YARN settles their order, 50
    // before 100 as numbers.
    EXPECT_EQ(rows("SELECT STEP, ISNULL(SUBCON_COM, '-'), DIFF_YARN, CHANGE_DATE FROM MK_WS_CHANGE_SUB ORDER BY INS_DATE, STEP, DIFF_YARN"),
              (QStringList{"1|0500|50|2026/12/01", "1|-|100|2026/12/01", "2|0001|30|2026/12/02", "1|-|20|2026/12/06"}));
    // Moving an allocation to another knitter has to log two rows, 50 off the old one and 50 onto
    // the new, or a sum per knitter would keep the yarn in the wrong place.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE_SUB SET SUBCON_COM = '0001', UP_DATE = '2026-12-07 08:00:00.000' WHERE SUBCON_COM = '0500'"));
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE_SUB SET CUT_CNT = 3 WHERE STEP = 2")) << "no row for other columns";
    // A deleted allocation is logged as its whole amount taken back, here -30, so the sum of the
    // differences falls to zero.
    ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE_SUB WHERE STEP = 2"));
    // The time limit leaves out the four rows of the seed. Sorting by DIFF_YARN within one moment
    // puts -50 before 50. With three rows expected, one logged for the CUT_CNT update would show
    // up as a fourth.
    EXPECT_EQ(rows("SELECT STEP, ISNULL(SUBCON_COM, '-'), DIFF_YARN FROM MK_WS_CHANGE_SUB WHERE INS_DATE > '2026-12-06 23' "
                   "ORDER BY INS_DATE, DIFF_YARN"),
              (QStringList{"1|0500|-50", "1|0001|50", "2|0001|-30"}));
}

// On the 5th round 2 is cancelled: need 100 x 1.06 = 106, issued 40 before and 30 + 20 on the day,
// 90 to date, 90 - 106 = -16. On the 6th it counts again: (120 + 30) x 1.06 = 159, 90 before and
// 80 on the day, 170 to date, 11 over. The 5 kg returned on the 5th is not taken off in this grid,
// unlike in the yarn grid. The 7th has no day order and gives no row at all.
TEST_F(IssueNeedTest, CombinationGridAsOfTheIssueDate)
{
    struct Case {
        QString date;
        QStringList rows;
    };
    // Need: 100 kg in the mill in round 1 (120 from the 6th), 30 in round 2 save while it is cancelled,
    // never the subcontractor's 50; times 0.6 x 1.1 + 0.4 = 1.06.
    const std::vector<Case> cases = {
        {"2026/12/05", {"한솔[ST-1]JERSEY|BLACK|106.00|40.00|50.00|90.00|-16.00"}},
        {"2026/12/06", {"한솔[ST-1]JERSEY|BLACK|159.00|90.00|80.00|170.00|11.00"}}, // dashed order date; over-issued
        {"2026/12/07", {}},
    };
    // The first two columns are names; figures start at column 2.
    for (const Case& c : cases) EXPECT_EQ(grid(yarn::fnIssueComboSql(order(), c.date), 2), c.rows) << c.date;

    yarn::IssueOrder notWhole = order();
    // A combination number that is not whole yields an empty statement instead of one that would
    // match nothing, so a caller can tell the refusal from an order without rows.
    notWhole.nameNo = "1.5";
    EXPECT_TRUE(yarn::fnIssueComboSql(notWhole, "2026/12/05").isEmpty());
}

// For 10002: need 100 x 0.4 = 40, issued 20, produced 50 x 0.4 = 20, floor 20 - 48 x 0.4 = 0.80,
// issued on the day 20, over-issue 20 - 40 = -20. The produced column goes by the roll's WEIGHT of
// 50, the floor stock by its REAL_KG of 48. The day's issue is net of that day's return: 30 - 5 =
// 25 for 10001.
TEST_F(IssueNeedTest, YarnGridColumns)
{
    // 10001: need 66; issued 70 less 5 returned; produced 50 x 0.66; floor 65 - 48 x 0.66 - 5 checked.
    EXPECT_EQ(grid(yarn::fnIssueYarnSql(*session, order(), "2026/12/05"), 1),
              (QStringList{"A COTTON|60.00|66.00|65.00|33.00|28.32|25.00|-1.00", "B SPAN|40.00|40.00|20.00|20.00|0.80|20.00|-20.00"}));
    // A yarn the style does not list needs nothing and shows its whole net issue.
    ASSERT_TRUE(exec("DELETE FROM MK_SYARN WHERE YARN_CODE = '10002'"));
    // The pattern still gives this yarn its 40 percent, so production and floor stock stay as they
    // were; the need alone drops to zero, which turns the last column from -20 to 20 - 0 = 20.
    // Taking the row with value(1) makes a missing row a failed comparison instead of an index out
    // of range.
    EXPECT_EQ(grid(yarn::fnIssueYarnSql(*session, order(), "2026/12/05"), 1).value(1), "B SPAN|40.00|0.00|20.00|20.00|0.80|20.00|20.00");
}

// The production's table is left out of the yarn grid only where it is known to be absent: a check
// that cannot run reads it, so that a failure is told rather than the production shown as none.
TEST_F(IssueNeedTest, ProductionLeftOutOnlyWhereItsTableIsKnownAbsent)
{
    // Left without a connection on purpose, so that the table check itself fails.
    db::DbSession unconnected;
    const struct {
        const char* what;
        db::DbSession* db;
        QString table;
        bool exists;
    } cases[] = {
        {"a table of the schema", session.get(), "MK_DAYMAKE", true},
        {"a table the database lacks", session.get(), "MK_NO_SUCH_TABLE", false},
        {"a check that cannot run", &unconnected, "MK_DAYMAKE", true},
    };
    // A true result therefore has two meanings, the table is there or nobody could ask; false is
    // kept for a database that answered and lacks it.
    for (const auto& c : cases) EXPECT_EQ(yarn::fnIssueTableExists(*c.db, c.table), c.exists) << c.what;
    // Building the text works without a connection too, and the statement must still name the
    // production table.
    EXPECT_TRUE(yarn::fnIssueYarnSql(unconnected, order(), "2026/12/05").contains("MK_DAYMAKE"));
}

// The status in force is the latest one dated on or before the day asked for: the 3rd finds the N
// of the 1st, the 5th the C of the 4th, the 7th the N of the 6th. Round 1 has no dated status row
// and still comes back, with the N that MK_WS_STYLE holds for it.
TEST_F(IssueNeedTest, RoundStatusAsOfADate)
{
    struct Case {
        QString date;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"2026/12/03", {"0101|2612000001|1|1|1|N", "0101|2612000001|1|1|2|N"}},
        {"2026/12/05", {"0101|2612000001|1|1|1|N", "0101|2612000001|1|1|2|C"}},
        {"2026/12/07", {"0101|2612000001|1|1|1|N", "0101|2612000001|1|1|2|N"}},
    };
    // The fifth argument is the round, and 0 asks for all of them.
    for (const Case& c : cases)
        EXPECT_EQ(rows("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP, STATUS FROM FN_STATUS_CHK('0101', '2612000001', 1, 1, 0, '"
                       + c.date + "') X ORDER BY STEP"),
                  c.rows)
            << c.date;
    // A round number in place of 0 narrows the result to that round.
    EXPECT_EQ(rows("SELECT STEP, STATUS FROM FN_STATUS_CHK('0101', '2612000001', 1, 1, 2, '2026/12/05') X"), QStringList{"2|C"});
}

// A sample order's stock summary lists the boxes whose receipt header (the latest one dated on or
// before the day the box entered stock) carries the order's sample number, each box once.
TEST_F(IssueNeedTest, SampleStockFollowsTheReceiptHeaderOfTheBoxsDay)
{
    // One receipt number carries two headers, S1 from the 1st and S2 from the 10th, so the number
    // alone cannot tell which sample a box belongs to.
    for (const char* sql : {
             "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO) VALUES ('SMP0101', '0101', N'샘플')",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
             "('R1', '2031/03/01', 'SMP0101', '0101', 'S1'), ('R1', '2031/03/10', 'SMP0101', '0101', 'S2')",
             "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, YARN_KG, "
             "BOX_SUM, BODY_GUBUN) VALUES ('R1', '2031/03/01', '10001', 1, 'L1', '01', 'A-01', '0201', 40, 2, ''), "
             "('R1', '2031/03/10', '10001', 1, 'L1', '01', 'A-01', '0201', 20, 1, '')",
         })
        ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql;
    // The two boxes of the 5th fall under the header of the 1st, the box of the 12th under that of
    // the 10th.
    const std::pair<const char*, const char*> boxes[] = {
        {"20310305001-0001", "2031/03/05"}, {"20310305001-0002", "2031/03/05"}, {"20310312001-0001", "2031/03/12"}};
    for (const auto& [barcode, day] : boxes)
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, "
                                        "COM_CODE, YARN_CODE, WS_SERL, JANSA_YN, IPGO_COM, LOT_NO, BOX_KG, IPGO_DATE, HS_YN, "
                                        "BODY_GUBUN) VALUES ('%1', '1', 1, '01', 'A-01', 'R1', 'SMP0101', '0101', '10001', 1, 'N', "
                                        "'0201', 'L1', 20, '%2', 'N', '')")
                             .arg(QLatin1String(barcode), QLatin1String(day))))
            << lastError;
    // At 20 kg a box, S1 has 2 boxes and 40 kg, S2 one box and 20 kg. S3 is on no header, so its
    // list must be empty.
    const std::pair<const char*, const char*> cases[] = {{"S1", "2.00|40.00"}, {"S2", "1.00|20.00"}, {"S3", ""}};
    for (const auto& [sample, expected] : cases) {
        const yarn::IssueOrder o{"M01", "샘플", "0101", "SMP0101", "1", "1", sample, ""};
        QStringList got;
        // Columns 12 and 13 are the box count and the weight; being read as numbers, the count
        // prints as 2.00. Rows are joined with a semicolon, so a stock group listed twice would
        // show as two parts.
        for (const QString& row : grid(yarn::fnIssueStockSql(o), 12)) got << row.split('|').mid(12, 2).join('|');
        EXPECT_EQ(got.join(';'), QLatin1String(expected)) << sample;
    }
}

// A fixture without a seed of its own, so the demo copy does not mix with the rows of
// IssueNeedTest.
class DemoIssue : public YarnDb {};

// The demo's issues: every line holds its boxes, and the grids of a late day order that was issued
// yarn, of a style with boxes left in stock, are filled (their times printed; the figures are
// bench_yarn's BM_DemoIssueGridsOfALateOrder).
TEST_F(DemoIssue, DocumentsHoldTheirBoxesAndALateOrderLoads)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(*session, &error)) << error;
    // Guards the next check, which would also pass on empty tables because it counts mismatches.
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_INPUT_PAPER").toInt(), 100);
    // Counts the issue lines whose BOX_CNT differs from the out-log rows of the same paper, date
    // and stock group. Brand and supplier go through ISNULL because in SQL a NULL does not equal a
    // NULL: without it a line with no brand would find none of its boxes.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YI_CONTENT L WHERE BOX_CNT <> (SELECT COUNT(*) FROM MK_CHULGO_LOG C "
                  "WHERE C.PAPER_NO = L.PAPER_NO AND C.CHULGO_DATE = L.OUT_DATE AND C.OUT_GUBUN = '0' AND C.PO_NO = L.PO_NO "
                  "AND C.COM_CODE = L.COM_CODE AND C.YARN_CODE = L.YARN_CODE AND C.LOT_NO = L.LOT_NO AND C.CG_CODE = L.CG_CODE "
                  "AND C.BL_CODE = L.BL_CODE AND ISNULL(C.BRAND, '') = ISNULL(L.BRAND, '') AND ISNULL(C.IPGO_COM, '') = ISNULL(L.IPGO_COM, ''))"),
              "0");
    // Takes the latest order that has an issue on its own day and machine and boxes of its style
    // still in stock, so that none of the grids below has a reason to be empty. The further sort
    // columns settle which order is taken within one date.
    const QString late = one("SELECT TOP 1 ORDER_DATE + '|' + MACH_CODE + '|' + COM_CODE + '|' + PO_NO + '|' + CAST(WS_SERL AS VARCHAR(5)) "
                             "+ '|' + CAST(NAME_NO AS VARCHAR(5)) FROM MK_DAY_ORDER O WHERE COM_CODE <> '0001' AND EXISTS (SELECT 1 "
                             "FROM MK_INPUT_PAPER H WHERE H.OUT_DATE = O.ORDER_DATE AND H.MACH_CODE = O.MACH_CODE AND H.PO_NO = O.PO_NO) "
                             "AND EXISTS (SELECT 1 FROM MK_BLOCKSTATUS B WHERE B.PO_NO = O.PO_NO AND B.COM_CODE = O.COM_CODE) "
                             "ORDER BY ORDER_DATE DESC, MACH_CODE, DAY_GUBUN, ORD_SERL");
    const QStringList k = late.split('|');
    // If no order qualifies, the split gives a single empty part; stopping here keeps k[1] to k[5]
    // from being read out of range.
    ASSERT_EQ(k.size(), 6) << late;
    const yarn::IssueOrder o{k[1], "", k[2], k[3], k[4], k[5], "", ""};
    const QString ft = one("SELECT FT_CODE FROM MK_MACHINE WHERE MACH_CODE = '" + k[1] + "'");
    EXPECT_FALSE(rows(yarn::fnIssueDayOrderSql(ft, k[0], k[2], "", "")).isEmpty());
    // The four statements are built before the loop starts, so the time printed covers running
    // them and reading their rows, not building them.
    for (const QString& sql : {yarn::fnIssueComboSql(o, k[0]), yarn::fnIssueYarnSql(*session, o, k[0]), yarn::fnIssueStockSql(o),
                               yarn::fnIssueBoxSql(o, k[0])}) {
        QElapsedTimer timer;
        timer.start();
        const QStringList r = rows(sql);
        const qint64 ms = timer.elapsed();
        std::cout << "issue screen grid of " << late.toStdString() << ": " << r.size() << " rows in " << ms << " ms\n";
        EXPECT_FALSE(r.isEmpty()) << sql;
    }
    const QStringList combo = gridRows(*session, yarn::fnIssueComboSql(o, k[0]), 2).value(0).split('|');
    ASSERT_EQ(combo.size(), 7);
    // Both sides were printed to two decimals; half a hundredth absorbs binary rounding but still
    // catches a difference of 0.01.
    EXPECT_NEAR(combo[3].toDouble() + combo[4].toDouble(), combo[5].toDouble(), 0.005);
    // Must be above zero because the order was picked for having an issue on its day.
    EXPECT_GT(combo[4].toDouble(), 0) << "the day's issue";
}

} // namespace
