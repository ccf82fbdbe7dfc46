// The production panel's "과별 일 가동 생산수량 생산금액 현황": the page read into the request of the
// quantities and amounts (reports/production/work/amount_report.h).
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/production/KNTQ0930.h"
#include "reports/production/work/amount_report.h"

// Reads the page into the input and makes no check of its own, unlike the control and counter
// buttons: a nullopt can come only from fnAmountReportRequest, so that call has to refuse a bad
// page.
std::optional<ReportRequest> KNTQ0930::fnAmountRequest()
{
    reports::AmountReportInput in;
    in.date = DATNOWDate->Text().trimmed();
    // The numbers do not follow the order of the tests: team is 0, man 1, tg 3, and 2 is the
    // fall-through, which also covers a page with none of the options set.
    in.grouping = Opt_team_amt->Value() ? 0 : Opt_man_amt->Value() ? 1 : Opt_tg_amt->Value() ? 3 : 2;
    in.qty = chkKNTQ0304_MACH[0]->Value() == 1;
    in.amount = chkKNTQ0304_MACH[1]->Value() == 1;
    in.sectionName = cboFT_NAME->Text().trimmed();
    in.sectionCode = cboFT_CODE->Text().trimmed();
    in.item = CBOTG_CODE->Text().trimmed();
    in.team = cboTEAM_CODE->Text().trimmed();
    in.buyer = TXTBUY_CODE->Text().trimmed();
    in.division = TXTDIV_CODE->Text().trimmed();
    in.deptCode = cboDEPT_CODE->Text();
    in.customer = TxtCust_CODE->Text().trimmed();
    in.style = TXTSTYLE_NO->Text().trimmed();
    in.poNo = TXTPO_NO->Text().trimmed();
    // Neither option set leaves the text empty, and the scope below works the same way.
    in.workKind = OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString();
    in.scope = OPTHAE->Value() ? QStringLiteral("1") : OPTSUB->Value() ? QStringLiteral("2") : QString();
    in.sumOnly = chk_Sum->Value() == 1;
    return reports::fnAmountReportRequest(in, gsUserCode, QStringLiteral(" ") + gsUserName);
}
