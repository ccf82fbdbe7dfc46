#pragma once
// KNTI0101 "각종코드 등록": the common codes of area "30", from the main menu. The group "60"
// (the stores' sites) is kept outside the program and refused here; a save is confirmed in a box;
// the panels follow the window's size.
#include "masters/codes/common_code_screen.h"

class KNTI0101 : public CommonCodeScreen {
    Q_OBJECT
public:
    KNTI0101();

    bool fnBusinessRule() override;

protected:
    void sbSaved() override;
    void resizeEvent(QResizeEvent* event) override;
};
