#pragma once
// KNTI0004 "검단실 코드 등록": the fabric inspection rooms (MK_INSPECT) in one editable grid, a
// grid-only screen of the master screen cycle (query, save, exit).
//
// A room added here is in use: the table gives it USE_YN "Y", so the room lists that ask for
// rooms in use offer it at once. Activation reads the list again only when the grid holds no
// unsaved edits, so returning from another screen never drops what was typed. A room that other
// rows still name is not deleted (the code-in-use check of the grid save), and a code holding a
// quote is refused before the save question.
#include "data/master_cycle/master_grid_screens.h"

class sSpread;
class xPanel;

class KNTI0004 : public GridOnlyScreen {
    Q_OBJECT
public:
    KNTI0004();

    xPanel* xPanel1;
    sSpread* SS;

    // The list, with the code column painted.
    void Data_Query() override;

protected:
    void sbSS_ColumnInit() override;
    void sbForm_FieldInit() override {}
    void sbFirstAction() override;
    bool fnBusinessRule() override;
    void resizeEvent(QResizeEvent* event) override;
};
