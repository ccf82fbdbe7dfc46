// The billing panel's report requests: the parameter values of its own options, the headings and
// positions its day reports share, the common sequence every button ends in, and the billing
// statements' road through it in three steps.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level_boxes.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

// Turns the panel's options into the texts its reports take by position, and carries a finished
// request to the preview. A day report is built as a local ReportRequest, filled by its button and
// handed to sbReport_Run. The billing statement instead lives in the shared mReport: fnReport_Open
// starts it, positions are added, and sbReport_Preview shows it, in that order. Either way, an id
// that fnReportIdFound refuses ends the run before the preview.
QString KNTQ0960::fnAskItemParam() const
{
    // 편직, 대체, 기타, 운송; 전체 (or none chosen) narrows nothing
    static const char* const codes[] = {"1", "3", "4", "2"};
    const int item = reports::reading::chosen(optKNTQ08HI5_1, 5);
    // The codes don't follow the option order: index 1 gives "3", index 3 gives "2". The bounds
    // test keeps index 4 and a negative index out of the four-entry table.
    return item >= 0 && item < 4 ? QLatin1String(codes[item]) : QString();
}

// Chk_Team1 is tested first, so with both boxes ticked the result is "4", not "2".
QString KNTQ0960::fnSortParam() const
{
    if (Chk_Team1->Value() == 1) return QStringLiteral("4");
    if (chkSORT->Value() == 1) return QStringLiteral("2");
    return QStringLiteral("1");
}

// Sets headings only; positions, and COM_NAME where a report shows it, are left to the caller.
ReportRequest KNTQ0960::fnDayRequest(const QString& id) const
{
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate1->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    return r;
}

// Fills four positions in a row from `at`: with 15, the level goes to 15 and the department, part
// and team codes to 16, 17 and 18.
void KNTQ0960::sbLevelParams(ReportRequest& r, int at) const
{
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    // the grouping list's row plus one, 0 for no row
    r.parameterAt(at, QString::number(std::max(in.level, -1) + 1))
        .parameterAt(at + 1, codes.dept)
        .parameterAt(at + 2, codes.part)
        .parameterAt(at + 3, codes.team);
}

// The two boxes work inverted: a ticked one sends an empty text, an unticked one "1".
void KNTQ0960::sbItemRowParams(ReportRequest& r, const CheckBox& detail, const QString& grouping, const CheckBox& salesTeam) const
{
    r.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, trimmed(CBOTG_CODE))
        .parameterAt(5, trimmed(TxtCust_CODE))
        .parameterAt(6, trimmed(TXTPO_NO))
        .parameterAt(7, fnProgressParam())
        .parameterAt(8, detail.Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(9, grouping)
        .parameterAt(10, salesTeam.Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(11, trimmed(cboTEAM_CODE))
        .parameterAt(12, trimmed(TXTBUY_CODE))
        .parameterAt(13, trimmed(TXTDIV_CODE));
}

bool KNTQ0960::sbReport_Run(const ReportRequest& request)
{
    if (!reports::fnReportIdFound(request.reportId)) return false;
    ReportRequest r = request;
    r.reportId = r.reportId.trimmed();
    return fnReport_Preview(r, 150);
}

// Replaces mReport as a whole, so no position or flag of an earlier statement carries over. On
// false mReport is untouched and still holds the earlier one, so the caller must stop there.
bool KNTQ0960::fnReport_Open(const QString& id, const QString& number)
{
    if (!reports::fnReportIdFound(id)) return false;
    mReport = ReportRequest{id.trimmed()};
    mReport.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate1->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME))
        .formula(QStringLiteral("SUB_NAME"), trimmed(TXTSUB_Name))
        .formula(QStringLiteral("NUMBER"), number.trimmed())
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        // already a text of the report's language
        .formulaText(QStringLiteral("T_SNAME"), QLatin1Char('\'') + reports::kFactoryName + QLatin1Char('\''))
        .formula(QStringLiteral("T_CHK"), chkKNTQ08HI5_1[0]->Value() ? QStringLiteral("0") : QStringLiteral("1"));
    return true;
}

// Kind 31 adds positions 7 to 9; any other kind ends at 6.
void KNTQ0960::sbReport_SetParams(int kind)
{
    mReport.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, fnProgressParam())
        .parameterAt(5, trimmed(TxtCust_CODE))
        .parameterAt(6, QString());
    if (kind != 31) return;
    mReport.parameterAt(7, fnSortParam()).parameterAt(8, trimmed(TxtPart_Code)).parameterAt(9, trimmed(cboTEAM_CODE));
}

bool KNTQ0960::sbReport_Preview(bool showFlags)
{
    mReport.mayPrint = mReport.mayExport = showFlags;
    return fnReport_Preview(mReport, 150);
}
