// The correction screens on the shell: a shipment's rows per line and weight, a lowered count
// and a cancel click saved through the screen, and a re-receipt that may not be raised.
#include "controls/date_box.h"
#include "controls/grid/grid.h"
#include "controls/text_box.h"
#include "db/db_session.h"
#include "masters/masters_fixture.h"
#include "yarn/subcon_correction_screen.h"
#include "yarn/subcon_ship_save.h"

namespace {

class CorrectionScreen : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                                     "YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, INS_SCODE, INS_DATE) "
                                     "VALUES ('20310301001-000%1', '1', 1, '01', 'A-01', '3103000001', 'P1', '0101', '10001', 1, "
                                     "'0201', '0301', 'L-7', 'BR', 20, '2031/03/01', 'T', GETDATE())")
                                 .arg(n)));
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
        in.rows = {{"10001", "0201", "BR", "L-7", "01", "A-01", "20", "3", "", "0301"}};
        db::DbSession s(gobjConnHolder->Connection());
        const auto out = yarn::fnShipmentSave(s, in);
        ASSERT_TRUE(out.ok) << out.message.toStdString();
    }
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
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kOutCnt, 1), "3");
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kOldCnt, 1), "4");
    ss.SetText(SubconCorrectionScreen::kNewCnt, 1, "2");
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    EXPECT_EQ(ss.GetText(0, 1), "U");
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kNewKg, 1), "40.00");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 2);
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_F2MOVE_SUB"), "2");

    ASSERT_EQ(ss.GetText(SubconCorrectionScreen::kOutCnt, 1), "2");
    q->SS_Click(SubconCorrectionScreen::kCancel, 1);
    EXPECT_EQ(ss.GetText(SubconCorrectionScreen::kCancel, 1), "1");
    dialogs.answerMessage(platform::ID_YES, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(count("MK_CHULGO_LOG"), 0);
    EXPECT_EQ(count("MK_F2MOVE"), 0);
    EXPECT_EQ(count("MK_BLOCKSTATUS"), 4);
}

TEST_F(CorrectionScreen, RaiseBeyondStockIsRefusedBeforeTheQuestion)
{
    SubconCorrectionScreen* q = query("KNTI0232");
    q->SS->SetText(SubconCorrectionScreen::kNewCnt, 1, "5");
    q->SS_EditChange(SubconCorrectionScreen::kNewCnt, 1);
    press(BTN_SAVE);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().back().text.startsWith("재고 이상으로 출고할 수 없습니다")) << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(count("MK_CHULGO_LOG"), 3);
}

} // namespace
