/*
 * Moves ticked boxes into another block on top of the box picker frame, which supplies the block
 * list, the box grid and the totals. The clerk picks the target through a finder that fills a
 * visible name and two hidden codes; the save trusts the codes, never the name. Saving checks the
 * input, asks once, writes through yarn::fnCartMoveSave and then lists the blocks and boxes again.
 */
#include "yarn/conversions/KNTI0216.h"

#include <QGridLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "yarn/conversions/cart_move_store.h"
#include "yarn/conversions/conv_target.h"

KNTI0216::KNTI0216() : yarn::BoxPickerScreen(QStringLiteral("KNTI0216"), QStringLiteral("창고 구르마 이동 등록"), false, false)
{
    cartOrder_ = true;
    // The cart move's box grid names its spinner column as the old cart screen did.
    SS1->SetText(23, 0, QStringLiteral("방직처"));
    // Its hidden order and worksheet columns at the widths the old cart screen gave them.
    SS1->setColWidth(24, 7);
    SS1->setColWidth(25, 12);
    datNOW_DATE = new dDate(SSPanel2);
    datNOW_DATE->setObjectName(QStringLiteral("datNOW_DATE"));
    datNOW_DATE->setFixedWidth(110);
    TXTCGBL_NAME = controls::fnTextBox(SSPanel2, QStringLiteral("TXTCGBL_NAME"), 30);
    TXTCGBL_NAME->setIsdicbtn(true);
    // The hidden pair identifies the target block: a block code counts only together with its
    // warehouse code.
    TXTCG_CODE = controls::fnTextBox(SSPanel2, QStringLiteral("TXTCG_CODE"), 2);
    TXTBL_CODE = controls::fnTextBox(SSPanel2, QStringLiteral("TXTBL_CODE"), 8);
    TXTCG_CODE->setVisible(false);
    TXTBL_CODE->setVisible(false);
    BTNSAVE = new btnButton(SSPanel2);
    BTNSAVE->setObjectName(QStringLiteral("BTNSAVE"));
    BTNSAVE->setCaption(QStringLiteral("저  장"));
    controls::sbFormRow(targetForm, 0, 0, QStringLiteral("이동일자"), datNOW_DATE);
    controls::sbFormRow(targetForm, 0, 1, QStringLiteral("블럭"), TXTCGBL_NAME);
    targetForm->addWidget(BTNSAVE, 0, 5);
    targetForm->setColumnStretch(4, 1);
    int n = 0;
    const auto def = [&](const char* field, const char* caption, int width, QWidget* target) {
        sbDic_AddDef(blockDefs_, QLatin1String(field), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, 0, {},
                     target != nullptr);
    };
    // Choosing a row in the finder fills both codes and the block name; the warehouse name is
    // there to read and goes to no box.
    def("A.CG_CODE", "창고코드", 0, TXTCG_CODE);
    def("B.CG_NAME", "창고명", 10, nullptr);
    def("A.BL_CODE", "블럭코드", 10, TXTBL_CODE);
    def("A.BL_NAME", "블럭명", 15, TXTCGBL_NAME);
    TXTCGBL_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) fnTrapped([&] { Data_Find(); });
    };
    TXTCGBL_NAME->FindRequest = [this] { fnTrapped([&] { Data_Find(); }); };
    // A block name typed over drops the block chosen: the save refuses a move without one rather
    // than moving the boxes into the block before.
    for (cText* chosen : {TXTCG_CODE, TXTBL_CODE}) sbNameEmptiesCode(TXTCGBL_NAME, chosen);
    BTNSAVE->Click = [this] { fnTrapped([&] { BTNSAVE_Click(); }); };
    // Leaving the customer confirms it as Enter does.
    yarn::sbEnterAndLeaving(txtCust_NAME, [this] { sbCustomerEnter(); });
}

void KNTI0216::sbTargetClear()
{
    for (cText* b : {TXTCGBL_NAME, TXTCG_CODE, TXTBL_CODE}) b->setText({});
    // The date goes back to today only here. sbBoxesListed leaves it alone, so a date set by the
    // clerk survives the choice of another block.
    datNOW_DATE->setText(data::fnDatabaseTodayText());
}

void KNTI0216::sbBoxesListed(bool chosen)
{
    // The target block was chosen for the boxes the clerk listed before; a new block list keeps it.
    if (chosen)
        for (cText* b : {TXTCGBL_NAME, TXTCG_CODE, TXTBL_CODE}) b->setText({});
}

