// The roll flags kept by the triggers, whoever writes the invoice and inspection rows: a table of
// statements run in order, each with what it must leave (the flags of its roll) or why it is
// refused (nothing of it stays).
#include "fabric/fabric_fixture.h"

namespace {

using fabrictest::FabricDb;

struct Step {
    const char* what;
    QString sql;
    const char* refusal; // "" when the statement passes
    const char* roll;
    const char* flags; // CHULHA_STATUS|CHK_STATUS afterwards
};

class FlagTriggers : public FabricDb {
protected:
    void SetUp() override
    {
        FabricDb::SetUp();
        for (const char* r : {"0001260601D01", "0001260601D03", "0001260601D04", "K001-26060101"}) ASSERT_TRUE(roll(r)) << lastError;
        ASSERT_TRUE(roll("0001260601D02", "M")) << lastError;
        ASSERT_TRUE(header("S1", "000001", "2026/06/10")) << lastError;
        ASSERT_TRUE(header("S1", "000002", "2026/06/14")) << lastError;
        ASSERT_TRUE(header("R1", "000001", "2026/06/12")) << lastError;
        ASSERT_TRUE(header("R1", "000002", "2026/06/13")) << lastError;
        ASSERT_TRUE(header("S1", "000003", "2026/06/12")) << lastError;
    }
    void run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            const bool ok = exec(s.sql);
            if (QString(s.refusal).isEmpty())
                EXPECT_TRUE(ok) << lastError;
            else {
                EXPECT_FALSE(ok);
                EXPECT_TRUE(lastError.contains(QString::fromUtf8(s.refusal))) << lastError;
                EXPECT_TRUE(lastError.contains(QString(s.roll).left(13))) << lastError << " does not name the roll";
            }
            EXPECT_EQ(flags(s.roll), QString(s.flags));
        }
    }
};

const QString kD01 = "0001260601D01";

TEST_F(FlagTriggers, ShipmentsAndReturnsAlternateOnEachRoll)
{
    run({
        {"ship", rollRow("2026/06", "S1", "000001", 1, kD01), "", "0001260601D01", "Y|N"},
        {"ship again", rollRow("2026/06", "S1", "000002", 1, kD01), "이미 출고된", "0001260601D01", "Y|N"},
        {"return", rollRow("2026/06", "R1", "000001", 1, kD01, "-22.5"), "", "0001260601D01", "N|N"},
        {"return again", rollRow("2026/06", "R1", "000002", 1, kD01), "출고되지 않은", "0001260601D01", "N|N"},
        {"delete the shipment a return follows",
         "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'S1' AND PAPER_NO = '000001' AND ROLL_NUM = '" + kD01 + "'", "이후",
         "0001260601D01", "N|N"},
        {"number of a label row changed", "UPDATE MK_CHULHA_SUB SET ROLL_NUM = '0001260601D03' WHERE ROLL_NUM = '" + kD01 + "'",
         "바꿀 수 없습니다", "0001260601D01", "N|N"},
        {"invoice key of a label row changed",
         "UPDATE MK_CHULHA_SUB SET PAPER_NO = '000009' WHERE BOOK_NO = 'R1' AND ROLL_NUM = '" + kD01 + "'", "바꿀 수 없습니다",
         "0001260601D01", "N|N"},
        {"weight of a label row changed", "UPDATE MK_CHULHA_SUB SET CHULHA_KG = 22.6 WHERE BOOK_NO = 'S1' AND ROLL_NUM = '" + kD01 + "'",
         "", "0001260601D01", "N|N"},
        {"delete the return", "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'R1' AND ROLL_NUM = '" + kD01 + "'", "",
         "0001260601D01", "Y|N"},
        {"then the shipment", "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'S1' AND ROLL_NUM = '" + kD01 + "'", "",
         "0001260601D01", "N|N"},
        {"merged", rollRow("2026/06", "S1", "000001", 2, "0001260601D02"), "병합된", "0001260601D02", "N|M"},
        {"no roll has the number", rollRow("2026/06", "S1", "000001", 3, "9999999999999"), "생산되지 않은", "9999999999999", ""},
        {"hand roll of a four-letter machine", rollRow("2026/06", "S1", "000001", 4, "K001-26060101"), "", "K001-26060101", "Y|N"},
        {"ship D04 on the 12th", rollRow("2026/06", "S1", "000003", 1, "0001260601D04"), "", "0001260601D04", "Y|N"},
        {"return it the same day", rollRow("2026/06", "R1", "000001", 3, "0001260601D04"), "", "0001260601D04", "N|N"},
        {"its shipment of that day deleted",
         "DELETE FROM MK_CHULHA_SUB WHERE BOOK_NO = 'S1' AND ROLL_NUM = '0001260601D04'", "이후", "0001260601D04", "N|N"},
        {"ship on the 14th", rollRow("2026/06", "S1", "000002", 2, "0001260601D03"), "", "0001260601D03", "Y|N"},
        {"a return dated before it", rollRow("2026/06", "R1", "000001", 2, "0001260601D03"), "이후 날짜", "0001260601D03", "Y|N"},
    });
}

