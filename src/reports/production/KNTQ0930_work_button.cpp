// The production panel's "일 과별 가동 생산 수량 현황": the page read into the request of the
// section or worker figures (reports/production/work/work_request.h); a box that turns "년별" into "월별"
// chooses "월별" on the page as well, so its caption follows.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/production/KNTQ0930.h"
#include "reports/production/work/work_request.h"

std::optional<ReportRequest> KNTQ0930::fnWorkRequest()
{
    reports::WorkReportInput in;
    in.date = DATNOWDate->Text().trimmed();
    in.perWorker = Opt_MAN->Value();
    in.sectionCode = cboFT_CODE->Text().trimmed();
    in.sectionName = cboFT_NAME->Text().trimmed();
    in.deptName = cboDEPT_NAME->Text();
    in.deptCode = cboDEPT_CODE->Text();
    in.worker = TXTDWORK_ID->Text().trimmed();
    in.period = OptDay_Gubn1->Value() ? 1 : OptDay_Gubn2->Value() ? 2 : 0;
    in.customer = TxtCust_CODE->Text().trimmed();
    in.poNo = TXTPO_NO->Text().trimmed();
    in.item = CBOTG_CODE->Text().trimmed();
    in.style = TXTSTYLE_NO->Text().trimmed();
    in.workKind = OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString();
    in.shift = OptD->Value() ? QStringLiteral("D") : OptN->Value() ? QStringLiteral("N") : QString();
    bool toMonth = false;
    auto r = reports::fnWorkReportRequest(in, QStringLiteral(" ") + gsUserName, &toMonth);
    if (toMonth) OptDay_Gubn1->setValue(true);
    return r;
}
