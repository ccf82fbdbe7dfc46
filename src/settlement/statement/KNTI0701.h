#pragma once
// KNTI0701 "정산내역서 등록": one customer's settlement month, style by style: the runs
// (statement/statement_writes.h), the month's billing, yarn balance and history in three grids
// (KNTQ0703_1 to _3), the VAT and note edits and the style's settlement end.
// Decisions of this screen:
// - The period comes from the customer's closing terms (data/settlement_period.h) only; a month
//   box that is no month keeps the period.
// - The grids remember the month, customer and style they were filled for: the row edits write
//   those, never what the boxes hold by then, and compare the row with what was listed.
// - A typed VAT is saved as whole dong and marked typed by hand, so a rerun keeps it; a row edit
//   into a month closed for the customer is refused.
// - Over-billing is compared in exact decimals.
// - A row save, a run or a style move re-reads the grids: typed values of other rows are asked
//   about first (Yes saves every changed row).
// - The style end writes one style row or shows the failure; the box then shows the stored mark.
#include <QStringList>
#include <vector>

#include "app/screen.h"
#include "data/row_image.h"

class dDate;
class cText;
class CheckBox;
class btnButton;
class fpSpread;
class xPanel;
class lTitle;
class Label;

class KNTI0701 : public Screen {
    Q_OBJECT
public:
    KNTI0701();

    // grid SS columns
    enum SsCol { kSsCom = 1, kSsStyle = 2, kSsPo = 3, kSsStep = 6, kSsOrder = 7, kSsPrice = 8, kSsCarried = 9, kSsShipped = 10,
                 kSsBilled = 11, kSsAmount = 12, kSsTax = 13, kSsUnbilled = 14, kSsMonthEnd = 15, kSsNote = 16, kSsGubun = 17,
                 kSsButton = 18, kSsShippedBefore = 19, kSsBilledBefore = 20, kSsWsSerl = 21, kSsCols = 21 };
    // grid SS1 columns
    enum Ss1Col { kYCom = 1, kYPo = 2, kYIn = 8, kYShipped = 9, kYLoss = 10, kYSample = 12, kYUsed = 13, kYAdjust = 14,
                  kYStock = 15, kYNote = 16, kYButton = 17, kYCode = 19, kYCols = 19 };

    dDate* DATMONTH;
    cText *TxtCust_CODE, *txtCust_NAME, *TXTPO_NO, *TXTSTYLE_NO, *FROMDATE, *TODATE;
    CheckBox* CHKM_STYLE;
    btnButton *BTNPROCESS, *BTNPRO_VND, *btnYarn_subul, *BTNCLOSE;
    fpSpread *SS, *SS1, *SS2;
    xPanel *xPanel1, *xPanel2, *xPanel3, *SSPanel1;
    Label *lblCHULGO, *lblASK, *lblProgress;

    void Form_Load() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void sbSaveUnsaved() override;
    // the rows save with their own buttons
    bool fnCanSaveUnsaved() const override { return true; }

    void fnDataQuery(const QString& mode);
    bool fnDataSSQuery();
    bool fnBusinessRule();
    void fnSettlePeriod();
    QString fnSettleStyleFilter();
    void fnStyleSettleClosed();

    // the runs of the three buttons (0 settlement, 1 in dong, 2 yarn ledger)
    void sbRun(int kind);
    void sbStyleEndClicked();
    void sbBillingSave(int row);
    void sbYarnSave(int row);

private:
    void resizeEvent(QResizeEvent* event) override;
    void sbForm_Default();
    void sbGridsInit();
    void sbCustomerChanged();
    void sbCustFind(const QString& extra = {});
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustNameEnter();
    void sbStyleFind(const QString& extra = {});
    // True when Enter on a style found nowhere took the focus back to its emptied box.
    bool sbStyleKey(int key);
    void sbBillingRecompute(int row);
    void sbYarnRecompute(int row);
    void sbProgress(const QString& text, bool shown);
    bool sbTellFailure(const QString& error);
    bool fnSaveBillingRow(int row, bool quiet);
    bool fnSaveYarnRow(int row, bool quiet);

    bool mbStyleKeyBusy = false;
    bool mbNoStyleEvent = false;
    QString mStyleEndOf; // "customer|style" whose end the box shows
    data::KeptImage mStyleEndRead;
    bool mbSettingMonth = false;
    QString mMonth; // the month the period was formed for
    // what the grids were filled for, and the listed copies of the editable cells
    QString mGridMonth, mGridCustomer, mGridPo;
    std::vector<QStringList> mListedBilling, mListedYarn;
};
