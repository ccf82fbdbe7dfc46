// The production panel's "일 생산관리 현황" button: the page read into the request's input, the
// refusals in their order, then the request (reports/production/control/control_request.h).
#include "app/globals.h"
#include "controls/boxes/box_text.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/report_access.h"
#include "reports/common/report_checks.h"
#include "reports/production/KNTQ0930.h"

namespace {

using controls::trimmedText;

} // namespace

// Only reads the controls, so fnControlRequest can test the organisation values and then build the
// report from the very same input, with no second reading of the page between.
reports::ControlReportInput KNTQ0930::fnControlReportInput() const
{
    reports::ControlReportInput in;
    in.date = DATNOWDate->Text().trimmed();
    // The option's index becomes the enum value, so the order of optKNTQ08C4_21 must match
    // ControlGrouping: the third button, index 2, gives the enumerator of value 2. With no option
    // set, the grouping keeps the input's own default.
    for (int i = 0; i < 4; ++i)
        if (optKNTQ08C4_21[i]->Value()) in.grouping = static_cast<reports::ControlGrouping>(i);
    in.org = reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *CBOCUST_DEPT, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    in.style = trimmedText(TXTSTYLE_NO);
    in.fabricGroupName = trimmedText(CBOTG_NAME);
    in.fabricGroupCode = trimmedText(CBOTG_CODE);
    in.needles = trimmedText(txtCHIM_CNT);
    // "전체" sends the empty text here, not the "3" of the panel's scope code
    in.scope = OPTALL->Value() ? QString() : OPTHAE->Value() ? QStringLiteral("1") : QStringLiteral("2");
    in.workKind = reports::fnWorkKindParam(*this);
    // OPT1 sends the empty text, OPT2 "1", and anything else "2".
    in.progress = OPT1->Value() ? QString() : OPT2->Value() ? QStringLiteral("1") : QStringLiteral("2");
    in.detail = chkKNTQ08C4_21_SEBU->Value() == 1;
    in.salesTeamSplit = chkKNTQ08C4_21_SALE->Value() == 1;
    // Of the four optAmt_Gu options only index 2 sets this; the other three all read as false
    // here.
    in.quantity = optAmt_Gu[2]->Value();
    in.salesTeam = trimmedText(cboTEAM_CODE);
    in.buyer = trimmedText(TXTBUY_CODE);
    in.division = trimmedText(TXTDIV_CODE);
    in.structure = trimmedText(TXTTF_CODE);
    in.subStructure = trimmedText(TXTTFS_CODE);
    in.yarnKind = trimmedText(TXTYARN_GUBUN);
    return in;
}

// The checks run from the user to the conditions, the period and the organisation level, and the
// first one that fails ends the request, so at most one stage reports a refusal.
std::optional<ReportRequest> KNTQ0930::fnControlRequest()
{
    if (reports::fnReportRefused(gsUserCode)) return std::nullopt;
    if (!reports::fnCheckReportInput(*this, 1) || !reports::fnCheckReportPeriod(*this, 1)) return std::nullopt;
    const reports::ControlReportInput in = fnControlReportInput();
    // Organisation boxes are tested only for the groupings that go by level; for the others an
    // incomplete organisation does not stop the report.
    if (reports::fnControlByLevel(in.grouping)) {
        if (const auto refusal = reports::fnOrgLevelRefusal(in.org)) {
            platform::Dialogs::current().msgBox(refusal->text, platform::MB_OK | platform::MB_EXCLAMATION, refusal->title);
            // The casts give the text box and the lists one common pointer type, which the
            // conditional expression needs. Any focus other than Customer or Dept falls to
            // cboPART_NAME.
            QWidget* to = refusal->focus == reports::OrgFocus::Customer ? static_cast<QWidget*>(txtCust_NAME)
                          : refusal->focus == reports::OrgFocus::Dept   ? static_cast<QWidget*>(CBOCUST_DEPT)
                                                                        : static_cast<QWidget*>(cboPART_NAME);
            // the division list is off under "사업본부 전체": the warning alone, the focus stays
            if (to->isEnabled()) to->setFocus();
            return std::nullopt;
        }
    }
    return reports::fnControlReportRequest(in, gsUserName, gsSName);
}
