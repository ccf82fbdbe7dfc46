#pragma once
// 외주 원단 입고 등록: fabric a subcontract knitter delivers, received lot by lot against the order
// line (or sample fabric request) it was knitted for. The header is filled through lookups
// (customer, then a knitter holding the customer's allocations or named on its sample receipts,
// then a style allocated to that knitter, then the order or sample line); the lots are offered
// among the yarn lots shipped to the knitter for the combination up to the date. A stored receipt
// comes back by Query or through the receipt finder; the save and delete are the receipt writer's
// (receipt_save.h).
//
// Its own decisions: every key box is locked while a stored receipt is shown, as the invoice
// number is (a key changed there saved the lots under the new key and left the old ones); the
// lot query reads the sample number and body part with the lots, so a receipt found through the
// finder keeps them when saved again; the style key's change empties the order-line boxes only
// when the key really changes (the order-line finder fills it too).
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/row_image.h"

class CheckBox;
class btnButton;
class cFloat;
class cText;
class dDate;
class sSpread;
class xPanel;

class KNTI0610 : public Screen {
    Q_OBJECT
public:
    KNTI0610();

    xPanel *SSPanel4, *SSPanel1;
    dDate* DATIpha_Date;
    cText *txtCust_NAME, *TxtCom_Code, *TXTSTYLE_NO, *TXTPO_NO, *TXTWS_NAME, *TXTWS_SERL, *TXTNAME_NO, *TXTGubun_Name,
        *TxtSub_Name, *TxtSub_Com, *TxtProd_Paper_No, *TXTSUB_PROD_NO, *TXTFEE_GUBUN, *TXTSMP_NO, *TXTBODY_GUBUN;
    cFloat* TXTTRUCK_FEE;
    CheckBox *CHKFEE_GUBUN, *chkSAMPLE, *chkALL;
    btnButton* btnFIND_PAPER;
    sSpread* SS;

    // "추가" a new receipt, "조회" a stored one loaded by the lot query.
    QString mode;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;

    void Data_SSInsert();
    // The lot query; false when the header is incomplete, the user stayed with lots typed
    // (`ask`: the unsaved-input question first) or the read failed.
    // readFailed: set when a read failed (told in the error box) and nothing of the receipt was shown.
    bool fnDataSSQuery(bool ask = true, bool* readFailed = nullptr);
    // Before a read replaces the lots: the unsaved-input question over what was typed, the
    // receipt's keys aside (they say which receipt to read).
    bool fnConfirmUnsavedBeforeRead();
    void sbForm_DicInit();

    // Lookups.
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustName_Enter();
    void sbCust_Find();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbSubName_Enter();
    void sbSub_Find();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbStyleName_Enter();
    void sbStyle_Find();
    void sbOrderLine_Find();
    void sbLot_Find(int col, int row);
    void btnFIND_PAPER_Click();

    // Source (kind 1) or condition (kind 2) of the knitter and style lookups.
    QString fnSubconLookup_Def(int kind) const;
    QString fnStyleLookup_Def(int kind) const;

    std::vector<LookupColumnDef> DicReceipt, DicOrderLine, DicSampleLine;

private:
    void sbForm_FieldInit();
    void sbSS_ColumnInit();
    void sbNewReceipt();
    void sbKeysLocked(bool locked);
    bool fnCompany_Check();
    bool fnStyle_Check();
    void sbFocus(int field);

    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;
    db::DbSession* mDb = nullptr;
    data::KeptImage mImage;
    QString mPoNo; // the style key the order-line boxes belong to
};
