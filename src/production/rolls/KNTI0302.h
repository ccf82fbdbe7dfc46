#pragma once
// KNTI0302 "호기별 절수.LOT.작업자 수정 등록": the floor office corrects the rolls of a production
// day. The left grid SS1 lists the day's order lines of a department and shift; a click loads the
// rolls of that line's machine into SS, where weight, lot, RPM, counter, worker, room and shift
// are corrected, rolls moved to the selected line, added (Enter in the room cell of the last row)
// and marked for deletion. The save is rolls/roll_save.h.
// Decisions of this screen:
// - Every handler and look-up asks the status rules (roll_rules.h); the save asks them again
//   against the statuses stored at that moment.
// - Typed rolls are never dropped without the unsaved-input question: another machine clicked, a
//   new list query, the reset and a shift change all ask.
// - The shift worker is stamped on every roll the rules let it change, and every complete row is
//   written; a delete-marked roll is deleted whatever its weight; 0 in any form is no weight.
// - Finders closed without a choice leave the lot or worker cell as it was.
// - A refusal of a key or a cell change in the roll grid is shown once it is handled, never
//   inside it.
// - A new row's number in the grid is a proposal; the save numbers it over every stored roll of
//   the machine and day.
// - A proposed roll takes the shift of its list line, not always the day's: a night line may
//   share its serial with another customer's day line. The save refuses, before its questions, a
//   roll whose shift and serial name another line than the one it shows, or none.
#include "app/screen.h"

class ComboBox;
class QLabel;
class cText;
class dDate;
class fpSpread;
class lTitle;
class xPanel;

class KNTI0302 : public Screen {
    Q_OBJECT
public:
    KNTI0302();

    dDate* NOWDate;
    ComboBox* CBOFT_CODE;
    ComboBox* CBOFT_NAME;
    ComboBox* CBODN;
    lTitle* lTitle16;
    cText* TXTWORK_NAME;
    cText* TXTWORK_ID;
    fpSpread* SS1;
    fpSpread* SS;
    QLabel* lblDMAKE;
    QLabel* lblNMAKE;
    xPanel* xPanel3;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void Data_Save() override;

    void fnDataSSQuery();
    // The rolls of list row `row`'s machine; `ask` false after a save (nothing is unsaved then).
    void sbRollGrid_Load(int col, int row, bool ask = true);
    void sbRollGrid_AddRow();
    void sbLotFind(int col, int row);
    void sbWorkerFind(int col, int row);
    void CBODN_Click();
    void SS_Change(int col, int row);
    void SS_ButtonClicked(int col, int row, int buttonDown);
    void SS_Click(int col, int row);
    void SS_DblClick(int col, int row);
    void SS_KeyDown(int& keyCode, int shift);
    void TXTWORK_NAME_KeyDown(int& keyCode, int shift);
    void TXTWORK_NAME_FindRequest();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fnRowsTyped() const;
    // The unsaved-input question; true when the typed rows may be dropped.
    bool fnDropTyped();
    void sbRollGridClear();
    // Shows the refusal of `action` on row `row` as loaded; true when it was refused.
    bool fnRefused(int row, int action);
    void sbRefusalBox(const QString& message, const QString& title = {});
    void sbSetState(int row);
    void sbProposeShift(int row, int line);
    void sbShiftCaption();

    db::DbSession* mDb = nullptr;
    bool resetting_ = false;
    bool deferBoxes_ = false; // in the grid's key or change handling: refusals are shown after it
    // The delete mark's tick just refused: the click that ticked it says so once, not again as a click.
    bool deleteRefused_ = false;
    int loadedRow_ = 0; // the list row whose machine the roll grid shows
    QString rollsDate_; // the production date the roll grid was loaded for; empty when cleared
    int listedShift_ = 0; // the shift item the list and the roll grid were read for
};
