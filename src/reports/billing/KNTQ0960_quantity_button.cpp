// "일 청구량 현황" (btnKNTQ08C4_3): what was billed at the reference day of one billing item or of
// all, by customer or sales team. The period check, one of three reports (transport from the truck
// fee documents), five headings and eighteen positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

std::optional<ReportRequest> KNTQ0960::fnBillingQuantityRequest()
{
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    // 편직, 대체, 기타, 운송, 전체
    static const char* const codes[] = {"1", "3", "4", "2", ""};
    int item = 0;
    for (int i = 0; i < 5; ++i)
        if (optKNTQ08C4_3[i]->Value()) item = i;
    const bool all = optKNTQ08C4_3[4]->Value(), transport = optKNTQ08C4_3[3]->Value();
    ReportRequest r = fnDayRequest(all ? QStringLiteral("KNTQ08C4_3_NEW") : transport ? QStringLiteral("KNTQ0721_TRUCK_1_NEW") : QStringLiteral("KNTQ08C4_3_DET_NEW"));
    r.formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME)).formula(QStringLiteral("RPT_GUBUN"), QStringLiteral("1"));
    r.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, QLatin1String(codes[item]))
        .parameterAt(5, trimmed(TxtCust_CODE))
        .parameterAt(6, trimmed(TXTPO_NO))
        .parameterAt(7, QString())
        .parameterAt(8, fnProgressParam())
        .parameterAt(9, all && chkKNTQ08C4_3_SEBU->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(10, optKNTQ08C4_3_SALE[0]->Value() ? QStringLiteral("1") : QString())
        .parameterAt(11, chkKNTQ08C4_3_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(12, trimmed(cboTEAM_CODE))
        .parameterAt(13, trimmed(TXTBUY_CODE))
        .parameterAt(14, trimmed(TXTDIV_CODE));
    sbLevelParams(r, 15);
    return r;
}

void KNTQ0960::btnKNTQ08C4_3_Click()
{
    if (const auto r = fnBillingQuantityRequest()) sbReport_Run(*r);
}
