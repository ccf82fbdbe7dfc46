#pragma once
// KNTQ0708_2 "청구현황 조회": the billing of a month or a range of months from the dong ledger
// (VND) or the dollar ledger (USD), per month, customer, style number, fabric, round and buyer,
// with "거래처계" and "청구월계" rows and the grand total in SS_SUM (billing_status.h). It only
// reads.
//
// Decisions of this screen:
// - The graph starts on the first pair its menu offers (x 청구량, y 청구부가세): the grid has no
//   column for the pair a bare start would name.
// - Sums are exact (the ledger's figures summed as decimals), so SS_SUM equals the data rows.
// - Tab and the modifier keys in the style box are not typing: they pass without the
//   customer-first message, which would otherwise stop Tab on its way through the boxes.
// - Leaving the style box without a customer empties it silently; the message comes with a key
//   typed into it or its finder.
#include "app/screen.h"
#include "gridtools/navigator/nav_screen.h"

class CondPanelToggles;
class OptionButton;
class cText;
class dDate;
class xPanel;

class KNTQ0708_2 : public Screen {
    Q_OBJECT
public:
    static constexpr int kCols = 11;
    enum Col { kComCode = 1, kMonth, kCustName, kStyleNo, kWsName, kStep, kAskKg, kAskMoney, kAskTax, kAskTotal, kBuyer };

    KNTQ0708_2();
    ~KNTQ0708_2() override;

    dDate* DATASK_YYMM;
    dDate* DATASK_YYMM2;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    OptionButton* OPT[3];
    OptionButton* OPTAMT[2];
    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    CondPanelToggles* toggles;
    xPanel* xPanel2;
    GridNavInfo SSNav;
    QString mode = QStringLiteral("추가");

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void sbSS_MOVE_AUTO() override;

    bool fnDataQuery(const QString& kind);
    void sbForm_Default();
    // The currency chosen again: the grid set up with its decimals, then the query.
    void OPTAMT_Click();
    void sbCustomer_Enter();
    void sbStyle_Enter();
    // False (after its message) when no customer is chosen for a style lookup.
    bool fnCheckCustInput();
    QString fnCustWhere() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fnDataSSQuery();
    void sbSSNav_Init();
    void sbSS_ColumnInit(const QString& options);
    void sbPlace();
    void sbCustomer_Find(const QString& like);
    void sbStyle_Find(const QString& like);

    GridNavHooks mHooks;
    db::DbSession* mDb = nullptr;
    bool mSortAscending = false; // the next header click sorts descending when set
};
