#pragma once
// 본작업 예비오더 등록: one pre-order (MK_PRE_ORDER) at a time, a single-record screen of the master
// screen cycle: query and moves by receipt number, reset, save, delete and the find window.
//
// Its own decisions:
// - The save goes through the pre-order writer (preorder_writer.h): its refusals, and a new
//   pre-order numbered inside the save's transaction; a month whose 999 numbers are used up is
//   refused with a message once the transaction has ended.
// - The save and the delete pass the entry date window on the decision date, else the consultation
//   date; a pre-order with neither date has nothing to check and is saved.
// - Activation queries the pre-order of the receipt box unless the screen holds unsaved input
//   (kept); the find window and the moves ask the unsaved-input question first.
// - Every key in the style box drops the chosen style and what was taken over from its worksheet;
//   Enter, leaving the box, F9 and the find button look the style up and take over its worksheet
//   (several worksheets: a finder over that style's worksheets). A key, or a finder closed
//   without a choice, while no style is chosen takes nothing over: with nothing taken over there
//   is nothing to drop, and the boxes keep what the user typed into them.
// - Editing the customer name drops its code, as editing the other names does; Enter and leaving
//   the box look the name up again.
// - The reset unlocks the boxes a style's worksheet fills, so a new pre-order can be typed in full,
//   and sets the status of a pre-order still open.
// - The weight per square metre follows every edit of the weight per yard.
#include <vector>

#include "data/lookups/lookups.h"
#include "data/binding/fills.h"
#include "data/master_cycle/registration_screen.h"

class ComboBox;
class MaskEdBox;
class cFloat;
class cText;
class dDate;

class KNTI0206 : public RegistrationScreen {
    Q_OBJECT
public:
    KNTI0206();

    // The save rule, then the writer's save of the bound record; queried again once saved.
    void Data_Save() override;

    cText* TXTRECEIPT_NO;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPRE_STYLE;
    ComboBox* CBOFT_CODE;
    ComboBox* CBOFT_NAME;
    MaskEdBox* TXTDECISION_MMDD;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    cText* TXTWS_NAME;
    dDate* DATCOUNSEL_DATE;
    cText* TXTTALK_MAN;
    cText* TxtTALK_NAME;
    cText* TXTCHARGE_MAN;
    cText* TXTBUY_CODE;
    cText* TXTBUY_NAME;
    cText* TXTDIV_CODE;
    cText* TXTDIV_NAME;
    ComboBox* cboTG_Gubun;
    ComboBox* cboTG_Gubun1;
    cText* TXTTF_CODE;
    cText* TXTTF_NAME;
    cText* TXTTFS_CODE;
    cText* TXTTFS_NAME;
    cText* TXTYARN_GUBUN;
    cFloat* TXTORDER_QTY;
    cFloat* TXTUNIT_PRICE1;
    cFloat* TXTUNIT_PRICE2;
    cText* TXTEXPECT_DATE;
    cText* TXTDELI_DATE;
    cText* TXTBUSINESS_MANAGER;
    cText* TXTBUSINESS_MANAGER_NAME;
    cFloat* TXTMACH_INCH;
    cFloat* TXTCHIM_CNT1;
    cFloat* TXTCHIM_CNT2;
    cFloat* TXTWIDTH;
    cFloat* TXTWIDTH_ETC;
    cFloat* TXTYD_WEIGHT;
    cFloat* TXTM2_WEIGHT;
    ComboBox* CBOWASHING;
    ComboBox* CBOWASHING1;
    cFloat* TxtRoll_kg;
    cText* TXTLL_STD;
    cFloat* FltLoop_F;
    cFloat* FltLoop_B;
    cFloat* FltLoop_T;
    cText* TXTDYEING_HOUSE;
    cFloat* TXTCOMBO_CNT;
    ComboBox* CBOSTATUS;
    ComboBox* CBOSTATUS_NAME;
    dDate* DATDECISION_DATE;
    MaskEdBox* TXTCONFIRM_DATE1;
    cText* TXTCOMMENT1;
    MaskEdBox* TXTCONFIRM_DATE2;
    cText* TXTCOMMENT2;
    cText* TXTCANCEL_NOTE;

    // The boxes a style's worksheet fills, locked while the pre-order names a style.
    std::vector<QWidget*> fnWorksheetBound() const;
    void sbWorksheetBoundEnabled(bool enabled);

    // Empties what a worksheet gives, then takes over the worksheet of the chosen style: one is
    // copied, several open a finder over the style's worksheets; either locks the boxes again.
    void sbWorksheet_TakeOver();
    // The weight per square metre from the weight per yard and the second width.
    void sbM2Weight_Calc();
    // The worksheet name: yarn kind, structure name and sub-structure name.
    void sbWsName_Make();
    // The structure and sub-structure codes are kept when the group or the structure changes after
    // they were chosen (the boxes keep what the clerk sees), and the save stores them with the group
    // and structure shown then: a structure code names another structure in another group, so each
    // must be found under the parents it is saved with. False after the level's message.
    bool fnFabricClassStands();
    // The yarn-kind finder over the production standards of the sub-structure.
    void sbYarnGubun_Find();
    // The yarn kind typed, when the sub-structure holds it exactly once: taken as stored.
    bool fnYarnGubun_Single();

    // The lookups of the name boxes (Enter or leaving the box; F9 and the find button).
    void sbCustomerLookup(bool finderOnly);
    // The pairs under another pair (style under customer, buyer team under buyer).
    std::vector<ChildPair> fnChildPairs();
    void sbStyleLookup(bool finderOnly);
    // The style's finder (`finderOnly`) or the typed number resolved (its finder's headers as left
    // by `leaving` the box), then the takeover when a style was chosen, or dropped after it `stood`.
    void sbStyleResolve(bool finderOnly, bool stood, bool leaving);
    void sbPersonLookup(cText* code, cText* name, bool finderOnly, bool narrowFinder);
    void sbBuyerLookup(bool finderOnly);
    void sbDivisionLookup(bool byName, bool finderOnly);
    // `finderOnly`: F9 (a choice moves on) or, with `button`, the box's finder button (the focus
    // stays); otherwise the name typed is resolved.
    void sbStructureLookup(bool finderOnly, bool button = false);
    void sbSubStructureLookup(bool finderOnly, bool button = false);

protected:
    void sbForm_FieldInit() override;
    void sbForm_DicInit() override;
    void sbListFill() override;
    void sbFirstAction() override;
    void sbSetDefaults() override;
    void sbAfterQuery() override;
    bool fnBusinessRule() override;
    bool fnDeleteRule() override;

private:
    QString mChosenCustomer; // the customer code the last customer lookup left
    void sbPairCombos(ComboBox* code, ComboBox* name);
    void sbWireLookups();
    // The production standards of the group, structure and sub-structure in the boxes.
    QString fnYarnGubunWhere() const;
    bool fnDateAllowed(const QString& date, const QString& word);
    // A code the pre-order shown stores that its list does not offer (a department since taken
    // out of house, a washing or status code taken off its group): shown as the list's last item,
    // with its stored name, while that pre-order is shown, so that saving another box keeps it.
    void sbStoredCodesShown();
    // The lists back to their own codes.
    void sbStoredCodesDropped();
    StoredCodesAdded mStoredCodeAdded;
    std::vector<LookupColumnDef> mYarnDic, mWorksheetDic, mBuyerDic;
};
