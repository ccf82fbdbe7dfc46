// The shipment entry, the correction screens and the re-receipt entry on the shell: a shipment
// refused for its number, then saved; a shipment's rows per line and
// weight, a lowered count and a cancel click saved through the screen, a raise beyond the stock,
// and a re-receipt entered for the row the list shows, moved to by key.
#include "controls/buttons.h"
#include "gridtools/nav_widgets.h"
#include "controls/date_box.h"
#include "controls/grid/grid.h"
#include "controls/text_box.h"
#include "db/db_session.h"
#include "masters/masters_fixture.h"
#include <QTest>

#include "../controls/grid_test_util.h"
#include "yarn/KNTI0209.h"
#include "yarn/KNTI0223.h"
#include "yarn/subcon_correction_screen.h"
#include "yarn/subcon_ship_save.h"

namespace {

// Runs the yarn shipment, correction and re-receipt screens against a real test database and
// checks both what the grids show and what the tables hold afterwards. Every test starts from the
// same stock: four received boxes, three of them shipped on paper 55 and one left over. The tests
// set cells and call the screens' handlers directly or press toolbar buttons, and answers to the
// dialogs are set up before the press or click that raises them. The counts expected in the tables
// all follow from that four, three and one split.
class CorrectionScreen : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        // Four receipts that differ only in barcode, so they form one stock group of 20 kg boxes.
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, INS_SCODE, INS_DATE) "
                                     "VALUES ('20310301001-000%1', '1', 1, '01', 'A-01', '3103000001', 'P1', '0101', '10001', 1, "
                                     "'0201', '0301', 'L-7', 'BR', 20, '2031/03/01', 'T', GETDATE())")
                                 .arg(n)));
        // The customer and subcontractor names that the stored shipment's header must show when it
        // is reopened.
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', '한빛'), ('0901', '외주편직')"));
        yarn::ShipmentInput in;
        in.paperNo = "55";
        in.moveDate = "2031/03/14";
        in.poNo = "P1";
        in.comCode = "0101";
        in.wsSerl = "1";
        in.nameNo = "1";
        in.subCom = "0901";
        in.feeGubun = "N";
        in.user = "T";
        // Repeats the values of the receipts above and takes 3 of the 4 boxes, which leaves one in
        // stock for the tests that ship or raise further.
        in.rows = {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "3", "", "0301"}};
        db::DbSession s(gobjConnHolder->Connection());
        const auto out = yarn::fnShipmentSave(s, in);
        ASSERT_TRUE(out.ok) << out.message.toStdString();
    }
    // Opens the screen with the given id and lists one day. Both dates must equal the fixture's
    // moveDate, or the shipment falls outside the range and the grid has no row to correct.
    SubconCorrectionScreen* query(const QString& id)
    {
        auto* q = open<SubconCorrectionScreen>(id);
        q->cFromDate->setText("2031/03/14");
        q->cToDate->setText("2031/03/14");
        press(BTN_QUERY);
        return q;
    }
};

TEST_F(CorrectionScreen, LowerThenCancelAShipment)
{
    SubconCorrectionScreen* q = query("KNTI0232");
    fpSpread& ss = *q->SS;
    ASSERT_EQ(ss.MaxRows(), 1);
    EXPECT_EQ(q->SSNav.SS, q->SS) << "the grid is the navigator's";
    EXPECT_EQ(q->SSNav.txtSS_MOVE_MAX->text(), "1");
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kOutCnt, 1), "3");
    // 4 is the three shipped boxes plus the one still in stock.
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kOldCnt, 1), "4");
    ss.SetText(SubconCorrectionScreen::kNewCnt, 1, "2");
    // The handler gets the same column and row as the cell just set; the row mark and the new
    // weight are checked after it, 2 boxes x 20 kg = 40.00.
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    EXPECT_EQ(ss.GetText(0, 1), "U");
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kNewKg, 1), "40.00");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    // The log holds one row per shipped box, so lowering 3 to 2 leaves two rows.
    EXPECT_EQ(count("MK_CHULGO_LOG"), 2);
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_F2MOVE_SUB"), "2");

    // No new query is pressed: after the save the grid itself must show the stored count, and the
    // cancel works on that row.
    ASSERT_EQ(ss.GetText(SubconCorrectionScreen::kOutCnt, 1), "2");
    q->SS_Click(SubconCorrectionScreen::kCancel, 1);
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kCancel, 1), "1");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 0);
    // With its last boxes cancelled the shipment's header goes too, and all four boxes are back in
    // stock.
    EXPECT_EQ(count("MK_F2MOVE"), 0);
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 4);
}

TEST_F(CorrectionScreen, RaiseBeyondStockIsRefusedBeforeTheQuestion)
{
    SubconCorrectionScreen* q = query("KNTI0232");
    // Three boxes are shipped and one is left, so 4 is the most this row can reach and 5 is one
    // too many.
    q->SS->SetText(SubconCorrectionScreen::kNewCnt, 1, "5");
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    // No answer is prepared for the save question, since the refusal has to come first.
    press(BTN_SAVE);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().back().text.startsWith("재고 이상으로 출고할 수 없습니다")) << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
}

