// The production panel's counter and structure buttons: the page read into their rules
// (counter_reports.h), a refusal shown with its focus.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/report_access.h"
#include "reports/common/report_checks.h"
#include "reports/production/KNTQ0930.h"
#include "reports/production/counter/counter_reports.h"

namespace {

// The refused users, then the date and the daily period, as every daily button of the panel starts.
bool fnDailyButtonChecks(KNTQ0930& p)
{
    // The user is tested first, so a refused user never reaches the date checks; the period is
    // tested only once the conditions have passed.
    if (reports::fnReportRefused(gsUserCode)) return false;
    return reports::fnCheckReportInput(p, 1) && reports::fnCheckReportPeriod(p, int(reports::ReportPeriod::Day));
}

} // namespace

// The texts go out as they stand in the boxes, untrimmed; both requests below take their header
// from here, so a change affects the two reports together.
reports::PanelHeader KNTQ0930::fnPanelHeader() const
{
    return {DATNOWDate->Text(), txtCust_NAME->Text(), TXTSTYLE_NO->Text()};
}

std::optional<ReportRequest> KNTQ0930::fnStructureRequest()
{
    if (!fnDailyButtonChecks(*this)) return std::nullopt;
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // argument, and the call would not compile.
    return reports::fnStructureRequest(fnPanelHeader());
}

std::optional<ReportRequest> KNTQ0930::fnCounterRequest()
{
    if (!fnDailyButtonChecks(*this)) return std::nullopt;
    reports::CounterInput in;
    in.header = fnPanelHeader();
    in.custCode = TxtCust_CODE->Text();
    in.poNo = TXTPO_NO->Text();
    in.mainWork = OPTR->Value();
    // -1 stays when none of the three options is set, which keeps "no choice" apart from the first
    // option's 0.
    in.grouping = -1;
    for (int i = 0; i < 3; ++i)
        if (Op_0305[i]->Value()) in.grouping = i;
    in.className = cbo_TG_NAME1->Text();
    in.groupName = CBOTG_NAME->Text();
    in.groupCode = CBOTG_CODE->Text();
    in.structureCode = TXTTF_CODE->Text();
    in.subStructureCode = TXTTFS_CODE->Text();
    in.yarnKind = TXTYARN_GUBUN->Text();
    in.buyerCode = TXTBUY_CODE->Text();
    const reports::CounterOutcome out = reports::fnCounterRequest(in);
    if (out.refusal) {
        platform::Dialogs::current().msgBox(out.refusal->text, platform::MB_OK | out.refusal->icon, out.refusal->title);
        // The focus is an object name searched among the panel's children. An empty name leaves
        // the focus where it is, and a name that matches no widget is passed over.
        if (!out.refusal->focus.isEmpty())
            if (QWidget* w = findChild<QWidget*>(out.refusal->focus)) w->setFocus();
    }
    // Showing a refusal does not return early, so it is the builder's empty request that gives the
    // caller nullopt.
    return out.request;
}
