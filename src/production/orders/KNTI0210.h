#pragma once
// KNTI0210 "호기별 카운터.RPM.절중량.생산량 설정 등록": the machine orders of a department and date.
// The grid lists every machine in use with its orders; a click on an order loads its day and night
// settings into the two panels; the targets follow the typing; the panel buttons save one shift,
// the toolbar both (machine_order.h, which also writes the standing order); "선택 삭제" deletes the
// ticked orders, the toolbar delete the orders shown.
//
// Decisions of this screen:
// - The clicked order is found by its date, machine, shift and serial, so an order whose worksheet
//   is gone still loads and can be deleted; the other shift's order of the same fabric fills its
//   panel, whatever its serial (the shifts are numbered apart; one of equal serial first). Each
//   panel keeps its own order's serial for the saves and the delete; the serial box shows the
//   clicked or saved order's.
// - A click on another row, a reset or closing asks the unsaved-input question when the panels
//   hold typing not yet saved.
// - Every question (the lot, the delete) is asked before the writer opens its transaction; the
//   toolbar delete asks once for both shifts.
// - After a delete the panels are emptied (department and date stay): what they showed is gone.
// - A machine list that receives the focus is filled again for the department but keeps the
//   machine chosen when it is one of them (Tab through the screen never drops a loaded machine).
// - Typing in the customer name drops the customer code, so a name typed over is looked up again
//   on leaving the box.
#include <optional>

#include <array>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class CheckBox;
class ComboBox;
class CommandButton;
class btnButton;
class cFloat;
class cText;
class dDate;
class fpSpread;
class QLabel;

namespace production {
struct MachineOrder;
struct OrderLineKey;
enum class OrderDeleteKind;
}

class KNTI0210 : public Screen {
    Q_OBJECT
public:
    KNTI0210();

    // One shift's panel ("D" day, index 0; "N" night, index 1).
    struct Panel {
        cFloat* ROLL_KG = nullptr;
        cFloat* UNIT_COUNT = nullptr;
        ComboBox* WORK_TIME = nullptr;
        ComboBox* CHG_RATE = nullptr;
        cFloat* TGT_RPM = nullptr;
        cFloat* RPM = nullptr;
        cFloat* THIS_COUNT = nullptr;
        cFloat* ROLL_CNT = nullptr;
        cFloat* ORDER_KG = nullptr;
        cText* Lot_No = nullptr;
        cText* WORK_ID = nullptr;
        cText* WORK_NAME = nullptr;
        cText* GUBUN = nullptr;
        cText* END = nullptr;
        CheckBox* CHKEND = nullptr;
        CommandButton* BTNSAVE = nullptr;
        QString readStamp; // ISNULL(UP_DATE, INS_DATE) of the loaded order, "" for none
        // The serial of the order the panel holds, 0 for none: day and night are numbered apart,
        // so the serial box cannot name both.
        int serial = 0;
    };

    ComboBox* CBOFT_CODE;
    ComboBox* CBOFT_NAME;
    dDate* DATORDER_DATE;
    ComboBox* CBOMACH_CODE;
    ComboBox* CBOMACH_NAME;
    cFloat* TXTCHIM_SU;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    ComboBox* cboTG_Gubun;
    ComboBox* cboTG_Gubun1;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTWS_NAME;
    cText* TXTWS_SERL;
    cText* TXTNAME_NAME;
    cText* TXTNAME_NO;
    cText* TXTSERL;
    cText* TXTSMP_NO;
    cText* TXTBODY_GUBUN;
    std::array<Panel, 2> panel;
    CommandButton* BTNDELETE_ALL;
    CommandButton* BTNSELECT;
    CommandButton* CALC_ORDER;
    fpSpread* SS;

    QString msMode; // "추가" or "조회"

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataSSQuery(); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    // The unsaved-input question's Save: the panels that hold an order or a worker.
    void sbSaveUnsaved() override;

    void fnDataSSQuery();
    // The order of grid row `row` into both panels.
    void fnDataQuery(int row);
    void SS_Click(int col, int row);
    // The targets of panel `i` from its settings.
    void sbTargetCalc(int i);
    void sbPanelSave(int i);
    void sbDeleteTicked();
    void sbSelectAll();
    void sbTargetReset();
    void sbMachineCombo_Fill();
    // The lookups.
    void sbCustomerFind();
    // Each true when a name found nowhere took the focus back to its emptied box.
    bool sbCustomerLookup();
    void sbStyleFind();
    bool sbStyleLookup();
    void sbCombinationFind();
    void sbLotFind(int i);
    void sbLotCheck(int i);
    void sbWorkerFind(int i, bool afterName);
    void sbWorkerLookup(int i);
    bool fnSampleMode() const;
    bool fnSettingsEditor() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbForm_FieldInit();
    void sbForm_DicInit();
    void sbSS_ColumnInit();
    void sbOrderCombo_Init();
    // `firstRate`: the efficiency lists select their first item ("0"), as a reset does; a row
    // click leaves them without a choice, so a shift without an order shows no efficiency.
    void sbPanelsClear(bool firstRate = true);
    // A statement that cannot be opened closes the screen, once the event that ran it is over.
    production::MachineOrder fnOrder() const;
    bool fnSave(int shifts);
    void sbReadStamps();
    // The writer's delete of `keys` (`confirm`: its question, asked once the lines pass their
    // checks); its refusal shown, or the done box under `doneTitle`.
    bool fnDeleteLines(const std::vector<production::OrderLineKey>& keys, production::OrderDeleteKind kind,
                       const QString& doneTitle, const std::function<bool()>& confirm = {});
    void sbSelectDepartment(const QString& code);
    // Loads the order of `shift` and `serial` into panel `i`; with `fabric` the order of that
    // fabric, the one of `serial` when there are several. A statement that cannot be opened leaves
    // its error in `failed` for the caller to show once the hourglass is gone.
    bool fnLoadShift(int i, const QString& date, const QString& machine, const QString& shift, int serial,
                     const production::MachineOrder* fabric, std::optional<QString>* failed);

    db::DbSession* mDb = nullptr;
    db::DbSession* mDb2 = nullptr;
    std::vector<FieldControlInfo> mFields[2];
    std::vector<GridColumnInfo> mColumns;
    std::vector<LookupColumnDef> mComboDefs, mSampleDefs, mLotDefs[2];
    bool mSortDescending = false;
    bool mPoRuleOff = false;
    // While the program fills or clears the panels: what it sets is no typing to compute from.
    bool mFilling = false;
};
