// KNTI0230, the processing slip entry: the style's stock by group, counts typed and set back, the
// refusal of a slip without a count and a saved slip.
#include "controls/combo_box.h"
#include "controls/date_box.h"
#include "controls/float_box.h"
#include "controls/grid/spread.h"
#include "controls/text_box.h"
#include "app/messages.h"
#include "masters/masters_fixture.h"
#include "yarn/KNTI0230.h"

namespace {

// Seeds five boxes of one yarn and lot under two suppliers, opens the slip entry screen on them
// and drives it as a user would. The test then types counts through the grid's own handler, reads
// the three total boxes after each, and checks the tables after a refused and an accepted save.
class SlipEntryScreen : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '40', '01', '원사판매')"));
        // Boxes 1 to 3 carry supplier 0201, boxes 4 and 5 carry 0202; this alone splits the stock
        // into two rows.
        for (int n = 1; n <= 5; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE) VALUES "
                                     "('20310301001-000%1', '1', 1, '01', 'A-01', '3103000100', '3103000001', '0101', '10001', 1, "
                                     "'%2', '0301', 'L-1', 'B', 20.5, '2031/03/01')")
                                 .arg(n)
                                 .arg(n <= 3 ? "0201" : "0202")));
        s = open<KNTI0230>("KNTI0230");
        ASSERT_NE(s, nullptr);
        s->TxtCust_CODE->setText("0101");
        s->TXTPO_NO->setText("3103000001");
        s->TXTSTYLE_NO->setText("ST-1");
        s->txtSALE_COM->setText("0401");
        s->CBOSALE_NAME->setListIndex(0);
        s->sbStockQuery();
    }
    void type(int row, const QString& count)
    {
        // The handler is given only the row, so the count has to be in the cell first.
        s->SS->SetText(KNTI0230::kOut, row, count);
        s->SS_CountTyped(row);
    }
    // Stock boxes, typed boxes, typed weight: 2 of the 5 boxes at 20.5 kg read "5|2|41.00".
    QString totals() { return s->TXTBOX_SUM1->Text() + "|" + s->TXTBOX_SUM->Text() + "|" + s->TXTKG_SUM->Text(); }
    KNTI0230* s = nullptr;
};

TEST_F(SlipEntryScreen, CountsSetBackAndSaved)
{
    ASSERT_EQ(s->SS->MaxRows(), 2) << "one row per supplier of the group";
    EXPECT_EQ(totals(), "5|0|0.00");
    type(1, "2");
    EXPECT_EQ(totals(), "5|2|41.00");
    type(1, "0");
    EXPECT_EQ(totals(), "5|0|0.00") << "a count set back recomputes the totals";
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장실패|저장할 내용이 없습니다.     "}));
    EXPECT_EQ(count("MK_HS_YARN"), 0);

    type(1, "2");
    type(2, "1");
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|" + gsMsg(11)}));
    // Both rows' counts are expected in one line under 0201: 2 + 1 = 3 boxes, 3 x 20.5 = 61.5 kg.
    EXPECT_EQ(rows("SELECT PAPER_NO, IPGO_COM, BOX_CNT, YARN_KG FROM MK_HS_YARN_SUB"), QStringList({"2031031401|0201|3|61.5"}));
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 2);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001") << "a new slip follows";
}

} // namespace
