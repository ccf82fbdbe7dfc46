#pragma once
// 생산 진행현황 출력물 버튼: the production report panel of the knitting production office. No
// grid and no query of its own; a page of conditions (base date and period, customer and style,
// the customer's organisation, production section and machines, inspection room, sales team,
// fabric and yarn) over the production report buttons. Setting an option, a check box or a list in
// code runs its reaction as a click does, so the list set-up and the defaults keep the page
// consistent in the order they run.
//
// Its own decisions:
// - `frmGu` is shown for the schedule kinds 6-8 and 12-14 too: their reports read `Optgu`.
// - The frame `SSPanel24` is made with its controls and never shown; its values are the ones its
//   reports always read (scope "전체", "생산매출", both shifts).
#include <optional>
#include <vector>

#include "app/printing/report_run.h"
#include "data/binding/descriptors.h"
#include "reports/common/report_panel.h"
#include "reports/production/control/control_request.h"
#include "reports/production/counter/counter_reports.h"
#include "reports/production/rank/rank_request.h"
#include "reports/production/schedule/schedule_request.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class lTitle;
class SSPanel;
class QWidget;

class KNTQ0930 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ0930();

    // the top row (the frame's boxes; txtCust_NAME is named TxtCust_NAME, Check1 chkSTYLE_ALL)
    CheckBox* chkSTYLE_ALL;
    // SSPanel2: period, department, worker, grouping, work kind, progress
    SSPanel* SSPanel2;
    ComboBox *cboDEPT_NAME, *cboDEPT_CODE, *CBOGUBUN_LIST;
    cText *TXTDWORK_NAME, *TXTDWORK_ID;
    // SSPanel13: organisation, section and machines, inspection, team, fabric, yarn, buyer, lot
    SSPanel* SSPanel13;
    ComboBox *CBOCUST_DEPT, *cboPART_NAME, *CBOCUST_TEAM;
    ComboBox *cboFT_NAME, *cboFT_CODE, *CBOMACH_NAME, *CBOMACH_CODE, *CBOMACH_NAME1, *CBOMACH_CODE1;
    ComboBox *CBOIPT_NAME, *CBOIPT_CODE, *cboTEAM_NAME, *cboTEAM_CODE, *CBOTG_NAME, *CBOTG_CODE, *CBOYNAME, *CBOYCODE;
    cText *txtIPGO_NAME, *TxtIPGO_COM, *TXTTF_NAME, *TXTTF_CODE, *TXTTFS_NAME, *TXTTFS_CODE, *TXTYARN_GUBUN;
    cText *txtCHIM_CNT, *txtCHIM_CNT1, *txtYARN_GROUP_NAME, *txtYARN_GROUP_CODE, *txtTHICK_NAME, *txtTHICK_CODE;
    cText *TXTBUY_NAME, *TXTBUY_CODE, *TXTDIV_NAME, *TXTDIV_CODE, *TXTCOLOR, *TXTLOT_NO, *TXTLOT_NO1;
    lTitle *lTitle15, *lTitle16, *lTitle20, *lTitle4, *lTitle_Jan;
    CheckBox* chkMAKE_LOT;
    // SSPanel1: the report options and buttons
    SSPanel* SSPanel1;
    OptionButton* Op_0305[3] = {};
    ComboBox *cbo_TG_NAME1, *cbo_TG_NAME1_C, *CboStaGu, *CboRptGu1, *CboSort, *cboshot, *CboRptGu, *CboDayGu, *CboMonthGu, *CboRank,
        *CBOGUBUN;
    CheckBox* chkKNTQ0305_NEW_SEBU;
    QWidget *frmGu, *frmSched, *Frame13;
    OptionButton* Optgu[3] = {};
    OptionButton* OptSched[2] = {};
    CheckBox* chkKNTQ0304_MACH[2] = {};
    CheckBox *chk_lang, *chk_Sum, *chkKNTQ08C4_6_SALE, *chkKNTQ08H_2_SALE, *chkKNTQ0107_5_SALE, *chkKNTQ08C4_21_SEBU, *chkKNTQ08C4_6_SEBU,
        *chkSAJONG, *chkKNTQ08C4_21_SALE;
    OptionButton *OptDay_Gubn, *OptDay_Gubn1, *OptDay_Gubn2;
    OptionButton* Opt_SORT_1[4] = {};
    OptionButton* Opt_SORT_2[3] = {};
    OptionButton *Opt_HOKI, *Opt_MAN, *OptD, *OptN, *OptDN;
    OptionButton* optKNTQ08C4_21[4] = {};
    SSPanel* pnlAMT0;
    OptionButton *Opt_team_amt, *Opt_man_amt, *Opt_hoki_amt, *Opt_tg_amt;
    OptionButton* optKNTQ08C4_6[3] = {};
    OptionButton* optKNTQ0107_5[2] = {};
    dDate* DatJan_Chul;
    OptionButton* optAmt_Gu[4] = {};
    btnButton *BTNKNTQ0301, *BTNKNTQ08H_2, *btnKNTQ08C4_9, *BTNKNTR0305, *BTNKNTQ0307, *BTNKNTQ0304, *BTNKNTQ0304NEW, *BTNCREATE,
        *BTNKNTQ08C4_21, *btnKNTQ0107_5, *BTNKNTQ0304_AMT, *BTNKNTQ0305_NEW_4, *BTNKNTQ0305_NEW;
    // SSPanel7
    btnButton* BTNKNTQ0303_M;
    OptionButton *OPTYMD, *OPTYEAR, *OPTMON, *OPTDAY;
    CheckBox* CHK1;
    // SSPanel24, never shown
    SSPanel* SSPanel24;
    CheckBox *chkSUB_JOB, *Check2, *chkKNTQ08C5_SALE;
    lTitle* lTitle_Sub;
    cText *TXTSUB_NAME, *TXTSUB_CODE, *TxtSale_Name, *TxtSale_SCode;
    OptionButton* Opt_SORT[4] = {};
    OptionButton* OptDN2[3] = {};
    OptionButton *OptD1, *OptN1, *OptDN1, *OptAMT1, *optAmt;
    SSPanel* pnlAMT1;
    btnButton *BTNKNTQ08C5, *btnKNTQ08C4_6, *BTNKNTR0304, *BTNKNTR0303;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    void sbCombo_FillMachine();
    // The find dictionary: the yarn kind's one definition, which its finder takes.
    void sbForm_DicInit();
    std::vector<LookupColumnDef> mFindDefs;
    int mFindCount = 0;

    // The look-ups of the name boxes and the customer's organisation lists (KNTQ0930_lookups.cpp).
    reports::PanelLookup mStructure, mSubclass, mBuyer, mDivision, mCustomer, mWorker, mReceipt, mYarnGroup, mThick, mLot;
    reports::OrgLists fnOrgLists();
    reports::StyleBoxes fnStyleBoxes();
    // The produced rolls' lots: 1 the source, 2 its condition from the page; any other kind "".
    QString fnLotFindSource(int kind) const;
    void sbCustHq_Fill();
    void sbYarnGubunFind();

    // The daily production order sheet of the page's date, section, style and work kind; nullopt
    // after a refusal or for a date that is no date (its box shown).
    std::optional<ReportRequest> fnOrderSheetRequest();
    // "일 생산관리 현황" of the page (reports/production/control/control_request.h); nullopt after a
    // refusal (the denied user, the date, the level's check, a bad needle count), nothing fetched.
    std::optional<ReportRequest> fnControlRequest();
    reports::ControlReportInput fnControlReportInput() const;
    // The counter report of the grouping chosen and the structure report of the date; nullopt
    // after a refusal (its box shown, the focus where it says).
    std::optional<ReportRequest> fnCounterRequest();
    std::optional<ReportRequest> fnStructureRequest();
    reports::PanelHeader fnPanelHeader() const;

    // The style and yarn stock buttons (KNTQ0930_style_yarn.cpp): the day's production requirement
    // log, a style's production and defects, the yarn on hand in every place, the floor yarn at the
    // organisation levels; nullopt after a refusal (its box shown).
    std::optional<ReportRequest> fnDailyLogRequest();
    std::optional<ReportRequest> fnStyleMakeRequest();
    std::optional<ReportRequest> fnShopYarnRequest();
    std::optional<ReportRequest> fnFloorYarnRequest();
    void sbStyleYarnButtons_Init();
    // The ranking buttons (KNTQ0930_rank_buttons.cpp): "생성" builds the day's ranking on the panel's
    // session ("생성완료"; a refusal in the standard error box); the print's request, nullopt for an
    // empty date after its box, the focus to the date.
    reports::RankReportInput fnRankReportInput() const;
    // "일 과별 목표량 현황" of the page's section (KNTQ0930_target_button.cpp); nullopt after a refusal.
    std::optional<ReportRequest> fnTargetsRequest();
    // "일 과별 가동 생산 수량 현황" (KNTQ0930_work_button.cpp); nullopt after a refusal.
    std::optional<ReportRequest> fnWorkRequest();
    // "과별 일 가동 생산수량 생산금액 현황" (KNTQ0930_amount_button.cpp); nullopt after a refusal.
    std::optional<ReportRequest> fnAmountRequest();
    bool fnRankBuild();
    std::optional<ReportRequest> fnRankRequest();
    // The work schedule report of the kind chosen (reports/production/schedule/schedule_request.h); nullopt
    // for no kind, a refused user, a failed check (its box, the pointer back) or a bad needle count.
    // A request leaves the hourglass on: the preview ends it.
    std::optional<ReportRequest> fnScheduleRequest();
    reports::ScheduleInput fnScheduleInput() const;

    // the reactions, also run when the program sets a control
    void CboRptGu1_Click();
    void CboSort_Click();
    void sbRankButton_SetCaption();
    void sbCboShot_Fill();
    void sbWorkButton_SetCaption();
    void sbAmountButton_SetCaption();
    void sbUnionButtons_SetEnabled();
    void sbYarnStockButton_SetEnabled();
    void sbScope_SetControls();
    void sbDetailRule(OptionButton* first, CheckBox* detail);

private:
    void sbForm_ComboInit();
    void sbReactions_Init();
    void sbLookups_Init();
    bool mCustBlank = false;
};