void KNTI0216::Data_Find()
{
    // Emptied before the finder opens, so closing it without a choice leaves no target rather than
    // the earlier one.
    TXTCG_CODE->setText({});
    TXTBL_CODE->setText({});
    // A block name typed offers the blocks whose name contains it.
    QString from = QStringLiteral("  from MK_BLOCK A INNER JOIN MK_CHANGGO B ON A.CG_CODE = B.CG_CODE  where 1=1 ");
    const QString typed = TXTCGBL_NAME->Text().trimmed();
    // An empty box adds no condition and offers every block; "A1" adds LIKE '%A1%' after the where
    // 1=1.
    if (!typed.isEmpty())
        from += QStringLiteral(" AND LTRIM(RTRIM(A.BL_NAME)) LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%' ");
    fnCodeFindMulti(blockDefs_, QStringLiteral("자료찾기"), QStringLiteral("MK_BLOCK"), from, QStringLiteral("A"), 0, true,
                    QStringLiteral("H"), 0);
}

void KNTI0216::BTNSAVE_Click()
{
    auto& dialogs = platform::Dialogs::current();
    // Read once, so the date checked is the date saved.
    const QString date = datNOW_DATE->Text().trimmed();
    if (!fnSaveDateOk(datNOW_DATE, date)) return;
    // Tests the codes, since a name typed without using the finder is no choice.
    if (TXTCG_CODE->Text().trimmed().isEmpty() || TXTBL_CODE->Text().trimmed().isEmpty())
        return sbRefuseSave(QStringLiteral("블럭 누락"), QStringLiteral("블럭을 선택하지 않았습니다. "), TXTCGBL_NAME);
    // The same list serves the test below and the save. One ticked box already in the target
    // refuses the whole move: with 5 ticked and 1 lying there, none moves. Both codes must match,
    // so an equal block code in another warehouse is accepted.
    const QStringList barcodes = fnTickedBarcodes();
    if (barcodes.isEmpty()) return sbRefuseSave(QStringLiteral("원사 선택"), QStringLiteral("원사를 선택하지 않았습니다. "), nullptr);
    // A box already lying in the target block would move nowhere.
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (barcodes.contains(SS1->GetText(kBarcode, r).trimmed()) && SS1->GetText(kCgCode, r).trimmed() == TXTCG_CODE->Text().trimmed()
            && SS1->GetText(kBlCode, r).trimmed() == TXTBL_CODE->Text().trimmed())
            return sbRefuseSave(fnWorkText({"블럭 선택", "Chọn block"}),
                                fnWorkText({"같은 블럭으로는 이동할 수 없습니다. ", "Không thể di chuyển vào cùng một block. "}), TXTCGBL_NAME);
    // The count and weight shown are the frame's totals as they stand, not worked out again from
    // the barcodes.
    const QString question = QStringLiteral("원사를 이래와 같이 블럭이동을 하시겠습니까?     \r\n\r\n창고/블럭 : ")
                           + TXTCGBL_NAME->Text().trimmed() + QStringLiteral("\r\n\r\nBOX 수  : ") + TXTBOX_CNT->Text()
                           + QStringLiteral("\r\n중량(㎏) : ") + TXTYARN_KG->Text() + QStringLiteral("\r\n");
    if (dialogs.msgBox(question, platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("저장 확인")) != platform::ID_YES)
        return;
    const yarn::Outcome o = yarn::fnCartMoveSave(*mSave, {date, gsUserCode}, TXTCG_CODE->Text(), TXTBL_CODE->Text(), barcodes);
    // A failed save returns before anything is cleared, so the ticks, date and target stay for
    // another try.
    if (!o.ok) {
        dialogs.msgBox(o.text, platform::MB_OK | (o.warn ? platform::MB_EXCLAMATION : 0), o.title);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, QStringLiteral("저장 완료"));
    // The place is kept by row number, because the query rebuilds the list. Row 4 is chosen again
    // if the new list has at least 4 rows; with 3, the active cell stays where the query left it.
    const int row = SS->ActiveRow();
    sbBlockList_Query();
    if (row >= 1 && row <= SS->MaxRows()) SS->SetActiveCell(1, row);
    // Lists the active block's boxes again, so the grid shows what is left after the move.
    SS_Click();
    // sbBoxesListed empties these only when a block was chosen, so the save does it itself: the
    // next move needs a target picked anew.
    for (cText* b : {TXTCGBL_NAME, TXTCG_CODE, TXTBL_CODE}) b->setText({});
}
