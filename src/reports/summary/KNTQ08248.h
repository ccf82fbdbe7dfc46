#pragma once
// 종합 현황 - 수불관리: the summary panel of receipts and disbursements. No grid and no query of its
// own: the summary conditions (reports/common/summary_panel.h) over fourteen report buttons, each
// with the options of its row. Built so far: the daily order intake (btnKNTQ08C4_1,
// KNTQ08248_order_intake.cpp), the daily yarn receipts (btnKNTQ08C4_4), the daily
// yarn issued to the machines (btnKNTQ08C4_5), the daily fabric knitted (btnKNTQ08C4_6) and
// shipped (btnKNTQ08C4_7), all on the scope report run (reports/common/scope_run.h); the order
// balance, machines and yarn stock buttons on the fixed-scope run (KNTQ08248_fixed_scope.cpp); the
// equipment buttons (btnKNTI0115_MACH, BTNKNTQ0304_AMT, BTNKNTQ0304_CHUL, KNTQ08248_equipment.cpp)
// on checks of their own; the daily billing (btnKNTQ08C4_26, a run of its own) and deposits
// (BTNKNTQ08H8_3, on the scope run) in KNTQ08248_billing_deposits.cpp; the other buttons stand
// with their options and do nothing yet.
//
// Its own decisions:
// - The date must be a real day (the period check's "조회 일자 입력이 잘못되었습니다.     "), not
//   merely 7 to 10 characters long.
// - A list that cannot be read shows its message and the panel stays.
// - The fetch failing stops the button (the shell's rule); the use-log row is written before the open.
#include <functional>
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/scope_run.h"
#include "reports/common/summary_panel.h"

class CheckBox;
class OptionButton;
class btnButton;

class KNTQ08248 : public reports::SummaryPanel {
    Q_OBJECT
public:
    KNTQ08248();

    btnButton *btnKNTQ08C4_1, *btnKNTQ08C4_4, *btnKNTQ08C4_5, *btnKNTQ08C4_6, *btnKNTQ08C4_7, *btnKNTQ08C4_26, *BTNKNTQ08H8_3,
        *btnKNTI0115_3, *btnKNTI0115_4, *btnKNTI0115_4_1, *btnKNTQ08C4_8_1, *btnKNTI0115_MACH, *BTNKNTQ0304_AMT, *BTNKNTQ0304_CHUL;
    // order intake: 0 "업체별", 1 "품목별", 4 "영업팀별" (2 and 3 not on the form)
    OptionButton* optJOB_GUBUN[5] = {};
    OptionButton* optKNTQ08C4_1[5] = {};
    CheckBox* chkKNTQ08C4_1[2] = {};
    CheckBox *chkSaleTeam, *chkKNTQ08C4_1_SEBU;
    OptionButton *optKNTQ08C4_4[3] = {}, *optKNTQ08C4_5[3] = {};
    CheckBox *chkKNTQ08C4_4_TEAM, *chkKNTQ08C4_4_SEBU, *chkKNTQ08C4_5_TEAM, *chkKNTQ08C4_5_SEBU;
    OptionButton *optKNTQ08C4_6[3] = {}, *btnKNTQ08C4_6_optAmt_Gu[2] = {};
    CheckBox *chkKNTQ08C4_6_SALE, *chkKNTQ08C4_6_SEBU;
    OptionButton *optKNTQ08C4_7[3] = {}, *btnKNTQ08C4_7_optAmt_Gu[2] = {};
    CheckBox *chkKNTQ08C4_7_SALE, *chkKNTQ08C4_7_SEBU;
    OptionButton *optKNTQ08C4_26[3] = {}, *btnKNTQ08C4_26_optAmt_Gu[2] = {};
    CheckBox *chkKNTQ08C4_26_SALE, *chkKNTQ08C4_26_SEBU, *CHKVND;
    // deposits: 0 "편직", 2 "기타", 3 "운송", 4 "전체" (1 not on the form)
    OptionButton *optKNTQ08HB_3[3] = {}, *optKNTQ08B_3[5] = {};
    CheckBox *chkKNTQ08HB_3_SALE, *chkKNTQ08B_3_SEBU, *chkKNTQ08B_3_CHKVND, *ChkVAT;
    OptionButton *btnKNTI0115_3_Opt_Gubn[3] = {}, *btnKNTI0115_4_Opt_Gubn[2] = {}, *btnKNTI0115_4_Opt_Gubn1[3] = {},
                 *btnKNTI0115_4_1_Opt_Gubn[2] = {};
    OptionButton *Opt_hoki_amt, *Opt_tg_amt;
    CheckBox *chkKNTQ0304_MACH[2] = {}, *chkKNTQ0304_CHUL[2] = {};

