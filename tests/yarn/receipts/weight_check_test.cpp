// The weight check: a sample of the heaviest boxes, each once; the average and line shortfall;
// the check stored, corrected and deleted under the line's whole key; bad weights refused.
#include "yarn/receipts/receipt_save.h"
#include "yarn/receipts/weight_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Exercises loading, totalling, saving and deleting a line's weight check against one receipt in
// the test database. SetUp saves that receipt through fnIphaSave, line() builds the key that finds
// it again, and load() turns the boxes from fnShortLoad into text the tests can compare. Until a
// check is saved, load() gives a sample of the received boxes with sequence 0; afterwards it gives
// the stored boxes, numbered from 1.
class WeightCheck : public YarnDb {
protected:
    // One lot received into two blocks: five boxes of 20.5 and five of 21.
    void SetUp() override
    {
        YarnDb::SetUp();
        for (const char* block : {"A-01", "A-02"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', '%1')").arg(block))) << lastError;
        yarn::ReceiptInput in;
        in.header = {.iphaNo = "2612000100", .iphaDate = "2026/12/01", .poNo = "2612000001", .comCode = "0101",
                     .ipgoCom = "0201", .passCom = "0301"};
        in.yarn = {.yarnCode = "10001", .wsSerl = "1", .brand = "BR", .lotNo = "L-77"};
        // Warehouse, block, number of boxes and kilograms per box: ten boxes in all, two more than
        // the largest sample expected below, so the choice of boxes shows.
        in.rows = {{"01", "A-01", "5", "20.5"}, {"01", "A-02", "5", "21"}};
        in.user = "TESTER";
        const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, in);
        ASSERT_TRUE(out.ok()) << out.text;
    }

    // The values must repeat the header and yarn given in SetUp, or no boxes are found. Colour
    // only sets the sample size: a check saved with colour "1" is found again without it.
    static yarn::ShortLine line(const QString& color = "")
    {
        return {.iphaNo = "2612000100", .poNo = "2612000001", .comCode = "0101", .iphaDate = "2026/12/01", .yarnCode = "10001",
                .wsSerl = "1", .lotNo = "L-77", .ipgoCom = "0201", .passCom = "0301", .color = color};
    }

    // Uses EXPECT_TRUE because the fatal ASSERT macros need a function that returns void.
    QStringList load(const yarn::ShortLine& l, bool* stored)
    {
        std::vector<yarn::ShortBox> boxes;
        EXPECT_TRUE(yarn::fnShortLoad(*session, l, &boxes, stored)) << session->ErrorText();
        QStringList out;
        for (const yarn::ShortBox& b : boxes) out << QString("%1|%2|%3").arg(b.seq).arg(b.boxKg, b.realKg);
        return out;
    }
};

TEST_F(WeightCheck, SamplesTheHeaviestBoxesEachOnce)
{
    // Starts as true so that the EXPECT_FALSE below proves the load wrote the flag.
    bool stored = true;
    // Eight of the ten boxes: all five of 21, then three of the five at 20.5. With nothing weighed
    // yet, the real weight equals the box weight.
    EXPECT_EQ(load(line(), &stored), QStringList({"0|21|21", "0|21|21", "0|21|21", "0|21|21", "0|21|21", "0|20.5|20.5",
                                                  "0|20.5|20.5", "0|20.5|20.5"}));
    EXPECT_FALSE(stored);
    // The yarn's colour "1" takes 4 boxes, any other 8; a blank ahead of the 1 makes another colour.
    const struct {
        const char* color;
        qsizetype boxes;
    } colours[] = {{"1", 4}, {"1 ", 4}, {" 1", 8}, {"", 8}, {"2", 8}};
    // A blank after the 1 is ignored, so "1 " still takes 4 boxes.
    for (const auto& c : colours) EXPECT_EQ(load(line(c.color), &stored).size(), c.boxes) << '"' << c.color << '"';
    yarn::ShortLine other = line();
    other.lotNo = "L-78";
    // Nothing was received under this lot; that gives an empty sample, not a failed load.
    EXPECT_EQ(load(other, &stored), QStringList());
}

TEST_F(WeightCheck, AverageAndLineShortfall)
{
    const std::vector<yarn::ShortBox> boxes = {{0, "21", "20.90"}, {0, "21", "20.85"}, {0, "21", "20.9"}, {0, "21", "20.85"}};
    const yarn::ShortTotals t = yarn::fnShortTotals(boxes, 40);
    EXPECT_DOUBLE_EQ(t.shortKg, -0.5);
    // -0.5 over four boxes is -0.125, given as -0.13. The line shortfall comes from the unrounded
    // average: 40 x -0.125 = -5.0, where -0.13 would give -5.2.
    EXPECT_DOUBLE_EQ(t.average, -0.13);
    EXPECT_DOUBLE_EQ(t.lineShort, -5.0);
    EXPECT_DOUBLE_EQ(t.boxKg, 84);
    const yarn::ShortTotals none = yarn::fnShortTotals({{0, "21", "21"}}, 40);
    EXPECT_EQ(none.average, 0);
    EXPECT_EQ(none.lineShort, 0);
}

TEST_F(WeightCheck, StoresCorrectsAndDeletesTheCheck)
{
    std::vector<yarn::ShortBox> boxes = {{0, "21", "20.9"}, {0, "21", "21"}, {0, "20.5", "20.35"}};
    // The boxes go in with sequence 0 and are numbered 1 to 3 in the order given. Three are
    // accepted although colour "1" samples four.
    ASSERT_TRUE(yarn::fnShortSave(*session, line("1"), boxes, false, "TESTER").ok());
    bool stored = false;
    EXPECT_EQ(load(line(), &stored), QStringList({"1|21|20.9", "2|21|21", "3|20.5|20.35"}));
    EXPECT_TRUE(stored);
    // The query names no key, so it must run before the other style's check enters the same table.
    // Shortfall is real minus box weight: 20.35 - 20.5 = -0.15.
    EXPECT_EQ(rows("SELECT SEQ, SHORTAGE_KG FROM MK_YARN_SHORT ORDER BY SEQ"), QStringList({"1|-0.1", "2|0", "3|-0.15"}));

    // Another style's check on the same receipt, yarn, worksheet line and lot is not this line's.
    yarn::ShortLine otherStyle = line();
    otherStyle.poNo = "2612000009";
    ASSERT_TRUE(yarn::fnShortSave(*session, otherStyle, {{0, "30", "29"}}, false, "TESTER").ok());

    const yarn::ShortOutcome fixed = yarn::fnShortSave(*session, line(), {{2, "21", "20.5"}}, true, "TESTER");
    ASSERT_TRUE(fixed.ok()) << fixed.text;
    // The other style's check holds only sequence 1, so SEQ = 2 can only be this line's row.
    EXPECT_EQ(one("SELECT REAL_KG, SHORTAGE_KG, UP_SCODE FROM MK_YARN_SHORT WHERE SEQ = 2"), "20.5|-0.5|TESTER");

    ASSERT_TRUE(yarn::fnShortDelete(*session, line()).ok());
    // With the stored check gone, the load falls back to sampling the receipt's boxes.
    EXPECT_EQ(load(line(), &stored).size(), 8);
    EXPECT_FALSE(stored);
    EXPECT_EQ(load(otherStyle, &stored), QStringList({"1|30|29"}));
}

TEST_F(WeightCheck, RefusesBadWeightsAndWritesNothing)
{
    // The sign needs its own check: -21 against -21.5 gives a shortfall of -0.5, which the
    // shortfall rule alone would accept.
    const struct {
        const char *box, *real, *text;
    } cases[] = {
        {"21", "21.01", "미달량은 0보다 작아야 합니다. "},
        {"21", "", "중량을 숫자로 입력하십시오. (2번째 행)"},
        {"21", "20,9kg", "중량을 숫자로 입력하십시오. (2번째 행)"},
        {"x", "20", "중량을 숫자로 입력하십시오. (2번째 행)"},
        {"21", "-20.5", "중량은 0 이상의 숫자로 입력하십시오. (2번째 행)"},
        {"-21", "-21.5", "중량은 0 이상의 숫자로 입력하십시오. (2번째 행)"},
    };
    for (const auto& c : cases) {
        const yarn::ShortOutcome out = yarn::fnShortSave(*session, line(), {{0, "21", "21"}, {0, c.box, c.real}}, false, "TESTER");
        EXPECT_EQ(out.text, c.text) << c.real;
    }
    EXPECT_EQ(yarn::fnShortSave(*session, line(), {}, false, "TESTER").text, "저장할 박스가 없습니다. ");
    // The first box of each pair was valid, so a count of 0 also proves that no save kept its good
    // rows when a later one was refused.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_SHORT"), "0");
}

} // namespace
