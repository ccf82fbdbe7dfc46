#pragma once
// 수불 진행현황 출력물 버튼: the receipts-and-disbursements report panel of the 수불 office. No grid and
// no query of its own: a reference day or month with its period, a customer with its headquarters,
// division and team, a style, work kind, progress, sales team, buyer and yarn conditions over a
// column of report buttons, each with the options of its row. Setting an option, a check box or a
// list in code runs its reaction as a click does; the defaults rely on it.
//
// Its own decisions:
// - The monthly period is always the calendar month of the date box: the closing-day box `Check2`
//   and the scope options stay hidden at their defaults, so no closing terms are read for it.
// - A query of the panel that cannot be opened never closes it: a list that cannot be read stays
//   empty, the rest of the panel as it opens.
// - A button whose options name no report says so under "조건 오류" before anything is fetched or
//   logged (fnReportIdFound).
// - `SSFrame1` is made with its two buttons and never shown; its options and captions are kept
//   current and the buttons can be pressed from code.
#include <functional>
#include <memory>
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/report_checks.h"
#include "reports/common/report_panel.h"
#include "reports/inout/inout_lookups.h"
#include "reports/inout/statement_buttons.h"
#include "reports/inout/workbook/stock_statement.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class lTitle;
class SSPanel;
class QWidget;

