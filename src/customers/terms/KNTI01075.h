#pragma once
// KNTI01075 "거래처 사업본부 등록": the business headquarters of one customer (TSL154), a
// list-and-record screen of the master screen cycle opened from the customer master. The screen
// keeps the hand-over as its own current customer: every list query and every record found copy
// their customer into gsCustCode / gsCustName, so the other sub-screens follow it.
// Decisions of this screen:
// - The headquarters code is given out inside the save's transaction (the highest code of the
//   customer plus one, three digits); the box only shows the proposal. A customer whose codes
//   reach "999" is refused, never wrapped.
// - Numbering puts the screen into mode "추가" (the list query does not change the mode), so a
//   new headquarters typed after the list was read is inserted, never an update that finds no row.
// - The moves go through the headquarters of the customer in the box, by code. Find is not
//   offered (the screen declares no find columns).
#include "data/master_cycle/master_grid_screens.h"

class MaskEdBox;
class cText;
class sSpread;

class KNTI01075 : public ListRecordScreen {
    Q_OBJECT
public:
    KNTI01075();

    cText* TxtCust_Code;
    cText* TxtCust_Name;
    MaskEdBox* txtdept_Code;
    cText* txtdept_name;
    cText* txtman;
    MaskEdBox* MskPost;
    cText* TxtAddr1;
    cText* TxtAddr2;
    cText* TxtTel;
    cText* TxtFax;
    sSpread* SS;

    bool fnDataQuery(const QString& kind) override;
    bool fnDataSSQuery() override;
    void Data_Print() override {}
    // Proposes the next headquarters code of the current customer (mode "추가").
    void sbDeptCode_Next();

protected:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    void sbSetDefaults() override;
    void sbNextNumber() override { sbDeptCode_Next(); }
    QString fnJoins() const override;
    QString fnScope() const override;
    QString fnGridCondition() const override;
    bool fnBusinessRule() override;
    bool fnBeforeWrite() override;

private:
    void sbLockList();
};
