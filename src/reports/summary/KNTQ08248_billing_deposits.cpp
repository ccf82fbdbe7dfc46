// "일 입금 청구 현황 " (btnKNTQ08C4_26) and "일 입금 결제금 현황" (BTNKNTQ08H8_3): what stands billed in
// the base date's month against what came in, and the deposits of the day by kind.
//
// The billing button has a run of its own: no input check, its grouping decides first (only
// "업체별" goes by the level list; "품목별" and "영업팀별" print one report each at "S/#세부"), its
// headings at the team and style levels leave the "all" entries out and always mark the style,
// and its eighteen positions each get one value. The deposit button is a member of the scope run
// whose three choices stand at 15-17, the item class's place at 14 left empty, and the level and
// unit codes three places on.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level_boxes.h"
#include "reports/common/report_panel.h"
#include "reports/summary/KNTQ08248.h"

namespace {

using reports::reading::trimmed;

// the billing grouping: 0 "품목별", 1 "업체별", 2 "영업팀별"
constexpr int kByItemClass = 0, kByCompany = 1;

QString billingLevelResetText()
{
    return QStringLiteral(" 구분자 선택 하실 수 없습니다.  ") + QStringLiteral("\r\n") + QString(55, QLatin1Char(' ')) + QStringLiteral("\r\n")
        + QStringLiteral(" 'S/#세부'로 적용되어 출력 합니다.               ");
}

} // namespace

QString KNTQ08248::fnBillingLevelTitle(const reports::OrgLevelInput& in, const QString& styleNo)
{
    if (in.level == 4) {
        reports::OrgLevelTable leaveAllOut;
        leaveAllOut.stockHeading = true;
        return reports::fnOrgLevelHeading(in, leaveAllOut);
    }
    if (in.level == 5) {
        // the units as they stand, "all" entries too, and the style mark whether a style is chosen or not
        reports::OrgLevelTable noMark;
        noMark.styleMark = false;
        return reports::fnOrgLevelHeading(in, noMark) + QStringLiteral(" S/#.") + styleNo;
    }
    return reports::fnOrgLevelHeading(in);
}

void KNTQ08248::sbWireBillingDeposits()
{
    for (int i = 0; i < 3; ++i) optKNTQ08C4_26[i]->Click = [this, i] { optKNTQ08C4_26_Click(i); };
    btnKNTQ08C4_26->Click = [this] {
        if (const auto req = fnBillingDayRequest()) fnReport_Preview(*req);
    };
    BTNKNTQ08H8_3->Click = [this] {
        if (const auto req = fnDepositDayRequest()) fnReport_Preview(*req);
    };
}

void KNTQ08248::optKNTQ08C4_26_Click(int index)
{
    const bool byCompany = index == kByCompany;
    CBOGUBUN_LIST->setListIndex(byCompany ? 0 : 5);
    for (OptionButton* o : btnKNTQ08C4_26_optAmt_Gu) o->setEnabled(byCompany);
}

std::optional<ReportRequest> KNTQ08248::fnBillingDayRequest()
{
    if (!fnCheckReportPeriod(int(reports::ReportPeriod::Day))) return std::nullopt;
    const QString d = trimmed(DATNOWDate);
    const int grouping = reports::reading::chosen(optKNTQ08C4_26, 3);
    QString id, title;
    if (grouping != kByCompany) {
        if (CBOGUBUN_LIST->ListIndex() != 5) {
            platform::Dialogs::current().msgBox(billingLevelResetText(), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회 조건 변경"));
            CBOGUBUN_LIST->setListIndex(5);
        }
        id = grouping == kByItemClass ? QStringLiteral("KNTQ08C4_26_TG_NEW") : QStringLiteral("KNTQ08C4_26_NEW");
    }
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    if (grouping == kByCompany) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        id = QStringLiteral("KNTQ08C4_26_NEW_") + QString::number(reports::fnOrgLevelDigit(in));
        title = fnBillingLevelTitle(in, trimmed(TXTSTYLE_NO));
    }

    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), fnBaseDateText(d))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        // the measure chosen counts even while the grouping has greyed the pair out
        .formula(QStringLiteral("JOB_GUBUN"), btnKNTQ08C4_26_optAmt_Gu[0]->Value() ? QStringLiteral("1") : QString())
        .formula(QStringLiteral("T_SNAME"), reports::kFactoryName)
        .formula(QStringLiteral("TT_NAME"), title);
    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    const QString values[] = {d,
                              fnScopeParam(),
                              fnWorkKindParam(),
                              trimmed(CBOTG_CODE),
                              in.customerCode,
                              in.poNo,
                              fnProgressParam(),
                              chkKNTQ08C4_26_SEBU->Value() == 1 ? QString() : QStringLiteral("1"),
                              grouping == kByItemClass ? QStringLiteral("2") : grouping == kByCompany ? QStringLiteral("1") : QString(),
                              chkKNTQ08C4_26_SALE->Value() == 1 ? QString() : QStringLiteral("1"),
                              trimmed(cboTEAM_CODE),
                              trimmed(TXTBUY_CODE),
                              trimmed(TXTDIV_CODE),
                              CHKVND->Value() == 1 ? QStringLiteral("1") : QString(),
                              QString::number(reports::fnOrgLevelDigit(in)),
                              codes.dept,
                              codes.part,
                              codes.team};
    int position = 0;
    for (const QString& v : values) r.parameterAt(++position, v);
    return r;
}

std::optional<ReportRequest> KNTQ08248::fnDepositDayRequest()
{
    std::optional<ReportRequest> r = fnScopeDayRequest("KNTQ08HB_3", optKNTQ08HB_3, chkKNTQ08B_3_SEBU, chkKNTQ08HB_3_SALE, nullptr);
    if (!r) return r;
    // 14 empty where the other members send the item class, then the kind, VAT and VND
    auto& p = r->parameters;
    p[13].second.clear();
    const QString kind = optKNTQ08B_3[0]->Value() ? QStringLiteral("1")
        : optKNTQ08B_3[2]->Value()                ? QStringLiteral("2")
        : optKNTQ08B_3[3]->Value()                ? QStringLiteral("3")
                                                  : QString();
    p.insert(14, {15, kind});
    p.insert(15, {16, ChkVAT->Value() == 1 ? QStringLiteral("1") : QString()});
    p.insert(16, {17, chkKNTQ08B_3_CHKVND->Value() == 1 ? QStringLiteral("1") : QString()});
    return r;
}
