#pragma once
// KNTI0013 "BOX 판매 등록": one box sale (MK_BOX_SALE) at a time, on the single-record cycle:
// queried by its date, moved through by date, saved and deleted by the form save.
// Decisions of this screen:
// - A new sale is numbered inside the save's transaction (the daily paper number of the table);
//   the 100th sale of a date is refused.
// - Counts that are not whole, weights, prices, amounts and VAT that are no numbers or negative,
//   and a sale kind outside its code group are refused before the transaction.
// - The amount is weight (two decimals) times the price per kg, rounded once to whole VND; a kind
//   without a price dated on or before the sale date proposes 0.
// - The moves go from date to date (the record key is the sale date); a date's first sale shows.
#include <memory>

#include "data/master_cycle/registration_screen.h"
#include "db/db_session.h"

class ComboBox;
class cFloat;
class cText;
class dDate;

class KNTI0013 : public RegistrationScreen {
    Q_OBJECT
public:
    KNTI0013();

    dDate* DATSTD_DATE;
    cText* TXTPAPER_NO;
    cText* txtSALE_COM;
    cText* TXTSALE_COM_NAME;
    cText* txtSALE_MAN;
    cText* txtSALE_NAME;
    ComboBox* CBOSALE_CODE;
    ComboBox* CBOSALE_NAME;
    cFloat* FLTBOX_CNT;
    cFloat* FLTBOX_KG;
    cFloat* FLTUNIT_PRICE;
    cFloat* txtSALE_AMT;
    cFloat* TXTSALE_VAT;
    cText* TXTBIGO;

    void Data_Print() override {}
    // The price per kg of the chosen kind on the shown date.
    double FNCHK_Unit_Price();
    // Weight times price, when both are set.
    void sbAmount();

protected:
    void sbForm_FieldInit() override;
    void sbFirstAction() override;
    QString fnJoins() const override;
    bool fnBusinessRule() override;
    bool fnDeleteRule() override;
    // The date window and the month closing of the sale's date; false after their message.
    bool fnDateOpen();
    bool fnBeforeWrite() override;
    // The "deleted" box, then an empty new sale: the deleted one is not left on the screen.
    void sbAfterDelete() override;
    // A new sale over a shown one asks nothing: the shown sale is stored as it stands, and what
    // was typed over it has the unsaved-input question.
    bool fnConfirmReset() override { return true; }

private:
    // The sale-to and orderer pairs' keys, finders and leaving.
    void sbPairKeys();
    // The price lookup runs while the record query's result is being read into the boxes.
    std::unique_ptr<db::DbSession> mPriceDb;
};
