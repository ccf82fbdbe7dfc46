#pragma once
// 오더 진행 현황 출력물 버튼: the order report panel. No grid and no query of its own; it collects
// one set of conditions (a day or a period, the customer with its headquarters, division and team,
// a style or representative style, knit structure, yarn kind, fabric group, sales team, buyer,
// needle count and the option groups for grouping, work kind and progress) and carries the
// order-progress report buttons, each of which checks what it needs and previews its report.
//
// Its own decisions:
// - A headquarters, division or team list that cannot be read shows the database's message and
//   the panel stays open.
// - The reset empties the customer and with it the three organisation lists, as an emptied
//   customer box does, so no report is narrowed by a former customer's units.
// - Every value reaching SQL is quoted or bound.
#include <optional>
#include <vector>

#include "data/binding/descriptors.h"

#include "app/printing/report_run.h"
#include "reports/common/org_level.h"
#include "reports/common/condition_lookups.h"
#include "reports/common/panel_lookup.h"
#include "reports/common/report_panel.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class lTitle;
class SSPanel;

class KNTQ0910 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ0910();

    OptionButton* optJOB_GUBUN[5] = {}; // 0 "거래처별", 1 "품목별", 2 "S/#별", 3 "침수별", 4 "영업팀별"
    CheckBox* chkSaleTeam;
    ComboBox* CBOGUBUN_LIST;
    // the classification band
    SSPanel* SSPanel10;
    cText *TXTTF_NAME, *TXTTF_CODE, *TXTTFS_NAME, *TXTTFS_CODE, *TXTYARN_GUBUN;
    ComboBox *CBOTG_NAME, *CBOTG_CODE, *cboTEAM_NAME, *cboTEAM_CODE;
    cText *TXTBUY_NAME, *TXTBUY_CODE, *TXTDIV_NAME, *TXTDIV_CODE, *txtCHIM_CNT;
    ComboBox *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM;
    // the report buttons and their options
    SSPanel* SSPanel1;
    SSPanel* SSPanel8;
    btnButton* btnKNTQ08C4_22;
    CheckBox *chkKNTQ08C4_6_DAY, *chkKNTQ08C4_6_SEBU;
    btnButton* BTNKNTQ08A56;
    CheckBox* chkKNTQ08A56_SEBU;
    OptionButton* optAmt_Gu[2] = {};
    btnButton* btnKNTR0107_1;
    ComboBox* CBOGUBUN;
    btnButton* btnKNTQ0112;
    lTitle *lTitle_Ord, *lTitle_Smp;
    cText *TXTSMP_NO1, *TXTSMP_NO, *TxtSmp_Style;
    btnButton* KNTQ0206;
    OptionButton* Opt_PrtGu[2] = {};
    OptionButton* OptStatus[4] = {};
    btnButton* btnKNTQ08_WEEK;
    OptionButton* Opt_Week[2] = {};
    dDate* DATMON;
    btnButton* btnKNTQ0111_ORD;
    btnButton* btnKNTQ0111_NEED;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    void sbReportButton_Enable();
    void sbSampleCond_Show();
    void sbCustDept_Fill();

    // The request of `KNTQ0206` once its checks pass; nullopt when one refused (its box shown).
    std::optional<ReportRequest> fnPreOrderRequest();
    // The requests of the weekly item, order notice, sample work order and style reports
    // (kntq0910_buttons.cpp), each once its checks pass; nullopt when one refused (its box shown,
    // nothing fetched). `need`: the colour yarn need, else the combination orders.
    std::optional<ReportRequest> fnWeekRequest();
    std::optional<ReportRequest> fnOrderNoticeRequest();
    std::optional<ReportRequest> fnSampleOrderRequest();
    std::optional<ReportRequest> fnStyleReportRequest(bool need);
    // "TITLE_SUB" of the weekly report: the fabric group alone, else the class and subclass names.
    QString fnWeekTitleSub() const;
    // The requests of "일 오더관리 현황" (BTNKNTQ08A56) and "일 콤보별 필요량 현황" (btnKNTQ08C4_22)
    // once the date and the level's checks pass; nullopt when one refused (its box shown).
    std::optional<ReportRequest> fnOrderDayRequest();
    std::optional<ReportRequest> fnComboNeedRequest();

    void sbCustomer_Find();
    void sbCustomer_Enter();
    void sbStyle_Find(bool onEnter);
    void sbStyle_Enter();
    void sbBuyer_Find(bool onEnter);
    void sbBuyer_Enter();
    void sbDivision_Find(bool onEnter);
    void sbDivision_Enter();
    // The yarn kind: a typed kind that one row of MK_TEXTILE_INFO of the chosen fabric group,
    // structure class and subclass holds is taken as it stands, else the finder opens; closing it
    // without a choice empties the box and keeps the focus there.
    void sbYarnGubun_Enter();
    void sbYarnGubun_Find();

    // The sample finder over the chosen customer's samples, a row per fabric request: `byFile`
    // searches the sample file numbers holding the text of TxtSmp_Style, else the display numbers
    // starting with that of TXTSMP_NO1. A choice writes the display number, the full SMP_NO and the
    // file number back. Without a customer it says so and puts the focus on the customer.
    void sbSample_Find(bool byFile);

    // The code/name look-ups of the panel as tables: customer, buyer, buyer division and the
    // knit-structure class and subclass (the style pair is the frame's, the sample and yarn-kind
    // boxes have finders of their own).
    reports::PanelLookup mCustomer, mBuyer, mDivision, mStructure, mSubclass;
    // The finder of F9 in the buyer code box.
    reports::FinderLook mBuyerCodeFinder;

private:
    void sbForm_ComboInit();
    void sbReportButtons_Wire();
    void sbPeriod_Click();
    void sbGubunList_Click();
    void sbWeek_Click(int index);
    reports::OrgLists fnOrgLists();
    reports::StyleBoxes fnStyleBoxes() const;
    // The option chosen among optJOB_GUBUN, by its index.
    enum Job { ByCustomer = 0, ByItem = 1, ByStyle = 2, ByNeedles = 3, BySalesTeam = 4 };
    int fnJobGubun() const;
    void sbForm_DicInit();
    void sbLookups_Init();
    // The sample number as the finder shows and filters it: characters 3-4, 27 and 6-9 of SMP_NO.
    static QString fnSampleDisplayNo();
    reports::YarnClassBoxes fnYarnClassBoxes();
    // the level buttons (orders/order_day_buttons.cpp)
    reports::OrgLevelInput fnOrgLevelInput() const;
    bool fnLevelButton_DateGiven();
    bool fnLevelButton_Check(const reports::OrgLevelInput& in);
    QString fnWorkKindValue() const;

    std::vector<LookupColumnDef> mYarnDic, mSampleDic;
};
