#pragma once
// 청구 진행현황 출력물 버튼: the billing report panel of the billing office. No grid and no query of
// its own: a reference day, month or period with its billing period, a customer with its
// headquarters, division and team, a style or representative style, work kind, progress, item
// group, sales team, buyer and buyer division over a column of report buttons, each with the
// options of its row. The controls stand where the form places them, in twips. Setting an option,
// a check box or a list in code runs its reaction as a click does; the defaults rely on it.
//
// Its own decisions:
// - The billing period is computed whether a customer is chosen or not: it never depends on the
//   customer, and a period left from another customer would print another month.
// - Both checks read the date box the period kind shows (the month box in "월별", the day box
//   otherwise), so a daily report never runs on a day box left empty.
// - The reset keeps the grouping options and takes `miGroupKind` from the one chosen, so the
//   truck fee reports always group as the panel shows.
// - A new customer empties the style and the division and team lists of the customer before; a
//   new buyer empties a buyer division that is not its own.
// - A list of the customer's organisation that cannot be read shows its message; the panel stays.
#include <QString>
#include <memory>
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/org_level.h"
#include "reports/common/report_checks.h"
#include "reports/common/report_panel.h"
#include "reports/billing/billing_period.h"

class CheckBox;
class ComboBox;
class Label;
class OptionButton;
class btnButton;
class cText;
class dDate;
class lTitle;
class SSPanel;
class QWidget;

