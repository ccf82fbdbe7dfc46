/*
 * Adapts the common-code screen through its overrides: a rule on the group code, a message after
 * saving and a layout that follows the window.
 */
#include "masters/codes/KNTI0101.h"

#include "app/messages.h"
#include "controls/boxes/text_box.h"
#include "controls/form_boxes.h"
#include "platform/dialogs.h"

KNTI0101::KNTI0101() : CommonCodeScreen(QStringLiteral("KNTI0101"), QStringLiteral("xPanel1"), QStringLiteral("xPanel2"))
{
    setCaption(QStringLiteral("각종코드 등록"));
}

bool KNTI0101::fnBusinessRule()
{
    // Compares the text exactly: "60" shows the box and returns false, while any other text, an
    // empty one included, returns true.
    if (TxtBulru_Code->Text() != QLatin1String("60")) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("저장품 수불업장은 수정할 수 없습니다!"), platform::MB_EXCLAMATION,
                                        gsMsgTitle());
    return false;
}

void KNTI0101::sbSaved()
{
    platform::Dialogs::current().msgBox(QStringLiteral("자료 저장이 완료되었습니다."), platform::MB_OK,
                                        QStringLiteral("자료저장"));
}

void KNTI0101::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; the panels are then arranged to the current inner
    // size.
    CommonCodeScreen::resizeEvent(event);
    sbArrange(controls::fnInnerWidth(this), controls::fnInnerHeight(this), true);
}
