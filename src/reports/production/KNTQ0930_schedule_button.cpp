// The production panel's work schedule button: the page read into the schedule input, the
// hourglass before the kind's checks, a refusal's box with the pointer back, then the request
// (reports/production/schedule/schedule_request.h).
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/report_access.h"
#include "reports/common/report_checks.h"
#include "reports/production/KNTQ0930.h"

reports::ScheduleInput KNTQ0930::fnScheduleInput() const
{
    reports::ScheduleInput in;
    in.kind = CboRptGu1->ListIndex();
    in.date = DATNOWDate->Text();
    in.baseDate = DatJan_Chul->Text();
    in.sectionName = cboFT_NAME->Text();
    in.sectionCode = cboFT_CODE->Text();
    in.groupName = CBOTG_NAME->Text();
    in.groupCode = CBOTG_CODE->Text();
    in.department = cboDEPT_CODE->Text();
    in.machine = CBOMACH_CODE->Text();
    in.customer = TxtCust_CODE->Text();
    in.po = TXTPO_NO->Text();
    in.style = TXTSTYLE_NO->Text();
    in.needles = txtCHIM_CNT->Text();
    in.workKind = reports::fnWorkKindParam(*this);
    in.scope = OPTHAE->Value() ? QStringLiteral("1") : OPTSUB->Value() ? QStringLiteral("2") : QString();
    in.byItem = OptSched[0]->Value();
    // read as the options stand, whether their frame is shown or not
    in.gu = Optgu[0]->Value() ? 0 : Optgu[1]->Value() ? 1 : Optgu[2]->Value() ? 2 : -1;
    in.status = CboStaGu->ListIndex();
    in.sort = CboSort->ListIndex();
    return in;
}

std::optional<ReportRequest> KNTQ0930::fnScheduleRequest()
{
    if (reports::fnReportRefused(gsUserCode)) return std::nullopt;
    const reports::ScheduleInput in = fnScheduleInput();
    if (reports::fnScheduleProcedure(in.kind) == reports::ScheduleProcedure::None) return std::nullopt;
    sbMousePointer_Wait();
    if (const auto refusal = reports::fnScheduleRefusal(in)) {
        // The box waits for the clerk, not the clerk for the program: no hourglass over it.
        sbMousePointer_Default();
        platform::Dialogs::current().msgBox(refusal->text, platform::MB_OK, refusal->title);
        return std::nullopt;
    }
    auto r = reports::fnScheduleReportRequest(in, gsUserName);
    if (!r) sbMousePointer_Default();
    return r;
}