class KNTQ0960 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ0960();

    // the header row: the month box and the day boxes in one place, the period's end beside them
    lTitle *lTitle2, *lTitle13, *lTitle3;
    dDate* DATNOWDate1;
    Label* Label1;
    // SSPanel13: period kind, grouping list, work kind, progress; the billing period and the
    // hidden team and organisation codes
    SSPanel *SSPanel13, *SSPanel6, *SSPanel4, *SSPanel3;
    ComboBox* CBOGUBUN_LIST;
    CheckBox* Check2;
    cText *FROMDATE, *TODATE, *DATE_CNT;
    lTitle* lTitle4;
    cText *TXTCust_TeamN, *TXTCust_TeamC, *TxtPart_Code, *TxtDept_code;
    // SSPanel14: the customer's organisation, item group, sales team, buyer and buyer division
    SSPanel* SSPanel14;
    lTitle *lTitle6, *lTitle7, *lTitle12, *lTitle5, *lTitle1, *lblBUYER, *lblDIV;
    ComboBox *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *CBOTG_NAME, *CBOTG_CODE, *cboTEAM_NAME, *cboTEAM_CODE;
    cText *TXTBUY_NAME, *TXTBUY_CODE, *TXTDIV_NAME, *TXTDIV_CODE;
    // SSPanel1: the report rows
    SSPanel* SSPanel1;
    btnButton *btnKNTQ0721_1, *btnButton01, *btnKNTQ08C4_1, *btnKNTQ08C4_3, *btnKNTQ0405_AMT, *btnKNTQ08HI5_1, *btnDebit, *btnKNTQ08C4_28;
    btnButton* btnKNTQ08C4_26[2] = {}; // member 0 kept on the hidden panel
    OptionButton *optKNTQ0721_1_GUBUN[2] = {}, *optKNTQ0721_1[2] = {};
    CheckBox* chkKNTQ0721_1_SALE;
    OptionButton *OptPay, *OptAsk;
    OptionButton *OptWCode, *OptWCust, *OptWBuyer, *OptWDivi, *OptWTeam, *OptWStyle;
    CheckBox* ChkDetail01;
    OptionButton* optKNTQ08C4_1[2] = {};
    CheckBox *chkKNTQ08C4_1_SALE, *chkKNTQ08C4_1_SEBU;
    OptionButton *optKNTQ08C4_3[5] = {}, *optKNTQ08C4_3_SALE[2] = {};
    CheckBox *chkKNTQ08C4_3_SALE, *chkKNTQ08C4_3_SEBU;
    OptionButton* optKNTQ0404_AMT[4] = {};
    OptionButton *optKNTQ08HI5_1_STEP[3] = {}, *optKNTQ08HI5_1[5] = {};
    CheckBox *chkSORT, *Chk_Team1;
    QWidget* Frame12;
    OptionButton* chkKNTQ08HI5_1[2] = {}; // 0 "수량", 1 "금액"
    Label* Label2;
    cText* TxtInvoice;
    CheckBox* Chk_Team;
    OptionButton* chkKNTQ08C4_26[2] = {}; // 0 "수량", 1 "금액"
    OptionButton *optKNTQ08C4_26[3] = {}, *Opt_Gubn[1] = {};
    CheckBox *chkKNTQ08C4_26_SALE, *chkKNTQ08C4_26_SEBU, *CHKVND;
    CheckBox* chkKNTQ08C4_28[2] = {}; // 0 "수량", 1 "금액"
    OptionButton* optKNTQ08C4_28[3] = {};
    CheckBox *chkKNTQ08C4_28_SALE, *chkKNTQ08C4_28_SEBU;
    // SSPanel8: the style status buttons and their start options
    SSPanel *SSPanel8, *SSPanel11;
    btnButton* btnKNTQ0303_1_ASK[2] = {};
    OptionButton *OPTDAY, *OPTMON, *OPTYEAR, *OPTYMD;
    CheckBox* CHK1;
    // SSPanel27, never shown: holders the panel keeps
    SSPanel *SSPanel27, *SSPanel5, *SSPanel26;
    btnButton *btnKNTQ08H8_2, *btnKNTQ08HI1_MI;
    OptionButton* optKNTQ08H8_2[2] = {};
    CheckBox *chkKNTQ08H8_2_SALE, *chkSUB_JOB, *Check3;
    lTitle* lTitle_Sub;
    cText *TXTSUB_Name, *TXTSUB_CODE, *TxtSale_Name, *TxtSale_SCode;

    // the truck fee grouping: 1 거래처, 2 업체별, 3 바이어별, 4 사업부별, 5 팀별, 6 S/#별
    int miGroupKind = 1;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    void sbForm_DicInit();

    // the shown kind, and the billing period of it into FROMDATE, TODATE and DATE_CNT
    reports::billing::PeriodKind fnPeriodKind() const;
    void sbAskPeriod_Show();
    // the date box the period kind shows: the month box in "월별", the day box otherwise
    dDate* fnShownDate() const;

    // this panel's settings of the shared checks: plain input boxes with their focus, "" for all
    // work kinds and progress, the date box the kind shows (a month or a day)
    static const reports::ReportCheckLook kChecks;
    bool fnCheckReportInput(int level) { return reports::fnCheckReportInput(*this, level, kChecks); }
    bool fnCheckReportPeriod(int kind) { return reports::fnCheckReportPeriod(*this, kind, kChecks); }
    QString fnScopeParam() const { return reports::fnScopeParam(*this); }
    QString fnWorkKindParam() const { return reports::fnWorkKindParam(*this, kChecks); }
    QString fnProgressParam() const { return reports::fnProgressParam(*this, kChecks); }
    // the billing item of the statements: 편직 "1", 대체 "3", 기타 "4", 운송 "2", 전체 ""
    QString fnAskItemParam() const;
    // 거래처 팀별 "4", else BUYER정렬 "2", else "1"
    QString fnSortParam() const;

    // The day reports' request: `id` with TODAY (the reference day's text), USER and STYLE.
    ReportRequest fnDayRequest(const QString& id) const;
    // From position `at`: the grouping list's row plus one (0 for none), then the unit codes (an
    // "all" entry emptying its own and the lower ones).
    void sbLevelParams(ReportRequest& r, int at) const;
    // Positions 1 to 13 of the item rows (unbilled, billing stock): the day, scope, work kind, item
    // group, customer, style, progress, the detail box, `grouping`, the sales-team box, sales team,
    // buyer and buyer division; a ticked box sends "".
    void sbItemRowParams(ReportRequest& r, const CheckBox& detail, const QString& grouping, const CheckBox& salesTeam) const;

    // The common report sequence of a button whose checks have passed: a request without an id
    // is refused under "조건 오류" before anything is fetched; otherwise fetched, logged, opened,
    // filled and shown at 150 in the modal viewer, with the viewer options the request gives.
    bool sbReport_Run(const ReportRequest& request);
    // The billing statements' road through it in three steps on one request: the id and the
    // formula fields every such report shares (`number` for NUMBER), its parameters by kind (30:
    // positions 1 to 6; 31: also 7 to 9), and the viewer with both options set by `showFlags`.
    bool fnReport_Open(const QString& id, const QString& number);
    void sbReport_SetParams(int kind);
    bool sbReport_Preview(bool showFlags);
    // the request the three steps build, until the next fnReport_Open
    ReportRequest mReport;

    // "일 청구지시량 현황": its request after the period and level checks (nullopt when one refuses),
    // and its click, which runs it
    std::optional<ReportRequest> fnBillingOrderRequest();
    void btnKNTQ08C4_1_Click();
    // the heading of its level: the customer's units named down to the level, an "all" entry
    // naming none; the style detail ends in " S/#." and the style number
    static QString fnBillingOrderTitle(const reports::OrgLevelInput& in, const QString& styleNo);

    // "일 청구량 현황": its request after the period check (the item chosen names the report), and
    // its click, which runs it
    std::optional<ReportRequest> fnBillingQuantityRequest();
    void btnKNTQ08C4_3_Click();

    // "일 청구 매출 현황": its request after the input, period and (for "S/#별") style checks, and
    // its click, which runs it
    std::optional<ReportRequest> fnBillingSalesRequest();
    void btnKNTQ0405_AMT_Click();

    // "일 미청구관리 현황": the grouping's captions of both members; the request after the period
    // check, and the click of either member, which runs it
    void optKNTQ08C4_26_Click(int index);
    std::optional<ReportRequest> fnUnbilledRequest();
    void btnKNTQ08C4_26_Click(int index);

    // "일 청구재고량 현황": the caption of a grouping (0 품목별, 1 업체별, 2 영업팀별) and the boxes
    // ticked ("" for none ticked or another grouping); the grouping's and the boxes' clicks (a
    // box unticked alone ticks the other); the request after the period check, and its click
    static QString fnBillingStockCaption(int grouping, bool quantity, bool amount);
    void optKNTQ08C4_28_Click(int index);
    void chkKNTQ08C4_28_Click(int index);
    std::optional<ReportRequest> fnBillingStockRequest();
    void btnKNTQ08C4_28_Click();

    // "일 운송료 지급 현황": the caption of 지급 (0) or 청구, the request after the period check
    // (the id, four formulas and fifteen positions), and its click, which runs it
    void optKNTQ0721_1_GUBUN_Click(int index);
    std::optional<ReportRequest> fnTruckDayRequest();
    void btnKNTQ0721_1_Click();
    // "운송료 지급 청구 내역서": the statement the options choose after 청구's monthly check (nullopt
    // for a refusal or a grouping without one), and the click, which starts its procedure. A
    // monthly statement (KNTQ0721*, KNTQ0716*): the month box's check, KIKAN, DAY_CNT, STYLE and
    // three or eight positions; a paid one of a day or a period (KNTQ0722*): the day boxes' checks,
    // the level-2 check for a grouping other than 거래처 and four positions.
    // the procedure the options choose: the statement's id, "KNTQ0722" for sbTruckPayPeriod_Show,
    // "" for none
    QString fnTruckStatementId();
    std::optional<ReportRequest> fnTruckStatementRequest();
    void btnButton01_Click();
    std::optional<ReportRequest> fnTruckMonthRequest(const QString& id);
    std::optional<ReportRequest> fnTruckPayPeriodRequest();
    void sbTruckPayPeriod_Show();
    void sbPrint_KNTQ0721AA();
    void sbPrint_KNTQ0721A();
    void sbPrint_KNTQ0721();
    void sbPrint_KNTQ0721C();
    void sbPrint_KNTQ0721_B();
    void sbPrint_KNTQ0721D();
    void sbPrint_KNTQ0721_T();
    void sbPrint_KNTQ0716AA();
    void sbPrint_KNTQ0716A();
    void sbPrint_KNTQ0716();
    void sbPrint_KNTQ0716C();
    void sbPrint_KNTQ0716_B();
    void sbPrint_KNTQ0716D();
    void sbPrint_KNTQ0716_T();
    // "청구내역서": the grouping's click (사업부별 alone keeps its two boxes), the report and positions
    // of the options after the checks into mReport (false when one refuses), and its click
    void optKNTQ08HI5_1_STEP_Click(int index);
    bool fnBillingStatementReady();
    void btnKNTQ08HI5_1_Click();
    // "Debit Note": its request after the period and customer checks (the work kind then "전체",
    // as it stays), and its click
    std::optional<ReportRequest> fnDebitNoteRequest();
    void btnDebit_Click();
    // "S/# 청구 현황" (0) and "S/# 미청구 현황" (1): the start date the options give, the request
    // after the period and style checks, and the click of either member
    QString fnStyleStatusStart() const;
    std::optional<ReportRequest> fnStyleStatusRequest(int index);
    void btnKNTQ0303_1_ASK_Click(int index);

    // the style condition of the finder and of Enter: the customer's styles that moved in the
    // period or around it, its representative styles in use, or (with "전체") all of them
    QString fnStyleFindFilter() const;
    void sbStyle_Find();
    void sbStyle_Enter();
    reports::OrgLists fnOrgLists() const;
    reports::PanelLookup mCustomer, mBuyer, mDivision;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbReactions_Init();
    void sbPeriodKind_Click();
    void sbPayAsk_Click();
    void sbScope_Click();
    void sbGrouping_Click();
    bool mCustBlank = false;
    // set while a box click of "일 청구재고량 현황" ticks the other box itself
    bool mStockBoxTicking = false;
};
