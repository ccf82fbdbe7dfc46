// KNTI0014, the box sale corrections: a weight with its decimals, the amount rounded once, the
// cancel mark by its column only, and the save of both.
#include "controls/date_box.h"
#include "controls/grid/spread.h"
#include "masters/masters_fixture.h"
#include "platform/dialogs.h"
#include "yarn/KNTI0014.h"

namespace {

// Drives the screen's handlers directly over two inserted sales, one reweighed and one cancelled,
// then checks the table after a single save has written both changes.
class BoxSaleCorrectionsScreen : public masterstest::MastersTest {};

TEST_F(BoxSaleCorrectionsScreen, WeightAndCancel)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES "
                     "('2031/03/10', '2031031001', 10, 8000, 80000, 8000), ('2031/03/10', '2031031002', 2, 1501.5, 3003, 0)"));
    auto* s = open<KNTI0014>("KNTI0014");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText("2031/03/01");
    s->Data_Query();
    ASSERT_EQ(s->ModeText(), "조회");
    ASSERT_EQ(s->SS->MaxRows(), 2);

    s->SS->SetText(KNTI0014::kKg, 1, "12.5");
    s->SS_WeightTyped(1);
    // 12.5 kg at 8000 is 100,000; column 0 then holds the row's pending change, U or D, for the
    // save.
    EXPECT_EQ(s->SS->GetText(KNTI0014::kAmount, 1), "100,000");
    EXPECT_EQ(s->SS->GetText(0, 1), "U");
    s->SS_Click(KNTI0014::kKg, 2);
    EXPECT_EQ(s->SS->GetText(0, 2), "") << "a click outside the cancel column marks nothing";
    s->SS_Click(KNTI0014::kCancel, 2);
    EXPECT_EQ(s->SS->GetText(0, 2), "D");
    // Reads 1 for the one row marked D, not that row's weight of 2.
    EXPECT_EQ(s->lblSEL_KG->text(), "1");

    // Queued first because the save asks its question before it returns; the result is therefore
    // the second box, value(1).
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Save();
    EXPECT_EQ(boxes().value(1), "저장완료|저장하였습니다.     \r\n------------------------------     \r\n"
                                "[수정] .......... 1 건\r\n[삭제] .......... 1 건");
    // The cancelled sale's row is gone, and the VAT is expected as inserted.
    EXPECT_EQ(rows("SELECT PAPER_NO, BOX_KG, SALE_AMT, SALE_VAT FROM MK_BOX_SALE"), QStringList({"2031031001|12.5|100000|8000"}));
}

} // namespace
