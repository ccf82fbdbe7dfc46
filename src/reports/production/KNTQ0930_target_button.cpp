// The production panel's "일 과별 목표량 현황": the page read into the request of one section's
// targets (reports/production/sheets/section_targets.h); its refusals there, the focus to the section.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/production/KNTQ0930.h"
#include "reports/production/sheets/section_targets.h"

std::optional<ReportRequest> KNTQ0930::fnTargetsRequest()
{
    reports::SectionTargetsInput in;
    in.date = DATNOWDate->Text().trimmed();
    in.sectionName = cboFT_NAME->Text().trimmed();
    in.sectionCode = cboFT_CODE->Text().trimmed();
    in.style = TXTSTYLE_NO->Text().trimmed();
    // both kinds are "3" here, not the empty text of the other buttons
    in.workKind = OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QStringLiteral("3");
    bool noSection = false;
    auto r = reports::fnSectionTargetsRequest(in, gsUserCode, QStringLiteral(" ") + gsUserName, &noSection);
    if (noSection && cboFT_NAME->isEnabled()) cboFT_NAME->setFocus();
    return r;
}
