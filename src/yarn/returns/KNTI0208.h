#pragma once
// KNTI0208 "원사 반품 등록": a return of a style's yarn boxes to a supplier. The style's boxes in
// stock are listed by group (yarn, worksheet, supplier, spinner, brand, lot, block and box weight);
// the boxes to return are typed per group and the save (yarn/returns/return_save.h) writes the header, the
// lines and one return row per box chosen inside its transaction. A saved return is opened by its
// paper number and date; its header's freight is saved again by "운반비 저장" (refused when another
// workstation changed or deleted the header since it was opened).
// Decisions of this screen:
// - A new return being typed is kept when the user comes back from another screen; only the first
//   activation resets the screen, and an opened return asks before it is cleared.
// - The freight button follows the save right, as the toolbar's save does.
// - The boxes typed (or taken all) to return are unsaved input: closing and the reset ask first.
#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"
#include "yarn/returns/return_save.h"

class btnButton;
class CheckBox;
class cFloat;
class cText;
class dDate;
class fpSpread;
class lTitle;

class KNTI0208 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kYarnCode = 1, kYarnName, kWsSerl, kWsName, kIpgoCom, kIpgoName, kPassCom, kPassName, kBrand, kLot, kCg, kBl, kBlName,
        kBoxKg, kStock, kReturn, kKg, kCols = kKg
    };

    KNTI0208();

    cText* TXTPAPER_NO;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    cText* TXTBANSONG_COM;
    cText* TXTBANSONG_NAME;
    dDate* DATBANSONG_DATE;
    cText* TXTREQ_MAN;
    cText* TXTORD_MAN;
    cText* TXTORD_NAME;
    cText* TXTNOTE;
    cText* TXTTRUCK_MAN;
    cFloat* TXTTRUCK_FEE;
    cText* TXTGOT_NAME;
    cText* TXTBIGO;
    CheckBox* CHKFEE_GUBUN;
    cFloat* TXTRCP_CNT;
    CheckBox* CHKTAX_GUBUN;
    cText* TXTSMP_NO;
    cText* TXTWS_STYLE;
    cText* txtBody_Gubun;
    lTitle* lTitle11;
    btnButton* BTNOPEN;
    btnButton* BTNFEE_SAVE;
    btnButton* BTNALL;
    fpSpread* SS;
    static constexpr int kPage = 24; // the navigator's page of rows
    QWidget* picSS_BACK;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    cFloat* TXTBOX_SUM2;
    cFloat* TXTBOX_SUM;
    cFloat* TXTKG_SUM;

    // "", "추가" (a new return) or "조회" (an opened or saved return).
    QString msMode;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    bool fnQueryHeader();
    void Data_Insert() override;
    void Data_Save() override;
    void sbSS_StockQuery();
    void sbSS_ReturnSum();
    void sbFeeSave();
    void sbPaperNoPadShown(const QString& typed);
    void sbRefusalBox(const yarn::SubconOutcome& o);
    // A count typed in a row: refused above the stock, else its kilograms and the totals follow.
    void sbCountTyped(int row);

protected:
    bool fnForm_CheckAuth() override;
    // A new return is saved whole; on an opened one the header typed is the freight save's.
    void sbSaveUnsaved() override;

private:
    db::DbSession* mDb = nullptr;
    bool mbOpening = false; // a saved return is being opened: no sample finder
    // The opened return's header as read: its freight save over another workstation's change of
    // it since is refused.
    data::KeptImage mHeaderRead;
    void sbSampleRule();
    void sbSampleFind(const QString& typed);
    // Before another style or sample lists its stock over return counts typed: the unsaved-input
    // question; staying puts back the style and sample the counts were typed against.
    bool fnLinesMayGo();
    // The boxes the stock was last listed under: PO, style, sample number, its short number, body part.
    QString mReadPo, mReadStyle, mReadSmp, mReadSmpShort, mReadBody;
    // The customer last chosen or listed under (the style stands under it), its name, and the one
    // the stock was listed under.
    QString mChosenCust, mChosenCustName, mListedCust;
    // The customer box looked up (Enter or F9 there, its name found, a finder): see the .cpp.
    void sbCustomerSettled();
    // No boxes listed: one empty row, no totals, nothing to move.
    void sbStockEmptied();
    void sbOpen();
    void sbMoveAll();
    yarn::ReturnHeader fnHeader() const;
    // The settlement closing of the return date for the customer, the first thing the save and
    // the freight save test: true when open, else it has said so.
    bool fnBusinessRule();
};
