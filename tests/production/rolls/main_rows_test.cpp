// MK_DAYMAKE_MAIN follows the rolls by triggers on both backends: per order line and lot, the
// number of rolls, their kilograms and defect kilograms.
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// Writes, changes and deletes rolls in MK_DAYMAKE by plain SQL and compares MK_DAYMAKE_MAIN after
// each step, with nothing else called in between, so the totals can only come from the database
// itself. The steps are cumulative: an expected list depends on the steps before it, and a step
// put in between changes those after it.
TEST_F(ProductionTest, ProductionRowsFollowTheRolls)
{
    ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", 1));
    ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", 2));
    // %3 stands without quotes so that a lot can be passed as 'L1' in quotes or as NULL. %4 occurs
    // twice, and one arg() fills both, so a roll starts with REAL_KG equal to WEIGHT.
    const QString insert = "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                           "VALUES ('%1', '2026/12/14', '0001', 'D', %2, %3, %4, %4)";
    struct Step {
        const char* what;
        QStringList statements;
        QStringList main; // ORD_SERL|LOT_NO|ROLL_CNT|WEIGHT|BAD_KG
    };
    const std::vector<Step> steps = {
        {"insert",
         {insert.arg("A1").arg(1).arg("'L1'").arg("20.5"), insert.arg("A2").arg(1).arg("'L1'").arg("21.25"),
          insert.arg("A3").arg(1).arg("NULL").arg("22")},
         {"1||1|22|0", "1|L1|2|41.75|0"}},
        {"lot change", {"UPDATE MK_DAYMAKE SET LOT_NO = 'L2' WHERE ROLL_NUM = 'A2'"}, {"1||1|22|0", "1|L1|1|20.5|0", "1|L2|1|21.25|0"}},
        {"move to another line", {"UPDATE MK_DAYMAKE SET ORD_SERL = 2 WHERE ROLL_NUM = 'A3'"},
         {"1|L1|1|20.5|0", "1|L2|1|21.25|0", "2||1|22|0"}},
        {"defect", {"UPDATE MK_DAYMAKE SET BAD_KG = 1.1 WHERE ROLL_NUM = 'A1'"}, {"1|L1|1|20.5|1.1", "1|L2|1|21.25|0", "2||1|22|0"}},
        {"weight", {"UPDATE MK_DAYMAKE SET WEIGHT = 19.9 WHERE ROLL_NUM = 'A1'"}, {"1|L1|1|19.9|1.1", "1|L2|1|21.25|0", "2||1|22|0"}},
        {"delete", {"DELETE FROM MK_DAYMAKE WHERE ROLL_NUM = 'A2'"}, {"1|L1|1|19.9|1.1", "2||1|22|0"}},
        {"a status change leaves them", {"UPDATE MK_DAYMAKE SET CHK_STATUS = 'Y'"}, {"1|L1|1|19.9|1.1", "2||1|22|0"}},
        // as the day's import writes them: rows of lines and lots counted already and of new ones
        {"several in one statement",
         {"INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) VALUES "
          "('A4', '2026/12/14', '0001', 'D', 1, 'L1', 3, 3), ('A5', '2026/12/14', '0001', 'D', 2, NULL, 4, 4), "
          "('A6', '2026/12/14', '0001', 'D', 2, 'L5', 5, 5), ('A7', '2026/12/14', '0001', 'D', 2, 'L5', 6.25, 6.25)"},
         {"1|L1|2|22.9|1.1", "2||2|26|0", "2|L5|2|11.25|0"}},
        {"delete all", {"DELETE FROM MK_DAYMAKE"}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (const QString& sql : s.statements) ASSERT_TRUE(exec(sql));
        EXPECT_EQ(rows("SELECT ORD_SERL, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG FROM MK_DAYMAKE_MAIN ORDER BY ORD_SERL, LOT_NO"), s.main);
    }
    // one() reads no field when there is no row, so an empty table gives an empty text.
    EXPECT_EQ(one("SELECT CHK_STATUS + CHULHA_STATUS + CONFIRM_STATUS FROM MK_DAYMAKE"), "") << "table empty";
    ASSERT_TRUE(exec(insert.arg("A9").arg(1).arg("'L1'").arg("20")));
    // The insert names none of the status columns, so the three letters are the table's defaults.
    EXPECT_EQ(one("SELECT CHK_STATUS + CHULHA_STATUS + MAKE_STATUS FROM MK_DAYMAKE"), "NNN") << "statuses default N";
}

// The floor's system may write a roll's date "YYYY-MM-DD": the roll is stored under "YYYY/MM/DD",
// counted there in its production row, and joins its order line on the date as it stands.
TEST_F(ProductionTest, RollsWrittenWithDashedDatesAreStoredWithSlashes)
{
    // Both days get their order line with slashes, so the join below has a partner for a roll only
    // once its date has slashes too.
    ASSERT_TRUE(orderRow("2026/12/13", "0001", "D", 1));
    ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", 1));
    const QString insert = "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                           "VALUES ('%1', '%2', '0001', 'D', 1, 'L1', %3, %3)";
    struct Step {
        const char* what;
        QString statement;
        QStringList rolls, main; // ROLL_NUM|JOB_DATE; JOB_DATE|ROLL_CNT|WEIGHT
    };
    // The date is rewritten on UPDATE as well as on INSERT, and the totals move with it. B1 takes
    // its 20 kg to the 13th and leaves 41 - 20 = 21; back with 19 kg it makes 21 + 19 = 40, and
    // the row of the 13th goes. Deleting B1 and B3 together leaves 40 - 19 = 21 and 11 - 5 = 6.
    const std::vector<Step> steps = {
        {"insert", insert.arg("B1", "2026-12-14", "20"), {"B1|2026/12/14"}, {"2026/12/14|1|20"}},
        {"a slashed one beside it", insert.arg("B2", "2026/12/14", "21"), {"B1|2026/12/14", "B2|2026/12/14"}, {"2026/12/14|2|41"}},
        {"moved to another day", "UPDATE MK_DAYMAKE SET JOB_DATE = '2026-12-13' WHERE ROLL_NUM = 'B1'",
         {"B1|2026/12/13", "B2|2026/12/14"}, {"2026/12/13|1|20", "2026/12/14|1|21"}},
        {"moved back with its weight", "UPDATE MK_DAYMAKE SET JOB_DATE = '2026-12-14', WEIGHT = 19 WHERE ROLL_NUM = 'B1'",
         {"B1|2026/12/14", "B2|2026/12/14"}, {"2026/12/14|2|40"}},
        {"several in one statement",
         "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) VALUES "
         "('B3', '2026-12-13', '0001', 'D', 1, 'L1', 5, 5), ('B4', '2026-12-13', '0001', 'D', 1, 'L1', 6, 6)",
         {"B1|2026/12/14", "B2|2026/12/14", "B3|2026/12/13", "B4|2026/12/13"}, {"2026/12/13|2|11", "2026/12/14|2|40"}},
        {"deleted", "DELETE FROM MK_DAYMAKE WHERE ROLL_NUM IN ('B1', 'B3')", {"B2|2026/12/14", "B4|2026/12/13"},
         {"2026/12/13|1|6", "2026/12/14|1|21"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(exec(s.statement));
        EXPECT_EQ(rows("SELECT ROLL_NUM, JOB_DATE FROM MK_DAYMAKE ORDER BY ROLL_NUM"), s.rolls);
        EXPECT_EQ(rows("SELECT JOB_DATE, ROLL_CNT, WEIGHT FROM MK_DAYMAKE_MAIN ORDER BY JOB_DATE"), s.main);
        // The join compares the dates as plain text, without converting either side. A roll left
        // with dashes would drop out and make the count smaller than the list of rolls.
        EXPECT_EQ(rows("SELECT R.ROLL_NUM FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE "
                       "AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL ORDER BY R.ROLL_NUM")
                      .size(),
                  s.rolls.size())
            << "every roll on its line";
    }
}

} // namespace
} // namespace productiontest
