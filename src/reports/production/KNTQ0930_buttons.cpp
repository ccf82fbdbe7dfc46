// The production report panel's order sheet button: the page's conditions handed to the request
// builder of the sheet.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/report_checks.h"
#include "reports/production/KNTQ0930.h"
#include "reports/production/sheets/order_sheet.h"

std::optional<ReportRequest> KNTQ0930::fnOrderSheetRequest()
{
    reports::OrderSheetInput in;
    in.date = DATNOWDate->Text().trimmed();
    in.sectionName = cboFT_NAME->Text().trimmed();
    in.sectionCode = cboFT_CODE->Text().trimmed();
    in.style = TXTSTYLE_NO->Text().trimmed();
    in.workKind = reports::fnWorkKindParam(*this);
    return reports::fnOrderSheetButtonRequest(in, gsUserCode);
}
