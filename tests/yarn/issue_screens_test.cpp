// The two correction screens on the shell: KNTI0221 lowers a line typed in its grid and cancels a
// ticked one; KNTI0234 lowers a return group. Each asks before saving and queries again after.
#include "controls/date_box.h"
#include "controls/text_box.h"
#include "controls/grid/grid.h"
#include "masters/masters_fixture.h"
#include "controls/grid/spread_inhouse.h"
#include "yarn/KNTI0218.h"
#include "yarn/KNTI0221.h"
#include "yarn/KNTI0234.h"
#include "yarn/floor_return.h"

namespace {

using platform::ID_NO;
using platform::ID_YES;

// The rows of SetUp carry this day as a literal, the issue and its out-log rows included. The
// barcodes and the paper number expected in the last test are built from it too, so changing it
// here alone breaks them.
const char* const kToday = "2031/03/14";

// Six boxes of 20 kg are received and four of them issued on paper 000001, which leaves two in
// stock. The totals on the documents agree with that: 6 x 20 = 120 on the receipt, 4 x 20 = 80 on
// the issue line. The tests count on both numbers.
class CorrectionScreens : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A 1')",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M001', '1호', 'F1', 'Y')",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES ('3103000100', '2031/03/01', "
                 "'P1', '0101', '')",
                 "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, YARN_KG, "
                 "BOX_SUM, BODY_GUBUN) VALUES ('3103000100', '2031/03/01', '10001', 1, 'L1', '01', 'A-01', '0201', 120, 6, '')",
                 "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, SMP_NO, BODY_GUBUN) "
                 "VALUES ('000001', '2031/03/14', 'P1', '0101', '1', 1, 'M001', '', '')",
                 "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, BOX_CNT, "
                 "WEIGHT, CG_CODE, BL_CODE) VALUES ('000001', '2031/03/14', 'P1', '0101', 'M001', '10001', 'L1', '0201', 4, 80, "
                 "'01', 'A-01')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        // Each box is received before it is issued, because its out-log row is selected from
        // MK_BLOCKSTATUS. Nothing here writes that table directly; the receipt log row is what
        // puts the box there.
        for (int i = 1; i <= 6; ++i) {
            const QString b = QString("20310301001-%1").arg(i, 4, 10, QLatin1Char('0'));
            ASSERT_TRUE(exec("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                             "WS_SERL, JANSA_YN, IPGO_COM, LOT_NO, BOX_KG, IPGO_DATE, HS_YN, BODY_GUBUN) VALUES ('" + b
                             + "', '1', 1, '01', 'A-01', '3103000100', 'P1', '0101', '10001', 1, 'N', '0201', 'L1', 20, '2031/03/01', "
                               "'N', '')"));
            // If the box were not in stock the SELECT would give no row and the INSERT would still
            // succeed, so a broken setup shows only in the count of 4 checked by the first test.
            if (i <= 4)
                ASSERT_TRUE(exec("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, IPGO_COM, "
                                 "BOX_KG, CHULGO_DATE, CG_CODE, BL_CODE, WS_SERL, IPGO_WS_SERL, IPGO_DATE, IPHA_NO) SELECT '000001', "
                                 "'0', BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, IPGO_COM, YARN_KG, '2031/03/14', CG_CODE, BL_CODE, "
                                 "WS_SERL, WS_SERL, IPGO_DATE, IPHA_NO FROM MK_BLOCKSTATUS WHERE BARCODE = '" + b + "'"));
        }
    }
};

// Takes one issue line from 4 boxes to 3 and then to none, through the buttons of the screen, and
// reads the tables after each save.
TEST_F(CorrectionScreens, IssueLineLoweredThenCancelled)
{
    auto* s = open<KNTI0221>("KNTI0221");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0221::kBox, 1), "4");
    EXPECT_EQ(s->lblSS_COUNT[0]->text(), "1");
    EXPECT_FALSE(s->cmdSS_MOVE[3]->isEnabled());
    s->SS->SetText(KNTI0221::kBox, 1, "3");
    // The answer is set before the press because the question comes up while the save runs. With
    // No, all four out-log rows must still be there.
    dialogs.answerMessage(ID_NO, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 4);
    dialogs.answerMessage(ID_YES, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_YI_CONTENT"), "3");
    // The old count follows the saved one, so the next save starts from 3 and not from the 4 first
    // read.
    EXPECT_EQ(s->SS->GetText(KNTI0221::kOldBox, 1), "3");
    // The delete mark cancels the line and its header.
    s->SS->SetText(KNTI0221::kCancel, 1, "1");
    dialogs.answerMessage(ID_YES, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 0);
    EXPECT_EQ(count("MK_INPUT_PAPER"), 0);
    // All six are back: two never issued, one given back by the lowering and three by the cancel.
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 6);
}

