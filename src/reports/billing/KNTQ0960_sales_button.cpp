// "일 청구 매출 현황" (btnKNTQ0405_AMT): what was billed at the reference day, by company, by style,
// by item group or by sales team. The input and period checks, for "S/#별" a customer and a style,
// one of four reports, three headings and fifteen positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

std::optional<ReportRequest> KNTQ0960::fnBillingSalesRequest()
{
    if (!fnCheckReportInput(1) || !fnCheckReportPeriod(1)) return std::nullopt;
    // the grouping in the order the options are tested; any other state is the sales team's
    static const char* const ids[] = {"KNTQ0405_AMT_COM_NEW", "KNTQ0405_AMT_STYLE_NEW", "KNTQ0405_AMT_TG_NEW"};
    int grouping = 3;
    for (int i = 0; i < 3; ++i)
        if (optKNTQ0404_AMT[i]->Value()) {
            grouping = i;
            break;
        }
    if (grouping == 1 && !fnCheckReportInput(3)) return std::nullopt;
    ReportRequest r = fnDayRequest(grouping < 3 ? QLatin1String(ids[grouping]) : QStringLiteral("KNTQ0405_AMT_TEAM_NEW"));
    r.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, trimmed(TxtCust_CODE))
        .parameterAt(5, trimmed(TXTPO_NO))
        .parameterAt(6, trimmed(CBOTG_CODE))
        .parameterAt(7, fnProgressParam())
        .parameterAt(8, grouping == 2 ? QStringLiteral("2") : grouping == 3 ? QString() : QStringLiteral("1"))
        .parameterAt(9, trimmed(cboTEAM_CODE))
        .parameterAt(10, trimmed(TXTBUY_CODE))
        .parameterAt(11, trimmed(TXTDIV_CODE));
    sbLevelParams(r, 12);
    return r;
}

void KNTQ0960::btnKNTQ0405_AMT_Click()
{
    if (const auto r = fnBillingSalesRequest()) sbReport_Run(*r);
}
