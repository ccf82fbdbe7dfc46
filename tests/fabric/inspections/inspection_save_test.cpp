// The inspection writer: rows keep the key of the inspection they show, a write that finds its
// row changed fails the save naming the roll, flags and totals kept by the triggers.
#include "fabric/fabric_fixture.h"
#include "fabric/inspections/inspection_save.h"
#include "platform/clock.h"

namespace {

using fabric::InspectionRow;
using fabrictest::FabricDb;

class InspectionSave : public FabricDb {
protected:
    void SetUp() override
    {
        FabricDb::SetUp();
        for (const char* r : {"0001240601D01", "0001240601D02"}) ASSERT_TRUE(roll(r, "N", "2024/06/01")) << lastError;
    }
    static InspectionRow newRow(const QString& rollNum, const QStringList& defects = {})
    {
        InspectionRow r;
        r.state = "I";
        r.rollNum = rollNum;
        r.jobDate = "2024/06/01";
        r.machCode = "0001";
        r.ordSerl = "1";
        r.dayGubun = "D";
        r.lotNo = "L1";
        r.defects = defects;
        return r;
    }
    InspectionRow stored(const QString& rollNum, const QString& date, const QString& state)
    {
        InspectionRow r = newRow(rollNum);
        r.state = state;
        r.checkDate = date;
        r.readStamp = one("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_CHECK WHERE ROLL_NUM = '" + rollNum + "' AND CHECK_DATE = '" + date + "'");
        return r;
    }
    fabric::InspectionOutcome save(const QString& date, const std::vector<InspectionRow>& rows)
    {
        return fabric::fnSaveInspections(*session, {date, "C01", "01", rows, "TESTER", false});
    }
};

TEST_F(InspectionSave, TwoDatesStayInspectedUntilTheLastGoes)
{
    const QString d1 = "0001240601D01";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1, {"1.5", "2"})}).ok());
    EXPECT_EQ(one("SELECT BAD_TOT FROM MK_CHECK").toDouble(), 3.5);
    const fabric::InspectionOutcome second = save("2024/06/03", {newRow(d1)});
    ASSERT_TRUE(second.ok()) << second.text;
    EXPECT_EQ(second.saved, 1);
    EXPECT_EQ(flags(d1), "N|Y");
    ASSERT_TRUE(save("2024/06/03", {stored(d1, "2024/06/02", "D")}).ok());
    EXPECT_EQ(flags(d1), "N|Y");
    ASSERT_TRUE(fabric::fnDeleteInspection(*session, "2024/06/03", d1, false).ok());
    EXPECT_EQ(flags(d1), "N|N");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK"), "0");
}

TEST_F(InspectionSave, AChangedRowAddressesTheInspectionItShows)
{
    const QString d1 = "0001240601D01";
    platform::Clock::set(QDateTime(QDate(2024, 6, 5), QTime(9, 0)));
    ASSERT_TRUE(save("2024/06/02", {newRow(d1, {"1"})}).ok());
    platform::Clock::set(QDateTime(QDate(2024, 6, 5), QTime(9, 1)));
    // The check-date box moved on to the 5th; the change still goes to the 2nd's inspection.
    InspectionRow changed = stored(d1, "2024/06/02", "U");
    changed.defects = {"0", "0", "0", "0.75"};
    changed.counts = {"3"};
    const fabric::InspectionOutcome out = save("2024/06/05", {changed});
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(one("SELECT CHECK_DATE, BF_OTHER, BF_FLO, G_HN, BAD_TOT FROM MK_CHECK"), "2024/06/02|0|0.75|3|0.75");
    // Saved again from the old read: the row is no longer as read, the save fails naming the roll.
    const fabric::InspectionOutcome late = save("2024/06/05", {changed});
    EXPECT_FALSE(late.ok());
    EXPECT_TRUE(late.text.contains(d1)) << late.text;
    platform::Clock::reset();
}

