#pragma once
// KNTI0723 "외주 샘플 청구 등록": what a knitting subcontractor bills for sample knitting on one
// customer's sample styles, entered line by line (style, fabric name, kilograms, amount, VAT,
// buyer and fabric class through the two panels) and saved as one invoice through
// fnSubconInvoiceSave (subcon_invoice_save.h). The screen is for entry only.
// Decisions of this screen:
// - The invoice number is taken by the save, inside its transaction; 송장번호 shows it after the
//   save is done (and the reset keeps it shown, so the clerk can write it down).
// - A row without a style is not saved; a row with a figure and no style refuses the save.
// - The reset asks before dropping typed lines, as closing the screen does.
// - Lines are typed for one customer's sample styles: another customer looked up over them asks
//   the unsaved-input question with the boxes naming the customer of the lines (its Yes saves
//   them for that customer, its Cancel leaves that customer chosen), then empties the lines.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "finance/unbilled/subcon_invoice_save.h"

class btnButton;
class cText;
class ComboBox;
class dDate;
class fpSpread;
class xPanel;

class KNTI0723 : public Screen {
    Q_OBJECT
public:
    enum Col {
        kNew = 1, kStyleNo, kPoNo, kWsName, kStep, kKg, kAmount, kTax, kBuyCode, kDivCode, kBuyer, kTgCode, kTfCode, kTfsCode, kStructure,
        kNote, kCols = kNote
    };

    KNTI0723();

    xPanel* xPanel1;
    xPanel* xPanel3;
    dDate* DATMONTH;
    cText* TXTSUB_NAME;
    cText* TXTSUB_CODE;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTPAPER_NO;
    cText* TXTNOTE;
    fpSpread* SS1;
    cText* TXTASK_MONEY;
    xPanel* PNL_BUYER;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_CODE;
    cText* TXTDIV_NAME;
    btnButton* btnFIND_BUYER;
    xPanel* PNL_WS;
    ComboBox* cboTG_Gubun1;
    ComboBox* cboTG_Gubun;
    cText* TXTTF_NAME;
    cText* TXTTF_CODE;
    cText* TXTTFS_NAME;
    cText* TXTTFS_CODE;
    btnButton* btnFIND_WS;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Top() override { Data_Query(); }
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void Data_Insert() override;
    void Data_Save() override;

    void sbForm_Default();
    void sbSS_ColumnInit();
    void sbTGCombo_Fill();
    void sbPanelBuyer_Close();
    void sbPanelWS_Close();
    void sbAskMoney_Sum();
    // The grid rows as the save takes them.
    std::vector<finance::SubconInvoiceLine> fnLines() const;
    // Grid events, as the grid raises them (public for the tests, which drive them so).
    void SS1_Click(int col, int row);
    void SS1_KeyDown(int& key, int shift);
    // After a lookup of the customer box (Enter, F9, the find request).
    void sbCustomerChosen();
    // Whether a grid line holds a style or anything typed.
    bool fnLinesTyped() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool fnGridGuard();
    void sbStylePick(int row);
    void sbRowEntryOpen(int row);
    void sbBuyerConfirm();
    void sbStructureConfirm();
    void sbReset();
    QString groupCode() const;
    void sbLinesEmpty();
    void sbLinesCustomerNote();
    QString msLinesCustomer, msLinesCustomerName; // the customer the grid lines are typed for
    std::vector<GridLookupColumnDef> styleDic_;
};
