#pragma once
// KNTI0001 "각종코드 관리": the second common-code screen, opened by no menu entry. Every group may
// be saved, a save shows no box, Print opens the code list print KNTR0001, and the panels keep
// their designed size.
#include "masters/codes/common_code_screen.h"

class KNTI0001 : public CommonCodeScreen {
    Q_OBJECT
public:
    KNTI0001();

    void Form_Load() override;
};
