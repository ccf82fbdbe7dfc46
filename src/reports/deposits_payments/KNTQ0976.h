#pragma once
// 입금 진행현황 출력물 버튼: the deposit report panel. No grid and no query of its own; it collects
// the report conditions (date, customer, style or representative style, the customer's
// headquarters, division and team, buyer and buyer division, fabric group, options) and carries
// five report buttons, each of which checks what it needs, picks its report and hands it its
// formula texts and parameter values (several values to one position where the report reads the
// last of them).
//
// Its own decisions:
// - A report date must be a real calendar date "YYYY/MM/DD": a month or 2024/13/45 is refused with
//   the date message, by every button ("결제내역서" checks the date too; an empty one no longer
//   prints "기준일 : 년 월 일").
// - A failed read of an organisation list shows its message and the panel stays open.
// - The reset puts the last day of the month into the date box, as the opening does.
// - Every value reaching the lookups' SQL is quoted or bound; the reports read through the
//   program's own connection and every formula value is a text constant.
#include <optional>

#include "app/printing/report_run.h"
#include "app/screen.h"
#include "reports/common/report_panel.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class xPanel;
class SSPanel;

class KNTQ0976 : public reports::ConditionPanel {
    Q_OBJECT
public:
    KNTQ0976();

    SSPanel* SSPanel11;
    SSPanel* SSPanel1;
    ComboBox* CBOGUBUN_LIST;
    ComboBox* cboDEPT_NAME;
    ComboBox* cboPART_NAME;
    ComboBox* CBOCUST_TEAM;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    ComboBox* cboTG_NAME;
    ComboBox* cboTG_CODE;
    // hidden settings the reports read
    CheckBox* ChkVAT;
    CheckBox* chkSORT;
    OptionButton* optKNTQ08B_3_1[3] = {};
    OptionButton* optKNTQ08B_3_2[3] = {};
    // the buttons and their options
    btnButton* btnKNTQ08HJ1_1;
    OptionButton* optBILL[3] = {};
    btnButton* btnKNTQ0303_1_INCOME;
    OptionButton* OPTDAY;
    OptionButton* OPTMON;
    OptionButton* OPTYEAR;
    OptionButton* OPTYMD;
    btnButton* BTNKNTQ08H8_3_MISU;
    OptionButton* optKNTQ08HB_3[3] = {};  // 0 "업체별", 2 "품목별"
    OptionButton* optKNTQ08B_3[5] = {};   // 0 "편직", 3 "운송", 4 "전체"
    OptionButton* optSORT_GUBN2[5] = {};  // 0 "전체" ... 4 "악성"
    btnButton* BTNKNTQ08H8_3_1;
    btnButton* BTNKNTQ08H8_3_2;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();
    void sbDayMode();

    // The checks the buttons run: true when the report may run, else the message has been shown.
    bool fnCheckReportPeriod(int kind);
    bool fnCheckReportInput(int level);

    // The request each button hands the report engine once its checks have passed; nullopt when a
    // check refused (its message shown, nothing fetched or logged).
    std::optional<ReportRequest> fnIncomeRequest();       // "S/# 입금 결제 현황"
    std::optional<ReportRequest> fnBillingRequest(bool depositsAndOutstanding); // KNTQ08HB_3 / _NEW_2
    std::optional<ReportRequest> fnStatementRequest();    // "결제내역서"
    std::optional<ReportRequest> fnReceivablesRequest();  // the receivables button

    // The receivables caption (57 characters) of a kind or class entry.
    static QString fnReceivablesCaption(const QString& word);
    // The grouping title of the receivables report for the grouping entry.
    QString fnGroupingTitle(int grouping) const;

    void sbCustomer_Find();
    void sbCustomer_Enter();
    void sbStyle_Find(bool onEnter);
    void sbStyle_Enter();
    void sbBuyer_Find(bool onEnter);
    void sbBuyer_Enter();
    void sbDivision_Find(bool onEnter);
    void sbDivision_Enter();
    void sbDeptCombo_Fill();
    void cboDEPT_NAME_Click();
    void cboPART_NAME_Click();

private:
    void sbCombo_Init();
    void sbOrgLists_Clear();
    reports::OrgLists fnOrgLists();
    reports::StyleBoxes fnStyleBoxes() const;
    QString fnDateText(const QString& dayEnd) const;
    QString fnWorkKind(bool allEmpty) const;
    // Positions of the headquarters, division and team decided together.
    void sbOrgParameters(QString& dept, QString& part, QString& team) const;
    void sbShow(const std::optional<ReportRequest>& request);

    reports::PanelLookup mBuyer, mDivision;
};