    // The request of the yarn receipt (false) or yarn input (true) button after its checks; nullopt
    // when a check or a requirement refused (its box shown, nothing fetched or logged).
    std::optional<ReportRequest> fnYarnDayRequest(bool input);
    // The same for the fabric production (false) or fabric shipment (true) button.
    std::optional<ReportRequest> fnFabricDayRequest(bool shipped);
    // The order intake button's request: nullopt when the date is blank or a level requirement refused.
    std::optional<ReportRequest> fnOrderIntakeRequest();
    // An order kind chosen (0 "수주" ... 4 "오더수주"): the button's caption and the detail box.
    void optKNTQ08C4_1_Click(int index);
    // A measure box clicked (0 "수량", 1 "금액"): one of the two stays ticked.
    void chkKNTQ08C4_1_Click(int index);

    // The fixed-scope buttons (order balance, machines, yarn stock): their reports take one scope
    // only, which the run sets on the screen, telling the user of each change (KNTQ08248_fixed_scope.cpp).
    struct FixedScopeSettings {
        bool mainWorkOnly = false; // the 본작업 check (the order balance and the yarn stock)
        QString idWithout, idWith; // the report with no item class chosen / with one
        // the positions from 1, after the scope's changes
        std::function<QStringList(const QString& date)> positions;
    };
    // The request after the input and period checks and the scope's changes; nullopt when a check
    // refused (nothing on the screen changed).
    std::optional<ReportRequest> fnFixedScopeRequest(const FixedScopeSettings& settings);
    std::optional<ReportRequest> fnOrderBalanceRequest();
    // the running (false) or stoppage (true) button's
    std::optional<ReportRequest> fnMachineRequest(bool stoppage);
    std::optional<ReportRequest> fnYarnStockRequest();
    // The captions of the option groups' buttons.
    void sbOrderBalanceCaption();
    void sbMachineRunCaption();
    void sbMachineStopCaption(int runStopIndex);

    // The equipment buttons (KNTQ08248_equipment.cpp): the request of the machine, production or
    // shipment button after its checks, nullopt when one refused (its box shown, nothing fetched,
    // logged or changed).
    std::optional<ReportRequest> fnMachineProductionRequest();
    std::optional<ReportRequest> fnProductionRequest();
    std::optional<ReportRequest> fnShipmentRequest();
    // A box of chkKNTQ0304_MACH / chkKNTQ0304_CHUL clicked: "수량" ticked again when both are
    // clear, then the pair's caption; an option of the grouping clicked: the production caption.
    void chkKNTQ0304_MACH_Click(int index);
    void chkKNTQ0304_CHUL_Click(int index);
    void sbAmtButton_Caption();
    void sbChulButton_Caption();

    // The billing and deposit buttons (KNTQ08248_billing_deposits.cpp): a grouping of the billing
    // chosen (0 "품목별", 1 "업체별", 2 "영업팀별"): the level list and the quantity/amount pair follow.
    void optKNTQ08C4_26_Click(int index);
    // Their requests after the checks; nullopt when one refused (its box shown, nothing fetched or logged).
    std::optional<ReportRequest> fnBillingDayRequest();
    std::optional<ReportRequest> fnDepositDayRequest();
    // The billing's level heading: at the team level the "all" entries left out, at the style
    // level " S/#." and the style number always.
    static QString fnBillingLevelTitle(const reports::OrgLevelInput& in, const QString& styleNo);

    // The base date's text of every button, "기준일 : YYYY년 MM월 DD일" of the trimmed date (each
    // part empty where the date is short).
    static QString fnBaseDateText(const QString& date);

protected:
    void sbGroupingLevel_Click() override;

private:
    // The scope run of one button: its row of the scope forms, its grouping, detail and team
    // boxes and, for a form with a measure, its quantity/amount options.
    std::optional<ReportRequest> fnScopeDayRequest(const char* base, OptionButton* const* grouping, CheckBox* detail, CheckBox* team,
                                                   OptionButton* const* measure);
    void sbWireFixedScopeButtons();
    void sbWireOrderIntake();
    void sbWireEquipmentButtons();
    // the production and shipment reports' formulas: the sales team, the base date, the user after
    // a blank, the mill's name and the measure's mark
    void sbEquipmentFormulas(ReportRequest& r, const QString& date, const QString& measure);
    void sbWireBillingDeposits();
    // set while the measure boxes' handling ticks a box itself, so that its click is turned away
    bool mMeasureTicking = false;
};
