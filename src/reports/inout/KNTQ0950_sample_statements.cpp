// The receipts-and-disbursements panel's month-end and production documents on the panel's report
// frame: a customer's sample settlement of the month (BTNKNTQ0230), the residual yarn written off
// or the kilograms offset in the month (BTNKNTI0206), and the overall work order of a style, its
// representative style or one sample receipt (BTNKNTQ0111).
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level.h"
#include "reports/common/report_access.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/sample_statements.h"

namespace reports::inout {

QString fnResidualReportId(bool offsets, bool byCustomer, const QString& customerCode, int teamIndex)
{
    const QString kind = offsets ? QStringLiteral("KNTI0206_2_") : QStringLiteral("KNTI0206_1_");
    if (byCustomer) return kind + QStringLiteral("CUST_NEW");
    const bool subsidiaryForm = customerCode == kSubsidiary && (offsets || teamIndex < 0);
    return kind + (subsidiaryForm ? QStringLiteral("COM_HS_NEW") : QStringLiteral("COM_NEW"));
}

QString fnResidualForm(bool salesTeam, const QString& trimmedCustomer)
{
    if (salesTeam) return QStringLiteral("2");
    return trimmedCustomer == kSubsidiary ? QStringLiteral("3") : QStringLiteral("1");
}

QString fnWorkOrderReportId(bool sample, bool overRepresentative)
{
    if (sample) return QStringLiteral("KNTR0205");
    return overRepresentative ? QStringLiteral("KNTQ0111_UNION") : QStringLiteral("KNTQ0111");
}

} // namespace reports::inout

namespace {

using reports::reading::trimmed;

// the missing-condition boxes of these buttons: OK only, no icon
void sbMissing(const char* text, const char* title)
{
    platform::Dialogs::current().msgBox(QString::fromUtf8(text), platform::MB_OK, QString::fromUtf8(title));
}

QString statusUser() { return gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString(); }

} // namespace

KNTQ0950::ReportButton KNTQ0950::fnSampleSettlementButton()
{
    ReportButton b;
    b.period = 2;
    b.checks = [this] {
        if (!trimmed(TxtCust_CODE).isEmpty()) return true;
        sbMissing("거래처를 선택하십시오.", "거래처 누락");
        return false;
    };
    b.reportId = [] { return QStringLiteral("KNTQ0230_NEW"); };
    b.common = {QStringLiteral("STYLE"), QStringLiteral("T_SNAME")};
    b.fill = [this](ReportRequest& r) {
        r.formula(QStringLiteral("USER_NAME"), QStringLiteral("보고자 : ") + statusUser());
        // the date as the box writes it under the monthly kind the check has made sure of
        r.formula(QStringLiteral("TODAY"), QStringLiteral("조회기간 : ") + trimmed(DATNOWDate));
        r.formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME));
        const reports::OrgCodes units = reports::fnOrgCodes(
            reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO));
        for (const QString& v : {trimmed(TxtCust_CODE), trimmed(DATNOWDate), KNTQ0230[0]->Value() ? QStringLiteral("1") : QStringLiteral("2"),
                                 chkKNTQ0230_SALE->Value() == 0 ? QStringLiteral("1") : QStringLiteral("2"), trimmed(cboTEAM_CODE),
                                 trimmed(TXTBUY_CODE), trimmed(TXTDIV_CODE), QString::number(CBOGUBUN_LIST->ListIndex() + 1), units.dept,
                                 units.part, units.team})
            r.parameter(v);
    };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnResidualStatementButton()
{
    ReportButton b;
    b.period = 2;
    b.input = 1;
    b.reportId = [this] {
        return reports::inout::fnResidualReportId(optKNTI0206[1]->Value(), optKNTI0206_SORT[0]->Value(), TxtCust_CODE->Text(),
                                                  CBOCUST_TEAM->ListIndex());
    };
    b.common = {QStringLiteral("STYLE"), QStringLiteral("T_SNAME")};
    b.fill = [this](ReportRequest& r) {
        r.formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName);
        // the division and team go with their "all" entries as 999; the headquarters box is the
        // hidden one nothing fills
        const reports::OrgCodes units = reports::fnOrgCodes(
            reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO),
            reports::OrgAllForm::Sent999);
        const QString customer = trimmed(TxtCust_CODE);
        for (const QString& v : {trimmed(DATNOWDate), customer, trimmed(TXTPO_NO), optKNTI0206_SORT[0]->Value() ? QStringLiteral("1") : QString(),
                                 reports::inout::fnResidualForm(chkKNTI0206_SALE->Value() == 1, customer), trimmed(cboTEAM_CODE),
                                 trimmed(TXTBUY_CODE), trimmed(TXTDIV_CODE), trimmed(TxtDept_code), units.part, units.team,
                                 QString::number(CBOGUBUN_LIST->ListIndex() + 1)})
            r.parameter(v);
    };
    return b;
}

KNTQ0950::ReportButton KNTQ0950::fnWorkOrderButton()
{
    const bool sample = OPTS->Value();
    ReportButton b;
    b.period = 1;
    b.checks = [this, sample] {
        if (sample) {
            // only a choice in the finder fills the full number; a typed number or style empties it
            if (!trimmed(TXTSMP_NO).isEmpty()) return true;
            sbMissing("접수번호나 샘플스타일을 입력하여 주십시오.", "접수번호 누락");
            TXTSMP_NO1->setFocus();
            return false;
        }
        if (trimmed(TxtCust_CODE).isEmpty()) {
            sbMissing("거래처를 선택하여주십시오.", "거래처 누락");
            return false;
        }
        if (trimmed(TXTPO_NO).isEmpty()) {
            sbMissing("스타일을 선택하여 주십시오.", "스타일누락");
            return false;
        }
        return true;
    };
    b.reportId = [this, sample] { return reports::inout::fnWorkOrderReportId(sample, CHK_UNION->Value() == 1); };
    b.common = {QStringLiteral("T_SNAME")};
    b.fill = [this, sample](ReportRequest& r) {
        if (sample) r.formula(QStringLiteral("USER_NAME"), QStringLiteral("보 고 자 : ") + statusUser());
        else r.formula(QStringLiteral("GUSER_NAME"), statusUser());
        r.formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
        if (sample) {
            r.parameter(trimmed(TXTSMP_NO)).parameter(trimmed(DATNOWDate));
            return;
        }
        r.parameter(trimmed(TxtCust_CODE)).parameter(trimmed(TXTPO_NO)).parameter(trimmed(DATNOWDate)).parameter({});
        // the scope: 전체 nothing, 자체 "1", 외주 "2" with the subcontractor (even none)
        r.parameter(OPTALL->Value() ? QString() : OPTHAE->Value() ? QStringLiteral("1") : QStringLiteral("2")).parameter({});
        r.parameter(OPTSUB->Value() ? trimmed(TXTSUB_CODE) : QString());
    };
    // the main-work order is printed and saved only by the users of the rights list
    b.viewerOptions = sample || reports::fnWorkOrderUser(gsUserCode);
    return b;
}

void KNTQ0950::sbSampleStatementButtons_Init()
{
    BTNKNTQ0230->Click = [this] { fnRdReportRun(fnSampleSettlementButton()); };
    BTNKNTI0206->Click = [this] { fnRdReportRun(fnResidualStatementButton()); };
    BTNKNTQ0111->Click = [this] { fnRdReportRun(fnWorkOrderButton()); };
}
