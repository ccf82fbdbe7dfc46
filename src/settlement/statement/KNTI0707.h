#pragma once
// KNTI0707 "외주 정산내역서 등록": one knitter's settlement month, style by style: the two runs
// (statement/subcon_edits.h), the month's billing, the yarn at the knitter and the style's months
// in three grids (MAGAM_SUB, KNTQ0713_2, KNTQ0713_3), and the row confirmations.
// Decisions of this screen:
// - The period comes from the knitter's closing terms (data/settlement_period.h) only, formed on
//   every change of the month, the knitter and the style's customer.
// - One style set routine (fnSubconStyleSet) for the navigation, the style lookups and the query's
//   check; the lookups count the summed unbilled kilograms of the month before, the other two the
//   month-end ones, so a style offered by the finder may still not be kept by the query.
// - The grids remember the month and knitter they were filled for: a confirmation writes those,
//   never what the boxes hold by then, and compares the row with what was listed.
// - The recomputation while typing takes the VAT rate the run takes for the month, and rounds the
//   amount and the VAT once to whole dong.
// - A confirmation, a run or a style move re-reads the grids: typed values of other rows are asked
//   about first (Yes confirms every changed row).
#include <QStringList>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/money.h"

class dDate;
class cText;
class btnButton;
class fpSpread;
class xPanel;
class lTitle;
namespace settlement {
struct StatementGridShape;
}

class KNTI0707 : public Screen {
    Q_OBJECT
public:
    KNTI0707();

    // grid SS columns
    enum SsCol { kBuyer = 1, kCom = 3, kPrice = 6, kCarried = 7, kShipped = 8, kAskKg = 9, kAmount = 10, kTax = 11,
                 kOffset = 12, kMonthEnd = 13, kNote = 14, kButton = 16, kShippedBefore = 17, kClaimedBefore = 18, kPo = 19,
                 kWsSerl = 20, kSsCols = 20 };
    // grid SS1 columns
    enum Ss1Col { kYCom = 1, kYPo = 2, kYCode = 3, kYIn = 8, kYFabric = 9, kYLoss = 10, kYSample = 12, kYUsed = 13,
                  kYAdjust = 14, kYStock = 15, kYNote = 16, kYButton = 17, kYCols = 18 };

    dDate* DATMONTH;
    cText *TxtSub_Name, *TxtSub_Com, *TXTSTYLE_NO, *TXTPO_NO, *TxtCust_CODE, *txtCust_NAME, *FROMDATE, *TODATE, *DATE_CNT;
    cText *TXTCHULGO, *TXTASK;
    btnButton *BTNPROCESS, *btnYarn_subul, *BTNCLOSE;
    fpSpread *SS, *SS1, *SS2;
    xPanel *xPanel1, *xPanel2, *SSPanel1, *SSPanel2;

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

    // What SS1 shows of a KNTQ0713_2 row, with its computed columns and totals.
    static const settlement::StatementGridShape& fnYarnGridShape();

    void sbForm_DicInit();
    void sbForm_Default();
    void fnDataQuery(const QString& kind);
    bool fnDataSSQuery();
    void fnSettlePeriod();
    // The knitter's styles of the month, quoted for an IN list ('' when there are none).
    QString fnStyleSetList();

    // The runs of the two buttons.
    void sbRun(bool withBilling);
    // A typed change in a row (the column typed in decides what follows).
    void sbBillingRecompute(int col, int row);
    void sbYarnRecompute(int col, int row);
    void sbBillingConfirm(int row);
    void sbYarnConfirm(int row);
    void sbPanelShow(int col, int row);

    void sbSubFind(const QString& condition = {});
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbSubNameEnter();
    void sbStyleFind();
    // True when a style found nowhere took the focus back to its emptied box.
    bool sbStyleEnter();
    void sbPoChanged();

private:
    void resizeEvent(QResizeEvent* event) override;
    void sbGridsInit();
    bool sbTellFailure(const QString& error);
    bool fnConfirmBillingRow(int row, bool quiet);
    bool fnConfirmYarnRow(int row, bool quiet);
    void sbMarkRow(fpSpread* grid, int row);
    bool fnBillingRowEdited(int row) const;
    bool fnYarnRowEdited(int row) const;
    // The figures a typed row showed before its open edit recomputed them, put back when Esc drops
    // the edit (the cell returns to its text, its figures with it).
    struct FiguresBeforeEdit {
        int row = 0;
        std::vector<std::pair<int, QString>> cells;
    };
    void sbKeepFiguresBeforeEdit(fpSpread* grid, FiguresBeforeEdit& kept, int row, std::initializer_list<int> cols);
    // True when the row's kept figures were put back (the edit that recomputed them dropped).
    bool fnFiguresBack(fpSpread* grid, FiguresBeforeEdit& kept, int row);
    FiguresBeforeEdit mBillingBeforeEdit, mYarnBeforeEdit;

    // every query, run and confirmation of the screen; the period alone (it is formed inside change
    // events raised while a result of the first may be open)
    db::DbSession *mobjDb = nullptr, *mobjDbPeriod = nullptr;
    std::vector<LookupColumnDef> mDic;
    bool mbStyleBusy = false;
    bool mbSubBusy = false;
    bool mbFilling = false;
    // what the grids were filled for, and the listed rows
    QString mGridMonth, mGridSub;
    data::Decimal mVatRate;
    std::vector<QStringList> mListedBilling, mListedYarn;
};