TEST_F(CorrectionScreen, ReReceiptOfTheActiveRow)
{
    ASSERT_TRUE(exec("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사1창고', 'Y')"));
    // A block other than the A-01 the boxes came from, so the saved row shows that the typed block
    // was used.
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'B-01', 'B열')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0101', 'P1', 'S-1')"));
    // A second shipment of the last box under another number: two rows to choose from.
    yarn::ShipmentInput in;
    in.paperNo = "66";
    in.moveDate = "2031/03/14";
    in.poNo = "P1";
    in.comCode = "0101";
    in.wsSerl = "1";
    in.nameNo = "1";
    in.subCom = "0901";
    in.user = "T";
    // Filled in so that the empty carrier box checked below proves the header was not copied from
    // the shipment.
    in.truckMan = "운송A";
    in.rows = {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "1", "", "0301"}};
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(yarn::fnShipmentSave(s, in).ok);

    auto* q = open<KNTI0223>("KNTI0223");
    press(BTN_QUERY);
    ASSERT_EQ(q->SS->MaxRows(), 2);
    EXPECT_EQ(q->ShownRow(), 1);
    // Moves by key, not by a call, so the shown row has to follow the grid's active row.
    gridtest::key(*q->SS, Qt::Key_Down);
    ASSERT_EQ(q->ShownRow(), 2);
    EXPECT_EQ(q->SS->GetText(10, 2), "000066");
    // A shipped row starts a new re-receipt: nothing of the shipment's header is shown.
    EXPECT_EQ(q->TXTTRUCK_MAN->Text(), "");

    q->SS2->SetText(3, 1, "B열");
    // Turns the typed block name into its code: B열 is saved as B-01.
    q->sbBlockLookup(1);
    q->SS2->SetText(4, 1, "1");
    // Differs from the shipped 20 kg, so the log must take the typed weight.
    q->SS2->SetText(5, 1, "19.5");
    q->BTNRWSAVE_Click();
    EXPECT_EQ(rows("SELECT PAPER_NO, BL_CODE, BOX_KG FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'"), QStringList({"000066|B-01|19.5"}));
    // A re-receipt is stored as a negative count, here one box as -1.
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_F2MOVE_SUB WHERE GUBUN = 'I'"), "-1");
}

TEST_F(CorrectionScreen, ShipmentEntryTakesTheTypedBoxes)
{
    auto* q = open<KNTI0209>("KNTI0209");
    q->TxtCust_CODE->setText("0101");
    q->TXTPO_NO->setText("P1");
    q->sbStockQuery();
    ASSERT_EQ(q->SS->MaxRows(), 1);
    EXPECT_EQ(q->SS->GetText(11, 1), "1");
    q->BTNALL_Click();
    EXPECT_EQ(q->SS->GetText(12, 1) + "|" + q->SS->GetText(13, 1) + "|" + q->BTNALL->Caption(), "1|20.00|전체넘기기 취소");
    // The second click undoes the first: the count returns to 0 and the caption changes back.
    q->BTNALL_Click();
    EXPECT_EQ(q->SS->GetText(12, 1) + "|" + q->BTNALL->Caption(), "0|전체넘기기");
    q->SS->SetText(12, 1, "1");
    q->SS->SetText(13, 1, "20.00");
    for (auto [box, text] : {std::pair{q->txtWs_Serl, "1"}, {q->TXTNAME_NO, "1"}, {q->TXTSUB_COM, "0901"}})
        box->setText(text);

    // Seven digits, one over the limit. The header count stays at 1, which is the fixture's own
    // shipment.
    q->TXTPAPER_NO->setText("1234567");
    press(BTN_SAVE);
    EXPECT_EQ(dialogs.shown().back().text, "송장번호가 6자리를 초과할 수 없습니다.");
    EXPECT_EQ(count("MK_F2MOVE"), 1);

    // A short number is padded with zeros to six digits, 7 to 000007.
    q->TXTPAPER_NO->setText("7");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE PAPER_NO = '000007'"), "1");
    // This was the last box: three went out in SetUp and one here.
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 0);
    EXPECT_EQ(q->TXTPAPER_NO->Text(), ""); // ready for the next shipment
}

TEST_F(CorrectionScreen, StoredShipmentOpenedAndItsHeaderSaved)
{
    auto* q = open<KNTI0209>("KNTI0209");
    q->DATMOVE_DATE->setText("2031/03/14");
    dialogs.answerFinder(0, "자료찾기");
    q->BTNOPEN_Click();
    EXPECT_EQ(q->ModeText(), "조회");
    EXPECT_EQ(q->TXTPAPER_NO->Text() + "|" + q->txtCust_NAME->Text() + "|" + q->TXTSUB_NAME->Text(), "000055|한빛|외주편직");
    ASSERT_EQ(q->SS->MaxRows(), 1);
    // The stored row shows 3 boxes and their total weight, 3 x 20 = 60.
    EXPECT_EQ(q->SS->GetText(12, 1) + "|" + q->SS->GetText(13, 1), "3|60");
    EXPECT_FALSE(q->SS->isEnabled());

    // The header alone changes, under the date it was opened with.
    q->TXTTRUCK_FEE->setText("5000");
    // The changed date must not reach the table: the save finds the header by the date it was
    // opened with and updates only the fee, leaving the three box rows alone.
    q->DATMOVE_DATE->setText("2031/03/15");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT PAPER_NO, MOVE_DATE, TRUCK_FEE FROM MK_F2MOVE"), QStringList({"000055|2031/03/14|5000"}));
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
    EXPECT_EQ(q->ModeText(), "추가");
}

} // namespace

