#pragma once
// 종합 현황 - 외주관리: the subcontract summary panel. No grid and no query of its own: the month,
// customer and style over the report area of the four monthly subcontractor reports (the work
// given out, the payments billed, settled, and still open), over every subcontractor ("거래처")
// or one ("업체"). Its reports read KNTQ08_SUBCON_MONTH (subcon_month.h).
//
// Its own decisions:
// - The month change and the reset write the period boxes the reports read; a month that is no
//   date shows "조회 일자 입력이 잘못되었습니다.     " and leaves what was written.
// - The fetch failing stops the button (the shell's rule); the use-log row is written before the open.
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/report_panel.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;

class KNTQ08249 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ08249();

    // the hidden period of the month: its first day, its end (the reports' date) and its days
    cText *FROMDATE = nullptr, *TODATE = nullptr, *DATE_CNT = nullptr;
    CheckBox* chkSTYLE_ALL = nullptr; // the style finder over every style of the customer
    SSPanel *SSPanel1 = nullptr, *SSPanel9 = nullptr;
    OptionButton *Opt_Sales = nullptr, *Opt_Buy = nullptr;
    ComboBox* CBOGUBUN_LIST = nullptr;
    lTitle* lTitle_Sub = nullptr;
    cText *TXTSUB_NAME = nullptr, *TXTSUB_CODE = nullptr;
    btnButton *btnKNTQ08HB_3_SUB_ORD = nullptr, *btnKNTQ08HB_3_SUB_JIGUB = nullptr, *btnKNTQ08HB_3_SUB_GJ = nullptr,
              *btnKNTQ08HB_3_SUB_GJC = nullptr;
    OptionButton *btnKNTQ08HB_3_SUB_ORD_Amt_Gu[2] = {}, *btnKNTQ08HB_3_SUB_JIGUB_Amt_Gu[2] = {};
    CheckBox *chkKNTQ08HB_3_SUB_ORD = nullptr, *chkKNTQ08HB_3_SUB_JIGUB = nullptr, *chkKNTQ08HB_3_SUB_GJ = nullptr,
             *chkKNTQ08HB_3_SUB_GJC = nullptr;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    void sbMonthPeriod_Set();
    void sbScope_Apply();
    QString fnStyleFindWhere() const;

    // The four buttons, in their order: order amounts, billed, settled, the differences.
    enum Member { Order, Billed, Settled, Difference };
    // The request of a button after the month and subcontractor checks; nullopt when a check
    // refused (its box shown, nothing fetched or logged).
    std::optional<ReportRequest> fnSubconMonthRequest(Member member);
    QString fnWorkKindParam() const;
    QString fnProgressParam() const;

    reports::PanelLookup mCustomer, mSubcon;

private:
    reports::StyleBoxes fnStyleBoxes() const;
    void sbAmountCaption(Member member);
    bool mDefaulting = false;
};
