#pragma once
// 거래처 원사스타일 전환 요청 등록: the boxes of a customer's block ticked and moved to another order
// of the same customer (yarn::fnCustomerConvSave), on the workstation's date. The box picker frame
// lists and ticks; the target panel names the style, its fabric or sample request, and the yarn
// of that fabric.
#include "yarn/conversions/box_picker.h"
#include "yarn/conversions/conv_target.h"

class QLineEdit;

class KNTI0215 : public yarn::BoxPickerScreen {
    Q_OBJECT
public:
    KNTI0215();

    yarn::ConvTargetPanel target;
    btnButton* BTNSAVE;
    QLineEdit* TXTCIPHA_NO;

    void BTNSAVE_Click();

protected:
    void sbTargetClear() override;
};
