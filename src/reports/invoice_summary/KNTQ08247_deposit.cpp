// The invoice summary panel's two deposit buttons: the deposits against what was billed
// (btnKNTQ08H8_2, "일일 입금 청구 현황") and the deposits as they were paid in (BTNKNTQ08H8,
// "일일 입금 결제 현황"). One run with the row's controls: the date check, the corrections told in
// their boxes, the report of the grouping and the box, under "업체별" without the box the level
// checks and the scope title; the payment button differs in its period text, its month flag and
// its emptied caption line, and opens through the panel's fnReport_Open.
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level.h"
#include "reports/common/org_level_boxes.h"
#include "reports/common/report_panel.h"
#include "reports/invoice_summary/KNTQ08247.h"
#include "reports/invoice_summary/invoice_run.h"

namespace {

using reports::reading::trimmed;
namespace invoice = reports::invoice;
using invoice::fnThreeLines;
using invoice::fnToDaily;

} // namespace

void KNTQ08247::sbDepositCorrections(bool byCompany, OptionButton* bySalesTeam)
{
    const auto level = [this] { return CBOGUBUN_LIST->ListIndex(); };
    const auto toDay = [this] { Opt_DAY->setValue(true); };
    if (!byCompany) {
        invoice::sbCorrect({
            {[&] { return level() != invoice::kDetailLevel; },
             fnThreeLines("'S/#세부' 조건으로만 조회 하실수 있습니다. ", 43, "'S/#세부'로 적용되어 출력 합니다.           "),
             [&] { CBOGUBUN_LIST->setListIndex(invoice::kDetailLevel); }},
            {[&] { return !Opt_DAY->Value(); }, fnToDaily("'일별' 조건으로만 조회 하실수 있습니다.   ", 42), toDay},
        });
        return;
    }
    invoice::sbCorrect({
        {[&] { return level() == invoice::kDetailLevel; },
         fnThreeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           "),
         [&] { CBOGUBUN_LIST->setListIndex(invoice::kCompanyLevel); }},
        // "월별" stays: only "기간별" goes back to the day
        {[&] { return Opt_Term->Value(); }, fnToDaily("'기간별' 조건으로는 조회 하실수 없습니다. ", 42), toDay},
        {[&] { return !trimmed(cboTEAM_NAME).isEmpty() && !bySalesTeam->Value(); },
         fnThreeLines(" '영업팀별' 선택 시에만 영업팀 조건을 변경 가능합니다.  ", 56, " 영업팀 미선택으로 적용되어 출력 합니다.                "),
         [&] {
             cboTEAM_NAME->setListIndex(0);
             cboTEAM_CODE->setListIndex(0);
         }},
    });
}

std::optional<ReportRequest> KNTQ08247::fnDepositRequest(DepositKind kind)
{
    const bool payment = kind == DepositKind::Payment;
    OptionButton* const* g = payment ? optKNTQ08H8 : optKNTQ08H8_2; // 0 업체별, 1 영업팀별
    CheckBox* sale = payment ? chkKNTQ08H8_SALE : chkKNTQ08H8_2_SALE;
    const QString base = payment ? QStringLiteral("KNTQ08H8_") : QStringLiteral("KNTQ08H8_2_");

    const QString date = trimmed(DATNOWDate);
    if (!invoice::fnDateGiven(date)) return std::nullopt;
    const bool byCompany = g[0]->Value();
    sbDepositCorrections(byCompany, g[1]);

    const bool month = Opt_MON->Value(), box = sale->Value() == 1;
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    // the box asks for the sales teams' report whatever the grouping and the level say
    QString id = base + (box ? QStringLiteral("TEAM_NEW") : QStringLiteral("NEW")), title, level = QStringLiteral("6");
    if (byCompany && !box) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        level = QString::number(reports::fnOrgLevelDigit(in));
        id += QLatin1Char('_') + level + (month ? QStringLiteral("_MON") : QString());
        title = fnScopeTitle();
    }

    ReportRequest r{id};
    // the billing report is dated as of its day also over the month; the payment report names the
    // month to the day (the corrections leave "월별" only under "업체별")
    r.formula(QStringLiteral("TODAY"), fnPeriodText(date, payment && month))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("TT_NAME"), title);
    // the caption line the payment report prints only when it holds a text
    if (payment) r.formulaText(QStringLiteral("SUB_NAME"), QString());

    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    sbHeadPositions(r, date, in);
    r.parameter(codes.dept)
        .parameter(payment ? QString() : fnProgressParam())
        .parameter(byCompany ? QStringLiteral("1") : QString())
        .parameter(box ? QString() : QStringLiteral("1"));
    sbSalesPositions(r);
    r.parameter(level).parameter(codes.part).parameter(codes.team);
    if (payment) r.parameter(invoice::fnMonthFlag(month));
    return r;
}

bool KNTQ08247::fnReport_Open(const QString& id)
{
    // the caller puts the pointer back whatever the answer
    sbMousePointer_Wait();
    return reports::fnReportIdFound(id);
}
