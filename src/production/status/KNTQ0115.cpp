/*
 * Turns the conditions on the screen into a report request and opens its preview. Data_Print asks
 * fnReportRequest for the request, which checks inch and needle count through wholeOf before it
 * fills anything in. A condition that is no number ends in an error box, with no preview.
 */
#include "production/status/KNTQ0115.h"

#include <cmath>

#include "app/globals.h"
#include "app/printing/report_run.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "gridtools/number_text.h"

namespace {

// A list's number as a whole number ("0" when empty); false when it is no number.
bool wholeOf(const QString& text, QString* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *out = QStringLiteral("0");
        return true;
    }
    bool ok = false;
    // The limit is the largest 32-bit integer, and it is tested before the cast because casting a
    // double out of range is undefined. Under the default rounding mode halves go to the even
    // number: 26.5 gives "26" and 27.5 gives "28".
    const double v = fnNumberValue(t, &ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 2147483647.0) return false;
    *out = QString::number(static_cast<long long>(std::nearbyint(v)));
    return true;
}

} // namespace

KNTQ0115::KNTQ0115() : StatusScreen(QStringLiteral("KNTQ0115"), QStringLiteral("편직 가동 현황 조회"), false) {}

bool KNTQ0115::fnReportRequest(ReportRequest* request, QString* error) const
{
    QString inch, needle;
    if (!wholeOf(CBOMACH_INCH->Text(), &inch)) {
        *error = QStringLiteral("기계인치를 확인하십시오. (") + CBOMACH_INCH->Text() + QLatin1Char(')');
        return false;
    }
    if (!wholeOf(CBOCHIM_CNT->Text(), &needle)) {
        *error = QStringLiteral("침수를 확인하십시오. (") + CBOCHIM_CNT->Text() + QLatin1Char(')');
        return false;
    }
    const QString d = TXTSTD_DATE->Text();
    // An empty type name means all machine types and selects the other report.
    const bool oneType = !CBOTG_NAME1->Text().trimmed().isEmpty();
    *request = ReportRequest{oneType ? QStringLiteral("KNTQ0115") : QStringLiteral("KNTQ0115_1")};
    // The date is cut by position, so it must read YYYY/MM/DD: 2024/03/05 becomes 2024년 03월 05일.
    // The parameters carry no names, so their order matters.
    request->formula(QStringLiteral("TODAY"), QStringLiteral("기준일 : ") + d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2)
                                                  + QStringLiteral("월 ") + d.mid(8, 2) + QStringLiteral("일"))
        .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
        .parameter(d.trimmed())
        .parameter(TxtCust_CODE->Text().trimmed())
        .parameter(CBOTG_CODE1->Text().trimmed())
        .parameter(TXTBUY_CODE->Text().trimmed())
        .parameter(inch)
        .parameter(needle);
    // Only the one-type report takes the user code, as its seventh parameter.
    if (oneType) request->parameter(gsUserCode.trimmed());
    return true;
}

void KNTQ0115::Data_Print()
{
    ReportRequest request;
    QString error;
    if (!fnReportRequest(&request, &error)) {
        sbErrorBox(error);
        return;
    }
    fnReport_Preview(request);
}
