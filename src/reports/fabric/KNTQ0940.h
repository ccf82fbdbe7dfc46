#pragma once
// 원단 진행현황 출력물 버튼: the fabric report panel of the fabric and shipping office. No grid and no
// query of its own; a page of conditions (query date, customer with its headquarters, division and
// team, style or representative style, inspection room, sales team, item class and structure, yarn
// kind, buyer and division, receipt and shipping companies, lot, needle count) over the fabric
// report buttons. Setting an option, a check box or a list in code runs its reaction as a click
// does, so the list set-up and the defaults keep the page consistent in the order they run.
//
// Its own decisions:
// - A customer found by its name other than the one the organisation lists were read for empties
//   the division and team lists (the lists' parent rule), so no report is sent another customer's
//   division and team codes; the same customer keeps them.
// - A headquarters, division or team list that cannot be read shows the database's message and
//   the panel stays open.
// - The frame `SSPanel24` is made with its controls and never shown; its values are the ones its
//   reports always read (scope "전체"). `SSPanel17`, two options no report reads, lies under the
//   main panel at the window's corner and is not shown.
#include <optional>
#include <vector>

#include "app/printing/report_run.h"
#include "data/binding/descriptors.h"
#include "reports/common/lot_lookup.h"
#include "reports/common/panel_lookup.h"
#include "reports/common/report_checks.h"
#include "reports/common/report_panel.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class lTitle;
class SSPanel;
class QWidget;

class KNTQ0940 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ0940();

    // the top row (the frame's boxes; txtCust_NAME is named TxtCust_NAME)
    dDate* DATNOWDate2;
    lTitle* Lbl_Term;
    // SSPanel2: period, organisation level, work kind, progress
    SSPanel* SSPanel2;
    ComboBox* CBOGUBUN_LIST;
    // SSPanel16: four rows of conditions
    SSPanel* SSPanel16;
    ComboBox *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM;
    ComboBox *CBOIPT_NAME, *CBOIPT_CODE, *cboTEAM_NAME, *cboTEAM_CODE, *CBOTG_NAME, *CBOTG_CODE;
    cText *txtIPGO_NAME, *TxtIPGO_COM, *TXTSUB_NAME, *TXTSUB_CODE, *txtCHIM_CNT, *txtCHIM_CNT1;
    cText *TXTTF_NAME, *TXTTF_CODE, *TXTTFS_NAME, *TXTTFS_CODE, *TXTYARN_GUBUN;
    cText *TXTBUY_NAME, *TXTBUY_CODE, *TXTDIV_NAME, *TXTDIV_CODE, *TXTCHULHA_NAME, *TXTCHULHA_COM, *TXTLOT_NO, *TXTLOT_NO1;
    lTitle* lTitle_Sub;
    CheckBox *chkCHUL_LOT, *chkSUB_JOB;
    cText *TxtSale_Name, *TxtSale_SCode;
    // SSPanel1: the report rows
    SSPanel* SSPanel1;
    btnButton *BTNKNTQ08H_9, *btnKNTQ08C4_10, *btnKNTQ0404_AMT, *BTNKNTQ08C4_20, *btnKNTR0107_1;
    OptionButton* Opt_SORT_1[4] = {}; // 0 "전산재고", 1 "차이현황", 2 "재고조사" (out of reach), 3 "실물재고"
    OptionButton* Opt_SORT_2[3] = {};
    CheckBox *chkKNTQ08H_9_SALE, *chkTG_CODE;
    OptionButton* optKNTQ08C4_7[3] = {};
    OptionButton* optAmt_Gu[4] = {}; // 0-1 beside btnKNTQ08C4_10, 2-3 beside BTNKNTQ08C4_20
    CheckBox *chkKNTQ08C4_7_SALE, *chkKNTQ08C4_7_SEBU;
    OptionButton* optKNTQ0404_AMT[4] = {};
    OptionButton* optKNTQ08C4_20[4] = {};
    CheckBox *chkKNTQ08C4_20_SALE, *chkKNTQ08C4_20_SEBU;
    // 0-1 beside btnKNTR0107_1, 2-3 in SSPanel17, 4-5 beside btnJAEGO_FAB
    OptionButton* optKNTR0107_1[6] = {};
    CheckBox* chkKNTR0107_1_SALE;
    ComboBox* CBOGUBUN;
    // SSPanel7: the style combination report
    btnButton* BTNKNTQ0303;
    OptionButton *OPTDAY, *OPTMON, *OPTYEAR, *OPTYMD;
    CheckBox* CHK1;
    // SSPanel24, never shown
    SSPanel* SSPanel24;
    btnButton *BTNKNTQ08A2, *btnKNTQ08C4_7, *btnJAEGO_FAB;
    OptionButton* optKNTQ08A2[5] = {}; // 0, 2, 3, 4 (there is no 1)
    CheckBox *chkKNTQ08A2_SALE, *chk_AMT_gub, *Check2;
    // SSPanel17, outside the main panel
    SSPanel* SSPanel17;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    // The two find dictionaries: the yarn kind's (its finder takes it) and the subcontractor's.
    void sbForm_DicInit();
    std::vector<LookupColumnDef> mYarnDefs, mSubDefs;
    int mYarnCount = 0, mSubCount = 0;

    // The daily shipment requirement log of the page; nullopt after a refusal (its box shown).
    std::optional<ReportRequest> fnRequirementLogRequest();
    // The shipment sales, the shipment management and the style's shipments and returns
    // (KNTQ0940_sales_buttons.cpp); nullopt after a refusal (its box shown).
    std::optional<ReportRequest> fnShipSalesRequest();
    std::optional<ReportRequest> fnShipControlRequest();
    std::optional<ReportRequest> fnStyleShipRequest();
    void sbSalesButtons_Init();
    // The daily fabric stock and the daily inspection-room stock (KNTQ0940_stock_buttons.cpp);
    // nullopt after a refusal.
    std::optional<ReportRequest> fnFabricStockRequest();
    std::optional<ReportRequest> fnRoomStockRequest();

    // the reactions, also run when the program sets a control
    void sbStockButton_Enable();
    void sbReportButton_Enable();
    void sbDetailRule(OptionButton* first, CheckBox* detail);

    // the look-ups as tables: buyer, division, shipping customer, receipt company, middle and small class
    reports::PanelLookup mCustomer, mBuyer, mDivision, mShipTo, mReceipt, mMiddle, mSmall;
    reports::OrgLists fnOrgLists();
    void sbDeptName_Fill();
    void sbCustomer_Find();
    void sbCustomer_Enter();
    reports::StyleBoxes fnStyleBoxes();
    QString fnStyleFindWhere();
    // The shipped lots of the day (or the period), of the customer and style when chosen.
    QString fnLotFindWhere() const;
    reports::LotLookup fnLotLookup();
    void sbLot_Find();
    void sbLot_Enter();
    // the yarn kind: one exact row of the chosen classes, else the finder over their kinds
    void sbYarnGubun_Key();
    void sbYarnGubun_Find();

    // this panel's settings of the shared checks: plain input boxes, "" for "전체", a date of
    // seven characters taken as a real month and any other as a real day
    static const reports::ReportCheckLook kChecks;

private:
    void sbForm_ComboInit();
    void sbReactions_Init();
    void sbLookups_Init();
    // the customer name was blank when Enter or leaving began (a miss empties it too)
    bool mCustBlank = false;
};