class KNTQ0950 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ0950();

    // SSPanel7: beside the frame's option band the period boxes, the grouping list and the hidden
    // customer-team and organisation-code boxes
    cText *FROMDATE, *TODATE, *DATE_CNT;
    ComboBox* CBOGUBUN_LIST;
    lTitle* lTitle4;
    cText *TXTCust_TeamN, *TXTCust_TeamC, *TxtDept_code, *TxtPart_Code;
    // SSPanel11: the customer's organisation and the hidden subcontractor condition
    SSPanel* SSPanel11;
    ComboBox *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM;
    lTitle* lTitle_Sub;
    cText *TXTSUB_NAME, *TXTSUB_CODE;
    CheckBox *chkSUB_JOB, *Check2;
    // SSPanel1: the report rows
    SSPanel* SSPanel1;
    btnButton *btnYARN_CONV, *btnCONV_LOG, *btnKNTQ08H_8, *btnKNTQ08C4_12, *btnKNTQ08C4_16, *btnKNTQ08C4_13, *btnKNTQ08C4_17,
        *btnKNTQ08C4_18, *btnKNTQ08HV_23, *btnKNTQ08H1, *btnKNTQ08HV_2, *KNTQ08HV_1, *BTNKNTQ0230, *BTNKNTI0206, *btnKNTQ08C4_25,
        *btnKNTQ08C4_27;
    OptionButton *optYARN_CONV1[2] = {}, *optYARN_CONV[4] = {};
    CheckBox *chkYARN_CONV, *Chk_Team1;
    OptionButton *optCONV_LOG[2] = {}, *optCONV_LOG_JOB[2] = {};
    OptionButton* optKNTQ08H_8_JOB[2] = {};
    CheckBox* chkKNTQ08H_8_SALE;
    QWidget *Frame11, *Frame9, *Frame12;
    OptionButton *opt_Sort01[2] = {}, *opt_Sort02[2] = {}, *opt_Sort03[3] = {};
    CheckBox* chkSAJONG;
    SSPanel* SSPanel15;
    OptionButton* optKNTQ08H_8[2] = {};
    OptionButton *KNTQ08C4_12[2] = {}, *KNTQ08C4_16[2] = {}, *KNTQ08C4_13[2] = {}, *KNTQ08C4_17[2] = {};
    CheckBox *chkKNTQ08C4_12_SALE, *chkKNTQ08C4_12_SEBU, *chkKNTQ08C4_16_SALE, *chkKNTQ08C4_16_SEBU, *chkKNTQ08C4_13_SALE,
        *chkKNTQ08C4_13_SEBU, *chkKNTQ08C4_17_SALE, *chkKNTQ08C4_17_SEBU;
    OptionButton* optKNTQ0404_AMT[4] = {};
    OptionButton* optKNTQ08HV_23[2] = {};
    OptionButton* optBILL[6] = {};
    CheckBox *chkBILL_1, *chkBILL_2, *chkSORT;
    OptionButton* optKNTQ08HV_1[3] = {};
    CheckBox *chkBILL_3, *chkBILL_4;
    ComboBox* CBOSJ_LIST;
    SSPanel* SSPanel37;
    CheckBox *ChkREAL, *ChkWExcel;
    OptionButton* KNTQ0230[2] = {};
    CheckBox* chkKNTQ0230_SALE;
    OptionButton *optKNTI0206[2] = {}, *optKNTI0206_SORT[2] = {};
    CheckBox* chkKNTI0206_SALE;
    OptionButton* optKNTQ08C4_25[4] = {};
    CheckBox *chkKNTQ08C4_25_TEAM, *chkKNTQ08C4_25_SEBU;
    CheckBox* chkKNTQ08C4_27[2] = {}; // 0 "수량", 1 "금액"
    OptionButton* optKNTQ08C4_27[3] = {};
    CheckBox *chkKNTQ08C4_27_SALE, *chkKNTQ08C4_27_SEBU;
    // the right-hand column (hidden code twins beside their boxes)
    lTitle *lTitle1, *lblBUYER, *lblDIV, *lTitle5, *lTitle8, *lTitle9, *lTitle10, *lTitle11;
    SSPanel* SSPanel26;
    ComboBox *cboTEAM_NAME, *cboTEAM_CODE, *CBOTG_NAME, *CBOTG_CODE, *CBOYNAME, *CBOYCODE;
    cText *TxtSale_Name, *TxtSale_SCode, *TXTBUY_NAME, *TXTBUY_CODE, *TXTDIV_NAME, *TXTDIV_CODE;
    cText *txtYARN_GROUP_NAME, *txtYARN_RATIO, *txtYARN_GROUP_CODE, *txtYARN_RATIO1, *txtTHICK_NAME, *txtTHICK_CODE, *TXTCOLOR;
    // SSPanel8: the overall work order and the sample number
    SSPanel* SSPanel8;
    btnButton* BTNKNTQ0111;
    lTitle *lTitle_Ord, *lTitle_Smp;
    cText *TXTSMP_NO1, *TxtSmp_Style, *TXTSMP_NO;
    CheckBox* CHK1;
    // SSFrame1, never shown
    SSPanel* SSFrame1;
    btnButton *btnKNTQ08C4_11, *btnKNTQ08C4_1415;
    OptionButton *KNTQ08C4_11[2] = {}, *optKNTQ08C4_1415[2] = {}, *KNTQ08C4_1415[2] = {};
    CheckBox *chkKNTQ08C4_11_SALE, *chkKNTQ08C4_11_SEBU, *chkKNTQ08C4_1415_SALE, *chkKNTQ08C4_1415_SEBU;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    // the condition look-ups on the panel's boxes, the sample finder's columns with them
    void sbForm_DicInit();
    std::unique_ptr<reports::InoutLookups> mLookups;

    // the period: calendar month of the date box (the fill of every trigger) and the two forms
    void sbQueryPeriod_Fill();
    void sbQueryPeriod_FillMonth();
    // other names the statement buttons call the same routines by
    void sbSetClosingPeriod() { sbQueryPeriod_Fill(); }
    void sbSetDefaultPeriod() { sbQueryPeriod_FillMonth(); }

    // the reactions, also run when the program sets a control
    void sbSetWorkKindControls();
    void sbSetStatementButtons();
    void sbSetScopeControls();
    void sbDailyBalanceDetail();
    void sbOrderStockCaption(int grouping);
    void sbWarehouseStockView();

    // One report button's part of the frame: its checks, its report id (empty: no report for the
    // options), the formula fields it sets and its values position by position.
    struct ReportButton {
        // fnCheckReportPeriod's kind (-1 none) and fnCheckReportInput's level (0 none)
        int period = -1;
        int input = 0;
        std::function<bool()> checks;
        std::function<QString()> reportId;
        // the common formula fields it sets (fnCommonFormula), then its own texts
        QStringList common;
        std::function<void(ReportRequest&)> fill;
        // the viewer's print and PDF options; off only where a button's rule says so
        bool viewerOptions = true;
        // the preview's zoom: 150, or 0 for the viewer's own
        int zoom = 150;
    };
    // The request of a button, after its checks and the id: nullopt when a check refused (its box
    // shown) or no report matched ("조건 오류").
    std::optional<ReportRequest> fnRdReportRequest(const ReportButton& b);
    // The frame of every report button: the request, then the fetch, log, open and preview.
    bool fnRdReportRun(const ReportButton& b);
    // The common formula values, as report literals' contents: TODAY, USER, COM_NAME, NUMBER,
    // STYLE, T_SNAME, KIKAN, DAY_CNT ("" for any other name).
    QString fnCommonFormula(const QString& name) const;

    // this panel's settings of the shared checks: plain input boxes with their focus, "" for all
    // work kinds, "3" for all progress, the day and month forms of the date box
    static const reports::ReportCheckLook kChecks;
    bool fnCheckReportInput(int level) { return reports::fnCheckReportInput(*this, level, kChecks); }
    bool fnCheckReportPeriod(int kind) { return reports::fnCheckReportPeriod(*this, kind, kChecks); }
    QString fnScopeParam() const { return reports::fnScopeParam(*this); }
    QString fnWorkKindParam() const { return reports::fnWorkKindParam(*this, kChecks); }
    QString fnProgressParam() const { return reports::fnProgressParam(*this, kChecks); }

    // whether the overall-work-order controls are shown to the user now signed on
    void sbDefaultConditionControls();

    // The statement buttons btnKNTQ08HV_23, btnKNTQ08H1 and btnKNTQ08HV_2 on the frame: their
    // options as chosen now, and their part of the frame (checks, id, formulas, values).
    reports::inout::StatementChoice fnStatementChoice(reports::inout::StatementButton which) const;
    ReportButton fnStatementButton(reports::inout::StatementButton which);
    // KNTQ08HV_1: the box and the change its ticks call for, then the one form they choose; the
    // form that ran.
    reports::inout::StockStatementForm fnStockStatement_Click();
    // the forms of the combined in/out/stock statement: the workbook, the physical-stock statement
    // (a day only) and the printed statement
    void sbExportStockExcel();
    void sbPrintRealStockStatement();
    void sbPrintStockStatement();
    // The printed statement's part of the frame: the boxes and changes its options call for, the
    // report, its titles and its values; and what the boxes hold for it now.
    ReportButton fnStockStatementButton();
    reports::inout::StockStatementInput fnStockStatementInput() const;
    // The boxes of a statement's plan, each with its change and focus after it.
    void sbStockStatementBoxes(const reports::inout::StockStatementPlan& plan);
    // The physical-stock statement's part of the frame.
    ReportButton fnRealStockButton();
    // The day the physical-stock statement is of: the date box's day, a month its last day.
    QString fnRealStockDay() const;
    reports::inout::StockStatementValues fnStockStatementValues() const;
    // The workbook form: the path of the workbook written and opened, "" when a box ended it or it
    // failed (its box shown).
    QString fnExportStockExcel();

    // BTNKNTQ0230, BTNKNTI0206 and BTNKNTQ0111 on the frame: the sample settlement of a customer's
    // month, the residual-yarn or offset statement of the month, and the overall work order of a
    // style, its representative style or a sample receipt (its viewer options by the rights list).
    ReportButton fnSampleSettlementButton();
    ReportButton fnResidualStatementButton();
    ReportButton fnWorkOrderButton();
    // btnCONV_LOG on the frame: the yarn or fabric corrections after shipment of the month to the day.
    ReportButton fnCorrectionLogButton();
    // btnYARN_CONV on the frame: the level its grouping prints at (its notice), the customer the
    // company and division forms need, the statistics or the internal log.
    ReportButton fnStyleConversionButton();
    // btnKNTQ08H_8 on the frame: the day's book or physical stock by place at the level chosen, or
    // its differences against the count and the ledger (main work only, by yarn kind with "사종").
    ReportButton fnBookStockButton();
    // The daily balance frame: the day and a daily period checked, the day's heading, the user's
    // name, the customer's name and the style number (the company's name where `companyName`),
    // and the values of one of its two layouts: 17 positions with the scope's all as "3", or 18,
    // the scope's all empty and a blank before the customer. The three flags read the member's own
    // controls: `byFirm` its "업체별" / "영업팀별" pair, `detail` its "세부" and `sale` its "영업팀".
    enum class DailyBalanceLayout { Seventeen, Eighteen };
    ReportButton fnDailyBalanceFrame(DailyBalanceLayout layout, OptionButton* const* byFirm, CheckBox* detail, CheckBox* sale,
                                     bool companyName);
    // btnKNTQ08C4_12 on the frame: the order balances of the day per company and style
    // (KNTQ08C4_12_NEW), or per sales person of the chosen sales team with "영업팀별"
    // (KNTQ08C4_12_TM_NEW).
    ReportButton fnDailyOrderBalanceButton();
    // btnKNTQ08C4_16 on the frame: the order balances of the day beside the styles' physical stock
    // (KNTQ08C4_16_NEW).
    ReportButton fnDailyOrderStockButton();
    // btnKNTQ08C4_13 on the frame: the day's managed stock, each style's book stock with the days
    // since it last moved (KNTQ08C4_13_NEW).
    ReportButton fnDailyManagedStockButton();
    // btnKNTQ08C4_11 on the frame: the day's book stock by place (KNTQ08C4_11_NEW).
    ReportButton fnDailyStockButton();
    // btnKNTQ08C4_1415 on the frame: the yarn received ("입고량", KNTQ08C4_14_NEW) or issued
    // (KNTQ08C4_15_NEW) of the day and of its month to the day.
    ReportButton fnDailyYarnMovesButton();
    // btnKNTQ08C4_17 on the frame: the yarn ledger and the fabric ledger of the month to the day per
    // style (KNTQ08C4_17_NEW).
    ReportButton fnDailyLedgersButton();
    // btnKNTQ08C4_18 on the frame's steps, with its own 16 positions: the day's and the month's yarn
    // received, fabric shipped and sales per company ("업체별", KNTQ08C4_18_COM_NEW), per style
    // ("S/#별", a customer and a style asked for, or "영업팀별" per sales team and style,
    // KNTQ08C4_18_STYLE_NEW) or per item class (KNTQ08C4_18_TG_NEW).
    ReportButton fnDailySalesButton();
    // btnKNTQ08C4_25: the day's and the month's yarn received, fabric shipped, yarn used and the
    // ledger's balance, by company or sales team at a level of the grouping list (KNTQ08C4_25_1 to
    // _6, its checks first), by yarn kind (_SJ_NEW) or count (_TK_NEW); 21 positions, some given
    // several values.
    ReportButton fnDailyYarnBalanceButton();
    // btnKNTQ08C4_27: the order stock of the day in kilograms ("수량", JOB_GUBUN '1'), in dong
    // ("금액") or both (the _ALL_ files), per company or sales team, or per item class ("품목별",
    // the _TG_ files); 17 positions.
    ReportButton fnOrderStockButton();
    // The frame's scope with the choice of all as an empty text, and its last four positions: the
    // level and the organisation cascade.
    QString fnDailyScopeAllEmpty() const;
    void fnDailyLevelParams(ReportRequest& r) const;

private:
    void sbForm_ComboInit();
    void sbReactions_Init();
    void sbStatementButtons_Init();
    void sbSampleStatementButtons_Init();
    void sbCorrectionLogButton_Init();
    void sbStyleConversionButton_Init();
    void sbBookStockButton_Init();
    void sbDailyBalanceButtons_Init();
    bool mQtyAmtGuard = false;
    bool mPeriodBusy = false;
};