TEST_F(FlagTriggers, MachineCodesTypedByHandTouchNoRoll)
{
    ASSERT_TRUE(exec(rollRow("2026/06", "S1", "000001", 1, "0001"))) << lastError;
    ASSERT_TRUE(exec(rollRow("2026/06", "S1", "000001", 2, ""))) << lastError;
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_SUB SET ROLL_NUM = '0002', PAPER_NO = '000002' WHERE Y_NO = 1")) << lastError;
    ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_SUB")) << lastError;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHULHA_STATUS <> 'N'"), "0");
}

QString inspection(const QString& rollNum, const QString& date, const QString& defects = "0, 0")
{
    return QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, BF_OTHER, BY_IP) "
                   "VALUES ('%1', '%2', '2026/06/01', '0001', 1, 'D', 'L1', %3)")
        .arg(rollNum, date, defects);
}

TEST_F(FlagTriggers, InspectionsMarkTheRollWhileOneIsLeft)
{
    const QString d4 = "0001260601D04";
    run({
        {"inspected", inspection(d4, "2026/06/02", "1.5, 2"), "", "0001260601D04", "N|Y"},
        {"again on another date", inspection(d4, "2026/06/03"), "", "0001260601D04", "N|Y"},
        {"one deleted", "DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "' AND CHECK_DATE = '2026/06/02'", "", "0001260601D04",
         "N|Y"},
        {"the last deleted", "DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "'", "", "0001260601D04", "N|N"},
        {"merged", inspection("0001260601D02", "2026/06/02"), "병합된", "0001260601D02", "N|M"},
        {"no roll has the number", inspection("9999999999999", "2026/06/02"), "생산되지 않은", "9999999999999", ""},
        {"inspected before shipping", inspection(kD01, "2026/06/02"), "", "0001260601D01", "N|Y"},
        {"shipped", rollRow("2026/06", "S1", "000001", 1, kD01), "", "0001260601D01", "Y|Y"},
        {"a shipped roll's inspection deleted", "DELETE FROM MK_CHECK WHERE ROLL_NUM = '" + kD01 + "'", "이미 출고된",
         "0001260601D01", "Y|Y"},
        {"a shipped roll inspected", inspection(kD01, "2026/06/11"), "이미 출고된", "0001260601D01", "Y|Y"},
    });
}

TEST_F(FlagTriggers, TheDefectTotalIsTheSumOfTheDefects)
{
    const QString d4 = "0001260601D04";
    ASSERT_TRUE(exec(inspection(d4, "2026/06/02", "1.5, 2"))) << lastError;
    EXPECT_EQ(one("SELECT BAD_TOT FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "'").toDouble(), 3.5);
    ASSERT_TRUE(exec("UPDATE MK_CHECK SET BP_MS = 0.25, BY_OTHER = 1 WHERE ROLL_NUM = '" + d4 + "'")) << lastError;
    EXPECT_EQ(one("SELECT BAD_TOT FROM MK_CHECK WHERE ROLL_NUM = '" + d4 + "'").toDouble(), 4.75);
    EXPECT_FALSE(exec("UPDATE MK_CHECK SET ROLL_NUM = '0001260601D03' WHERE ROLL_NUM = '" + d4 + "'"));
}

} // namespace
