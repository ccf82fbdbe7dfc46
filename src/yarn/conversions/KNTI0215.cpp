#include "yarn/conversions/KNTI0215.h"

#include <QGridLayout>
#include <QLineEdit>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

KNTI0215::KNTI0215()
    : yarn::BoxPickerScreen(QStringLiteral("KNTI0215"), QStringLiteral("거래처 원사스타일 전환 요청 등록"), true, true),
      target(SSPanel2, targetForm, 0, {false, true}, [this] { return TxtCust_CODE->Text(); })
{
    BTNSAVE = new btnButton(SSPanel2);
    BTNSAVE->setObjectName(QStringLiteral("BTNSAVE"));
    BTNSAVE->setCaption(QStringLiteral("저    장"));
    targetForm->addWidget(BTNSAVE, 0, 7);
    targetForm->setColumnStretch(6, 1);
    // The target panel as high as the old screen's (1155 twips), the box panel under it.
    SSPanel2->setFixedHeight(controls::twipsToPixels(1155));
    // The block panel as wide as the old screen's (3105 twips), its blocks without row numbers:
    // the block's name is what the clerk reads there, and the narrower panel leaves the boxes the room.
    if (auto* blocks = findChild<QWidget*>(QStringLiteral("xPanel1")))
        blocks->setFixedWidth(controls::twipsToPixels(3105));
    SS->setDisplayRowHeaders(false);
    SS->setColWidth(0, 0); // no room kept for them when the columns share the grid's width
    TXTCIPHA_NO = new QLineEdit(SSPanel2);
    TXTCIPHA_NO->setObjectName(QStringLiteral("TXTCIPHA_NO"));
    TXTCIPHA_NO->setVisible(false);
    BTNSAVE->Click = [this] { fnTrapped([&] { BTNSAVE_Click(); }); };
    // Leaving the customer confirms it as Enter does: its edit emptied the code the block clicks and
    // the box queries read.
    yarn::sbEnterAndLeaving(txtCust_NAME, [this] { sbCustomerEnter(); });
    // Its reset leaves the lot: the boxes of the next block chosen are narrowed by it again.
    resetKeepsLot_ = true;
    // Enter goes from the block chosen to the style it moves to, then through the boxes ticked to
    // the save; the style and lot that narrow the boxes come last (the sample number, where shown,
    // before them).
    controls::fnTabChain({CBOCG_NAME, txtCust_NAME, SS, target.TXTSTYLE_NO, target.CBOWSNAME, target.CBOSNAME, SS1, TXTBOX_CNT,
                          TXTYARN_KG, BTNSAVE, BTNSELECT, target.TXTSMP_NO, CBOSTYLE_NO, TXTLOT_NO});
}

void KNTI0215::sbTargetClear()
{
    target.sbClear();
    TXTCIPHA_NO->clear();
}

void KNTI0215::BTNSAVE_Click()
{
    const yarn::Outcome o = yarn::fnCustomerConvSave(
        *mSave, {data::fnDatabaseTodayText(), gsUserCode}, target.target(), fnTickedBoxes());
    auto& dialogs = platform::Dialogs::current();
    if (!o.ok) {
        dialogs.msgBox(o.text, platform::MB_OK, o.title);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, QStringLiteral("저장 완료"));
    SS_Click();
}
