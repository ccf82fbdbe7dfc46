#pragma once
// 자재 진행현황 출력물 버튼: the materials report panel of the yarn department. No grid and no
// query of its own; it collects the conditions of the yarn and materials progress reports (a day
// or a period, the customer with its organisation, style, factory and machine, warehouse and
// block, yarn, receipt source, dyeing class, yarn kind, count and mix ratio, colour, lot, buyer
// and buyer team, spinning mill, brand) over nine report buttons; the two requirement logs print.
//
// Its own decisions:
// - A headquarters, division or team list that cannot be read shows the database's message and
//   the panel stays open.
// - The reset empties the customer and with it the three organisation lists, so no report is sent
//   a former customer's units.
// - The period check takes a real day only ("2024/13/45" or a month is refused).
// - A customer found by its name other than the one the lists were read for empties the division
//   and team lists (the lists' parent rule); the same customer keeps them.
// - The weight check button stays enabled when "대표" is unticked: its reports include the
//   unticked state.
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/lot_lookup.h"
#include "reports/common/org_level.h"
#include "reports/common/panel_lookup.h"
#include "reports/common/report_checks.h"
#include "reports/common/report_panel.h"
#include "reports/materials/style_yarn_report.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class lTitle;
class SSPanel;

class KNTQ0920 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ0920();

    // the top row (the frame's boxes: DATNOWDate, TxtCust_CODE, txtCust_NAME as TxtCust_NAME,
    // TXTSTYLE_NO, TXTPO_NO, Check1 as chkSTYLE_ALL, CHK_UNION)
    CheckBox* chkSTYLE_ALL;
    // SSPanel2: period, factory, machine, organisation level, work kind, progress
    SSPanel* SSPanel2;
    ComboBox *CBOFT_NAME, *CBOFT_CODE, *CBOMACH_NAME, *CBOMACH_CODE, *CBOGUBUN_LIST;
    // SSPanel15: organisation, warehouse and yarn conditions
    SSPanel* SSPanel15;
    ComboBox *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM;
    ComboBox *CBOTG_NAME, *CBOTG_CODE, *CBOCG_NAME, *CBOCG_CODE, *cboTEAM_NAME, *cboTEAM_CODE, *CBOYNAME, *CBOYCODE;
    cText *TXTBL_NAME, *TXTBL_CODE, *txtserlna1, *txtserlna, *txtIPGO_NAME, *TxtIPGO_COM;
    cText *txtYARN_GROUP_NAME, *txtYARN_GROUP_CODE, *txtYARN_RATIO, *txtYARN_RATIO1, *txtTHICK_NAME, *txtTHICK_CODE;
    cText *TXTBUY_NAME, *TXTBUY_CODE, *TXTDIV_NAME, *TXTDIV_CODE, *TXTCOLOR, *TXTETC, *txtpasscom1, *txtpasscom, *txtbrand;
    cText *TXTLOT_NO, *TXTLOT_NO1;
    lTitle* lTitle11;
    CheckBox* chkTUIP_LOT;
    // the never-shown panel's headquarters code and name, read by the weight reports
    cText *TXTDEPT_NAME, *TXTDEPT_NAME1;
    // SSPanel1: six report buttons with their options
    SSPanel* SSPanel1;
    btnButton *btnKNTQ08H_8, *btnKNTQ08C4_8, *btnKNTQ08C4_23, *btnKNTQ08C4_24, *btnKNTQ0107_9, *btnKNTQ0107_10;
    OptionButton* Opt_SORT[4] = {};   // 0 "전산재고", 1 "차이현황", 2 "재고조사" (never shown), 3 "실물재고"
    OptionButton* Opt_SORT_1[3] = {}; // 0 "업체별", 1 "창고별", 2 "영업팀별"
    CheckBox *chkKNTQ08H_8_SALE, *chkSAJONG;
    OptionButton* optKNTQ08C4_4[3] = {};
    CheckBox *chkKNTQ08C4_4_TEAM, *chkKNTQ08C4_4_SEBU;
    OptionButton* optKNTQ08C4_23[5] = {};
    CheckBox *chkKNTQ08C4_23_TEAM, *chkKNTQ08C4_23_SEBU;
    OptionButton* optKNTQ0107[2] = {};
    CheckBox* chkEmp_GUBUN;
    ComboBox* CBOGUBUN;
    // SSPanel7 (the frame's member): three report buttons with their options
    btnButton *BTNKNTQ0215, *BTNKNTQ0215_T, *BTNKNTQ02281;
    OptionButton *OPTDAY, *OPTMON, *OPTYEAR, *OPTYMD;
    OptionButton *optDAY2, *optDeli, *optstyle;
    ComboBox* cborptgu;
    OptionButton *optCheckList, *optMiDal;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    void sbMachine_Fill();
    void sbUnion_ButtonsEnable();
    void sbWorkKind_Apply();
    void sbDeptCombo_Fill();

    // The requirement log of `issue` (KNTQ0107_10, else KNTQ0107_9) once its checks pass; nullopt
    // when one refused (its box shown).
    std::optional<ReportRequest> fnRequirementLogRequest(bool issue);
    // The daily yarn stock (btnKNTQ08H_8) once the date and day checks pass: the file its options
    // choose, six formulas and twenty-three positions (21 to 23 only for the book stock); nullopt
    // when a check refused (its box shown).
    std::optional<ReportRequest> fnYarnStockRequest();
    // The style-colour yarn movements (BTNKNTQ0215, or BTNKNTQ0215_T for `issues`) and the weight
    // check (BTNKNTQ02281) from the boxes: the request with its zoom, or the refusal.
    reports::ButtonOutcome fnStyleYarnOutcome(bool issues);
    reports::ButtonOutcome fnWeightCheckOutcome();
    // A refusal shown (the focus to its box), else the report opened at its zoom.
    void sbButton_Run(const reports::ButtonOutcome& outcome);

    // The daily yarn receipt (`input` false, btnKNTQ08C4_23) or input (btnKNTQ08C4_24) management
    // once the date and the level's checks pass: the file by the level or "_SJ"/"_TK" by the
    // grouping, five formulas, twenty positions and, except per yarn kind or count, the level
    // block at 21 to 24; nullopt when a check refused (its box shown).
    std::optional<ReportRequest> fnYarnManagementRequest(bool input);
    // The daily warehouse yarn stock (btnKNTQ08C4_8): the file by the level, the same formulas,
    // fourteen positions and the level block at 15 to 18.
    std::optional<ReportRequest> fnWarehouseStockRequest();
    reports::OrgLevelInput fnOrgLevelInput() const;

    // the customer's finder, and its Enter (leaving the box does the same)
    void sbCustomer_Find();
    void sbCustomer_Enter();

    // the look-ups of the panel as tables: customer, spinner, buyer, buyer team
    reports::PanelLookup mCustomer, mSpinner, mBuyer, mDivision;
    // the yarn kind, count and mix ratio: values without codes of their own, so both boxes of a
    // pair hold the same text; the count and ratio refuse every key until a yarn kind stands
    reports::PanelLookup mYarnGroup, mThick, mRatio;
    // the block of the chosen warehouse, the chosen style's yarns, the receipt sources and spinners
    reports::PanelLookup mBlock, mYarn, mReceipt;
    // The lots of the yarn issue lines of the day (or the period), of the customer, style and
    // machine when chosen.
    QString fnLotFindWhere() const;
    reports::LotLookup fnLotLookup();
    // Enter and leaving of the lot box under "투입기준": the lot by its number, else the finder;
    // without one the box emptied and focused.
    void sbLot_Enter();
    void sbLot_Find();
    // The yarn kinds' filter, read at each finder and key: the customer's and the style's yarns
    // (each on its own), the dyeing class when one is chosen.
    QString fnYarnGroupWhere() const;

private:
    // the checks, the file and the formulas every level button starts with; `in` gets the level read
    std::optional<ReportRequest> fnLevelReport_Start(const QString& base, bool byYarnKind, reports::OrgLevelInput& in);
    void sbForm_ComboInit();
    void sbGubunList_Click();
    void sbDetailFollows(OptionButton* first, CheckBox* detail);
    void sbLookups_Init();
    void sbYarnKindLookups_Init();
    void sbStockLookups_Init();
    reports::StyleBoxes fnStyleBoxes();
    // False (and the pair emptied, the focus on the yarn kind) while no yarn kind stands.
    reports::OrgLists fnOrgLists();
    // the customer name was blank when Enter or leaving began (a miss empties it too)
    bool mCustBlank = false;
};
