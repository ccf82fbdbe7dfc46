// "일 청구지시량 현황" (btnKNTQ08C4_1): what is to be billed at the reference day, by the customer's
// organisation at the grouping list's level ("업체별") or by sales team ("영업팀별"). The period
// check, then the level's checks (reports/common/org_level.h), one of seven reports, its heading
// and seventeen positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level_boxes.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

QString KNTQ0960::fnBillingOrderTitle(const reports::OrgLevelInput& in, const QString& styleNo)
{
    // Unlike the organisation heading of the other level reports, an "all" entry never names a
    // unit here below the style detail, and the style detail always ends in " S/#." and the style.
    const QString &n = in.customerName, &h = in.deptText, &d = in.partText, &t = in.teamText;
    const auto joined = [](const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; };
    const QString b = h.isEmpty() || h == reports::kAllDepts ? n : joined(n, h);
    const QString c = d.isEmpty() || d == reports::kAllParts ? b : joined(b, d);
    switch (in.level) {
    case 0: return QStringLiteral("거래처");
    case 1: return n;
    case 2: return h.isEmpty() || h == reports::kAllDepts ? n + QStringLiteral(" 사업본부") : joined(n, h);
    case 3: return d.isEmpty() || d == reports::kAllParts ? b + QStringLiteral(" 사업부") : joined(b, d);
    case 4: return t.isEmpty() ? c + QStringLiteral(" 팀") : joined(c, t);
    case 5: {
        QString s = n;
        for (const QString* unit : {&h, &d, &t})
            if (!unit->isEmpty()) s = joined(s, *unit);
        return s + QStringLiteral(" S/#.") + styleNo;
    }
    default: return {};
    }
}

std::optional<ReportRequest> KNTQ0960::fnBillingOrderRequest()
{
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    const QString styleNo = trimmed(TXTSTYLE_NO);
    const bool byCompany = optKNTQ08C4_1[0]->Value();
    QString id = QStringLiteral("KNTQ08C4_2_ASK_NEW"), title;
    if (byCompany) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT_NAME, cboPART_NAME)) return std::nullopt;
        const int digit = reports::fnOrgLevelDigit(in);
        // no grouping row chosen names no report; the common sequence refuses it
        id = digit > 0 ? QStringLiteral("KNTQ08C4_2_%1_NEW").arg(digit) : QString();
        title = fnBillingOrderTitle(in, styleNo);
    }
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate1->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("RPT_GUBUN"), QStringLiteral("1"))
        .formula(QStringLiteral("STYLE"), styleNo)
        .formula(QStringLiteral("TT_NAME"), title)
        .formula(QStringLiteral("RPT_GUBUN01"), QStringLiteral("1"));
    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    r.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, in.customerCode)
        .parameterAt(5, in.poNo)
        .parameterAt(6, trimmed(CBOTG_CODE))
        .parameterAt(7, fnProgressParam())
        .parameterAt(8, chkKNTQ08C4_1_SEBU->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(9, byCompany ? QStringLiteral("1") : QString())
        .parameterAt(10, chkKNTQ08C4_1_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(11, trimmed(cboTEAM_CODE))
        .parameterAt(12, trimmed(TXTBUY_CODE))
        .parameterAt(13, trimmed(TXTDIV_CODE))
        .parameterAt(14, in.level >= 0 ? QString::number(in.level + 1) : QString())
        .parameterAt(15, codes.dept)
        .parameterAt(16, codes.part)
        .parameterAt(17, codes.team);
    return r;
}

void KNTQ0960::btnKNTQ08C4_1_Click()
{
    if (const auto r = fnBillingOrderRequest()) sbReport_Run(*r);
}