TEST_F(InspectionSave, RefusalsLeaveNothingOfTheSave)
{
    const QString d1 = "0001240601D01", d2 = "0001240601D02";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1)}).ok());
    ASSERT_TRUE(exec(rollRow("2024/06", "S1", "000001", 1, d1))) << lastError; // shipped since
    // An unchanged row of the shipped roll is not tested; a changed one is refused.
    InspectionRow asRead = stored(d1, "2024/06/02", "3");
    fabric::InspectionOutcome out = save("2024/06/02", {asRead, newRow(d2)});
    ASSERT_TRUE(out.ok()) << out.text;
    asRead.state = "U";
    out = save("2024/06/03", {newRow(d2), asRead});
    EXPECT_EQ(out.title, "단번오류");
    EXPECT_EQ(out.text, d1 + " 는 이미 출고된 단번 입니다.");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE CHECK_DATE = '2024/06/03'"), "0");

    InspectionRow unknown = newRow("0001240601D09");
    EXPECT_EQ(save("2024/06/03", {unknown}).text, "0001240601D09 는 생산되지 않은 단번입니다.");
    InspectionRow tooMany = newRow(d2);
    tooMany.counts = {"40000"};
    EXPECT_FALSE(save("2024/06/03", {tooMany}).ok());
    InspectionRow notANumber = newRow(d2, {"1,5"});
    EXPECT_FALSE(save("2024/06/03", {notANumber}).ok());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE CHECK_DATE = '2024/06/03'"), "0");
    EXPECT_EQ(fabric::fnDeleteInspection(*session, "2024/06/02", d1, false).text, d1 + " 는 이미 출고된 단번 입니다.");
}

TEST_F(InspectionSave, ASecondInspectionOfARollOnOneDateIsRefusedFirst)
{
    const QString d1 = "0001240601D01", d2 = "0001240601D02";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1, {"1"})}).ok());
    struct Case {
        const char* what;
        std::vector<InspectionRow> rows;
        QString refused; // empty: saved
    };
    const std::vector<Case> cases = {
        {"stored already", {newRow(d2), newRow(d1)}, fabric::fnTwiceText(d1, "2024/06/02")},
        {"twice in the grid", {newRow(d2), newRow(d2)}, fabric::fnTwiceText(d2, "2024/06/02")},
        {"stored, in small letters", {newRow("0001240601d01")}, fabric::fnTwiceText(d1, "2024/06/02")},
        {"deleted and typed again in one save", {stored(d1, "2024/06/02", "D"), newRow(d1, {"2"})}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fabric::InspectionOutcome out = save("2024/06/02", c.rows);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(out.ok()) << out.text.toStdString();
        } else {
            EXPECT_EQ(out.title, "단번오류");
            EXPECT_EQ(out.text, c.refused);
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK"), "1"); // nothing of the save
        }
    }
    EXPECT_EQ(one("SELECT BF_OTHER, BAD_TOT FROM MK_CHECK WHERE ROLL_NUM = '" + d1 + "'"), "2|2");
}

// A stored inspection with the older cause columns: the screen shows them summed into the
// current cause, and a change writes that sum once.
TEST_F(InspectionSave, AChangeWritesTheShownSumOnce)
{
    const QString d1 = "0001240601D01";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1)}).ok());
    ASSERT_TRUE(exec("UPDATE MK_CHECK SET BF_HN = 1, BF_BG = 0.5, BY_IY = 0.25, BF_YKD = 1, BP_CUT = 2"));
    InspectionRow changed = stored(d1, "2024/06/02", "U");
    // Shown: column 15 = BF_HN + BF_BG, 18 = BY_IY + ... + BF_YKD, 23 = BP_REPEAT + BP_CUT + BP_OTHER.
    changed.defects = {"", "", "", "", "", "1.5", "", "", "1.25", "", "", "", "", "2"};
    const fabric::InspectionOutcome out = save("2024/06/02", {changed});
    ASSERT_TRUE(out.ok()) << out.text.toStdString();
    EXPECT_EQ(one("SELECT BF_HN + BF_BG, BF_YKD + BY_IY, BP_OTHER + BP_CUT, BAD_TOT FROM MK_CHECK"), "1.5|1.25|2|4.75");
}

} // namespace
