// The receipts-and-disbursements panel's log of the corrections made to styles after their
// shipment (btnCONV_LOG): the yarn receipts and inputs, or the fabric production, of the month to
// the day, by company or by sales team.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/report_access.h"
#include "reports/inout/KNTQ0950.h"

using reports::reading::trimmed;

KNTQ0950::ReportButton KNTQ0950::fnCorrectionLogButton()
{
    ReportButton b;
    b.period = 1;
    b.reportId = [this] { return optCONV_LOG[0]->Value() ? QStringLiteral("TUIP_CONV_LOG") : QStringLiteral("MAKE_CONV_LOG"); };
    b.common = {QStringLiteral("TODAY"), QStringLiteral("USER"), QStringLiteral("COM_NAME"), QStringLiteral("STYLE"), QStringLiteral("T_SNAME")};
    b.fill = [this](ReportRequest& r) {
        for (const QString& v : {trimmed(DATNOWDate), trimmed(TxtCust_CODE), trimmed(TXTPO_NO),
                                 optCONV_LOG_JOB[0]->Value() ? QStringLiteral("1") : QString(), trimmed(cboTEAM_CODE), trimmed(TXTBUY_CODE),
                                 trimmed(TXTDIV_CODE)})
            r.parameter(v);
    };
    return b;
}

void KNTQ0950::sbCorrectionLogButton_Init()
{
    btnCONV_LOG->Click = [this] { fnRdReportRun(fnCorrectionLogButton()); };
}
