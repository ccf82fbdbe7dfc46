#pragma once
// 창고 구르마 이동 등록: boxes of a block ticked and moved to another block (any block of any
// warehouse, found by its name) on the date of the screen's date box, after a Yes/No confirmation
// (yarn::fnCartMoveSave). The box picker frame lists and ticks.
#include <vector>

#include "data/binding/descriptors.h"
#include "yarn/conversions/box_picker.h"

class dDate;

class KNTI0216 : public yarn::BoxPickerScreen {
    Q_OBJECT
public:
    KNTI0216();

    dDate* datNOW_DATE;
    cText* TXTCGBL_NAME;
    cText* TXTCG_CODE;
    cText* TXTBL_CODE;
    btnButton* BTNSAVE;

    // The target-block finder over the blocks whose name holds the typed text.
    void Data_Find() override;
    void BTNSAVE_Click();

protected:
    void sbTargetClear() override;
    void sbBoxesListed(bool chosen) override;

private:
    std::vector<LookupColumnDef> blockDefs_;
};
