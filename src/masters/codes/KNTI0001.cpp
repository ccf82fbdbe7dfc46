#include "masters/codes/KNTI0001.h"

#include "app/shell/function_keys.h"

KNTI0001::KNTI0001() : CommonCodeScreen(QStringLiteral("KNTI0001"), QStringLiteral("SSPanel3"), QStringLiteral("SSPanel5"))
{
    setCaption(QStringLiteral("각종코드 관리"));
    setOfferedButtons({BTN_SAVE, BTN_PRINT});
}

void KNTI0001::Form_Load()
{
    CommonCodeScreen::Form_Load();
    // Placed once at their designed size, the grid's columns at their designed widths: the screen
    // follows no resize.
    sbArrange(13200, 8400, false);
}
