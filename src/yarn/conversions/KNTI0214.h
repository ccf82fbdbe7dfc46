#pragma once
// 내부 원사 스타일 전환 등록: boxes of a block moved between the mill's own account "0001" and an
// order, or between two orders one of which is the mill's, on the date of the screen's date box
// (yarn::fnInternalConvSave, after a Yes/No confirmation). The target panel has a customer of its
// own; its yarns are the target style's.
#include "yarn/conversions/box_picker.h"
#include "yarn/conversions/conv_target.h"

class dDate;

class KNTI0214 : public yarn::BoxPickerScreen {
    Q_OBJECT
public:
    KNTI0214();

    dDate* datNOW_DATE;
    yarn::ConvTargetPanel target;
    btnButton* BTNSAVE;

    void BTNSAVE_Click();

protected:
    void sbTargetClear() override;
    void sbBoxesListed(bool chosen) override;
};
