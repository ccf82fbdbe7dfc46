#pragma once
// KNTI0010 "브랜드 등록": the yarn brands (MK_BRAND), one per row of a one-column grid, saved by
// their row letters. The grid-only shape of the master screen cycle: Query, Save and Exit.
// Decisions of this screen: a brand still named by another table is not deleted (the save is
// refused in a box naming what holds it); rows typed and not yet saved stay when the screen
// comes to the front again, and are asked about before a query replaces them.
#include "data/master_cycle/master_grid_screens.h"

class sSpread;
class xPanel;

class KNTI0010 : public GridOnlyScreen {
    Q_OBJECT
public:
    KNTI0010();

    xPanel* xPanel1;
    sSpread* SS;

protected:
    void sbForm_FieldInit() override {}
    void sbSS_ColumnInit() override;
    void sbFirstAction() override;
    // The reset only empties the grid: the brands shown stay stored, so there is nothing to ask
    // about (a row typed and not saved still gets the unsaved-input question).
    bool fnConfirmReset() override { return true; }
    void resizeEvent(QResizeEvent* event) override;
};