// The return is saved by the yarn function and not through its entry screen, so this test rests on
// KNTI0234 alone for the lowering.
TEST_F(CorrectionScreens, ReturnGroupLowered)
{
    // The values are given by position: date, order, customer, two serials and machine after an
    // empty first member. A member added among them would shift the strings without a compile
    // error.
    yarn::FloorReturnHeader h{{}, kToday, "P1", "0101", "1", "1", "M001", {}, {}, {}, {}, {}};
    yarn::ReturnLine l;
    l.yiPaperNo = "000001";
    l.outDate = kToday;
    l.yarnCode = "10001";
    l.lotNo = "L1";
    l.ipgoCom = "0201";
    l.cgCode = "01";
    l.blCode = "A-01";
    l.box = "3";
    // This is the weight of one box, not of the three together.
    l.kg = "5.5";
    QString paper;
    ASSERT_TRUE(yarn::fnSaveFloorReturn(shell_->session(), h, {l}, false, kToday, "TESTER", &paper).ok);
    auto* s = open<KNTI0234>("KNTI0234");
    ASSERT_NE(s, nullptr);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->GetText(KNTI0234::kOutCnt, 1), "3");
    s->SS->SetText(KNTI0234::kNewCnt, 1, "1");
    // The test puts the mark into column 0 itself, beside the new count. In KNTI0221 above, the
    // typed count alone was saved.
    s->SS->SetText(0, 1, "U");
    dialogs.answerMessage(ID_YES, "저장");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_JANSA_CONTENT"), 1);
    // Going from 3 to 1 has to drop two boxes from the return and from the receipt log alike. Kind
    // '3' leaves out the six receipts of SetUp, which are of kind '1'.
    EXPECT_EQ(count("MK_IPGO_LOG", "GUBUN = '3'"), 1);
    EXPECT_EQ(s->SS->GetText(KNTI0234::kOutCnt, 1), "1");
}

// One return goes through its whole life on the entry screen. The steps build on each other: the
// later queries find the paper the first save numbered.
TEST_F(CorrectionScreens, FloorReturnEnteredQueriedChangedAndDeleted)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    dialogs.answerFinderByCode("000001");
    s->Data_Find1();
    ASSERT_EQ(s->TXTMACH_CODE->Text(), "M001");
    ASSERT_EQ(s->SS->GetText(KNTI0218::kTuip, 1), "4");
    s->SS->SetActiveCell(1, 1);
    // Carries the selected issue line from the upper grid into a return line, with the issue's
    // paper number on it.
    s->SS1_Fill(1);
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kPaper, 1), "000001");
    // The block is entered by name and the lookup fills in its code.
    s->SS1->SetText(KNTI0218::kBlName, 1, "A 1");
    s->SS1_BlockLookup(1);
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kCg, 1), "01");
    // More boxes back than were issued: refused and cleared.
    s->SS1->SetActiveCell(KNTI0218::kBox, 1);
    s->SS1->SetText(KNTI0218::kBox, 1, "5");
    EXPECT_FALSE(s->SS1_CountCheck());
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kBox, 1), "");
    s->SS1->SetText(KNTI0218::kBox, 1, "2");
    s->SS1->SetText(KNTI0218::kKg, 1, "12.5");
    // Two of the four issued boxes pass, and the accepted count is added up on the issue line in
    // the other grid.
    EXPECT_TRUE(s->SS1_CountCheck());
    EXPECT_EQ(s->SS->GetText(KNTI0218::kBoxSum, 1), "2");
    dialogs.answerMessage(ID_YES, "입력");
    press(BTN_SAVE);
    // Each box gets its own row with the full 12.5 kg; the weight is not divided by the count. The
    // barcode has the date, a three-digit number and the box serial, while the paper queried below
    // ends in four digits: 20310314001 against 203103140001.
    EXPECT_EQ(rows("SELECT BARCODE, YARN_KG FROM MK_JANSA_CONTENT ORDER BY 1"),
              QStringList({"20310314001-0001|12.5", "20310314001-0002|12.5"}));
    EXPECT_EQ(s->ModeText(), "추가");
    // Queried, lowered to one box, saved again.
    dialogs.answerFinderByCode("203103140001");
    press(BTN_QUERY);
    ASSERT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->SS1->GetText(KNTI0218::kOldBox, 1), "2");
    s->SS1->SetText(KNTI0218::kBox, 1, "1");
    // The question now speaks of changing (수정), where the first save asked about entering (입력).
    dialogs.answerMessage(ID_YES, "수정");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_JANSA_CONTENT"), 1);
    dialogs.answerFinderByCode("203103140001");
    press(BTN_QUERY);
    // The delete question is answered with OK, not with Yes as the saves are.
    dialogs.answerMessage(platform::ID_OK, "삭제");
    press(BTN_DELETE);
    EXPECT_EQ(count("MK_JANSA_CONTENT"), 0);
    EXPECT_EQ(count("MK_JANSA"), 0);
    // The delete has to clear the header, the box rows and the receipts the return had put in the
    // log.
    EXPECT_EQ(count("MK_IPGO_LOG", "GUBUN = '3'"), 0);
}

} // namespace
