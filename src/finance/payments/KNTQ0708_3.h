#pragma once
// KNTQ0708_3 "지급현황 조회": the payments to the subcontractors of a billing month, a pay period
// or a style, per month, subcontractor, pay date, style and fabric, with "지급일계", "외주처계" and
// "청구월계" rows and the grand total in SS_SUM (payment_status.h). It only reads.
//
// Decisions of this screen:
// - "운반비" lists the freight payments (TRUCK_FEE not 0) in the same grouping, the fee as amount
//   and VAT 0, where a bare choice listed nothing and said nothing.
// - Sums are exact (the stored figures summed as decimals), so SS_SUM equals the data rows.
// - Tab and the modifier keys in the style box are not typing: they pass without the
//   subcontractor-first message.
#include "app/screen.h"
#include "gridtools/navigator/nav_screen.h"

class CondPanelToggles;
class OptionButton;
class cText;
class dDate;
class xPanel;

class KNTQ0708_3 : public Screen {
    Q_OBJECT
public:
    static constexpr int kCols = 11;
    enum Col { kSubCom = 1, kMonth, kSubName, kPayDate, kStyleNo, kWsName, kStep, kPayMoney, kPayTax, kTotal, kBuyer };

    KNTQ0708_3();
    ~KNTQ0708_3() override;

    dDate* DATYYYYMM;
    dDate* DATINCOME_DATE;
    dDate* DATINCOME_DATE2;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    OptionButton* OPT[2];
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
    void sbCustomer_Enter();
    void sbStyle_Enter();
    // False (after its message) when no subcontractor is chosen for a style lookup.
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
