#pragma once
// KNTI01072 "거래처 결제내역 등록": the payment and closing terms of one customer (TSL151), a
// single-record screen of the master screen cycle opened from the customer master with the
// customer handed over (and emptied after use). The closing type ("0" 전월, "1" 당월) and the
// closing start day decide the customer's settlement month (data/settlement_period.h).
// Decisions of this screen:
// - A closing start day outside 1 to 31 under "전월" and a "months after" that is no whole number
//   are refused before any statement runs; the end day, the payment day and a start day under
//   "당월" are stored as typed (docs/areas/customers.md); the begin date must be a whole date (the
//   form save's check).
// - The account is looked up among the accounts of the bank in the bank box, also at save time.
#include "data/master_cycle/registration_screen.h"

class ComboBox;
class OptionButton;
class TextBox;
class cFloat;
class cText;
class dDate;
class xPanel;

class KNTI01072 : public RegistrationScreen {
    Q_OBJECT
public:
    KNTI01072();

    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    dDate* DatBegin_Date;
    cText* TxtGeul_Code;
    cText* TxtGeul_Name;
    cFloat* FltGeul_DD;
    ComboBox* CBOEx_Rate;
    TextBox* TXTEx_Rate;
    OptionButton* OptMagam_Fgu[2];
    TextBox* TxtMagam_FGU;
    cFloat* FltMagam_FD;
    cFloat* FltMagam_TD;
    cText* TxtGaeJwa_Code;
    cText* TxtGaeJwa_Name;
    TextBox* TxtGeul_DGU;
    cFloat* FltGeul_D;
    cText* TxtBank_Code;
    cText* TxtBank_Name;

    void Data_Print() override {}
    // The closing end day follows the start day under "전월".
    void FltMagam_FD_KeyUp();
    void FltMagam_FD_LostFocus();

protected:
    void sbForm_FieldInit() override;
    void sbForm_DicInit() override;
    void sbListFill() override;
    void sbSetDefaults() override;
    QString fnJoins() const override;
    bool fnBusinessRule() override;

private:
    bool fnStartDayBelowOne() const;
    void sbAccountFinder();
    QString fnAccountCondition() const;
    // The list is being put on the holder's value: that shows the basis, it chooses none.
    bool mbShowingRate = false;
};
