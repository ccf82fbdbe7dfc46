#include "yarn/conversions/KNTI0214.h"

#include <QGridLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/colors.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/labels.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/boxes/text_box.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

QWidget* dateBox(QWidget* parent)
{
    auto* d = new dDate(parent);
    d->setObjectName(QStringLiteral("datNOW_DATE"));
    d->setFixedWidth(110);
    return d;
}

} // namespace

KNTI0214::KNTI0214()
    : yarn::BoxPickerScreen(QStringLiteral("KNTI0214"), QStringLiteral("내부 원사 스타일 전환 등록"), false, false),
      datNOW_DATE(static_cast<dDate*>(dateBox(SSPanel2))),
      target(SSPanel2, targetForm, 1,
             {.ownCustomer = true,
              .customerCaption = QStringLiteral("거래처명"),
              .fabricCaption = QStringLiteral("원단명"),
              .yarnCaption = QStringLiteral("원사명"),
              .enterAmongClosedToo = true})
{
    customerCodeWidth_ = 10;
    internalLists_ = true;
    // The block list is a narrow column of names beside the boxes: it shows no row numbers.
    SS->setDisplayRowHeaders(false);
    // The block chosen and the boxes chosen stand in light yellow.
    for (sSpread* grid : {SS, SS1}) grid->setSelBackColor(controls::kChosenColor);
    controls::sbFormRow(targetForm, 0, 0, QStringLiteral("전환일자"), datNOW_DATE);
    BTNSAVE = new btnButton(SSPanel2);
    BTNSAVE->setObjectName(QStringLiteral("BTNSAVE"));
    BTNSAVE->setCaption(QStringLiteral("저  장"));
    targetForm->addWidget(BTNSAVE, 1, 9);
    targetForm->setColumnStretch(8, 1);
    BTNSAVE->Click = [this] { fnTrapped([&] { BTNSAVE_Click(); }); };
    // Leaving the source customer confirms it as Enter does.
    yarn::sbEnterAndLeaving(txtCust_NAME, [this] { sbCustomerEnter(); });
}

void KNTI0214::sbTargetClear()
{
    target.sbClear();
    datNOW_DATE->setText(data::fnDatabaseTodayText());
}

void KNTI0214::sbBoxesListed(bool)
{
    // The target was named for the boxes listed before; the lot typed stays.
    target.sbClear();
}

void KNTI0214::BTNSAVE_Click()
{
    auto& dialogs = platform::Dialogs::current();
    const QString date = datNOW_DATE->Text().trimmed();
    if (!fnSaveDateOk(datNOW_DATE, date)) return;
    const yarn::ConvTarget t = target.target();
    if (const yarn::Outcome o = yarn::fnConvTargetCheck(t, true); !o.ok) {
        dialogs.msgBox(o.text, platform::MB_OK, o.title);
        // The clerk goes on in the box that lacks its value, in the order the check asks for them.
        if (QWidget* missing = target.fnMissingBox()) missing->setFocus();
        return;
    }
    const QList<yarn::ListedBox> boxes = fnTickedBoxes();
    // the totals under the boxes say what moves: no box, or boxes of no weight, is no yarn chosen
    if (boxes.isEmpty() || TXTYARN_KG->Value() == 0)
        return sbRefuseSave(QStringLiteral("원사 선택"), QStringLiteral("원사를 선택하지 않았습니다. "), nullptr);
    // The names as the clerk reads them: blanks typed around a name looked up are no part of it.
    const QString question =
        QStringList{QStringLiteral("원사를 이래와 같이 스타일을 전환하시겠습니까?     "), QString(),
                    QStringLiteral("거래처 : ") + target.TXTCOM_NAME->Text().trimmed(), QStringLiteral("스타일 : ") + t.styleNo,
                    QStringLiteral("원사명 : ") + t.order.yarnCode + QStringLiteral(") ") + target.CBOSNAME->Text().trimmed(), QString(),
                    QStringLiteral("BOX 수  : ") + TXTBOX_CNT->Text(), QStringLiteral("중량(㎏) : ") + TXTYARN_KG->Text()}
            .join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n");
    if (dialogs.msgBox(question, platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("저장 확인")) != platform::ID_YES)
        return;
    const yarn::Outcome o = yarn::fnInternalConvSave(*mSave, {date, gsUserCode}, t, boxes);
    if (!o.ok) {
        dialogs.msgBox(o.text, platform::MB_OK, o.title);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, QStringLiteral("저장 완료"));
    const int row = SS->ActiveRow();
    sbBlockList_Query();
    if (row >= 1 && row <= SS->MaxRows()) SS->SetActiveCell(1, row);
    SS_Click();
    target.sbClear();
}
