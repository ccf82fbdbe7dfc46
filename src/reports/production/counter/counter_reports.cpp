// The requests of the counter and structure buttons (counter_reports.h); their sources are in
// counter_sources.cpp.
#include "reports/production/counter/counter_reports.h"

#include "app/globals.h"
#include "platform/dialogs.h"
#include "reports/common/report_panel.h"

namespace reports {

// Adds to the request it is given and leaves its id and parameters alone. The reporter and company
// lines come from the program's globals, so these must be loaded before a request is built.
void sbPanelHeaderFormulas(ReportRequest& r, const PanelHeader& h)
{
    r.formula(QStringLiteral("TODAY"), fnReportDateText(h.date.trimmed(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
        .formula(QStringLiteral("COM_NAME"), h.custName.trimmed())
        .formula(QStringLiteral("STYLE"), h.style.trimmed())
        .formula(QStringLiteral("T_SAUP_NO"), gsSaupNo)
        .formula(QStringLiteral("T_SAUP_NAME"), gsSaupName)
        .formula(QStringLiteral("T_SNAME"), QStringLiteral("공장명 : ") + gsSName)
        .formula(QStringLiteral("T_TEL_NO"), gsTelNo)
        .formula(QStringLiteral("T_FAX_NO"), gsFaxNo)
        .formula(QStringLiteral("T_MAIL"), gsMail);
}

// Fills exactly one of the two outcome members. The work kind is tested before the grouping, so a
// page wrong in both shows only the first message.
CounterOutcome fnCounterRequest(const CounterInput& in)
{
    const auto refused = [](const char* text, const char* title, const char* focus = "") {
        return CounterOutcome{std::nullopt,
                              PanelRefusal{QString::fromUtf8(text), QString::fromUtf8(title), platform::MB_INFORMATION, QString::fromUtf8(focus)}};
    };
    if (!in.mainWork) return refused(" '본작업'만 선택 가능 합니다. ", "선택 오류");
    QString id;
    // the lists' texts are tested as they stand: a blank entry is a choice the report then trims
    if (in.grouping == 0) {
        // Unlike the lists, the style is trimmed before the test, so blanks alone are refused.
        if (in.poNo.trimmed().isEmpty())
            return refused(" '스타일 세부' 선택시에는 반드시 S/# 선택 후 조회 하시기 바랍니다. ", "S/# 선택 오류");
        id = QStringLiteral("KNTQ0305_NEW_1");
    } else if (in.grouping == 2) {
        // Either list is enough here; the refusal comes only when both are empty.
        if (in.groupName.isEmpty() && in.className.isEmpty())
            return refused(" '품목을 선택 후 조회 하시기 바랍니다. ", "품목 선택 오류", "CBOTG_NAME");
        id = QStringLiteral("KNTQ0305_NEW_2");
    } else {
        // Reached for grouping 1 and also when no member is chosen.
        if (in.className.isEmpty())
            return refused(" '품목별' 선택시에는 반드시 구분을 선택 후 조회 하시기 바랍니다. ", "구분 선택 오류", "cbo_TG_NAME1");
        id = QStringLiteral("KNTQ0305_NEW_3");
    }
    ReportRequest r{id};
    sbPanelHeaderFormulas(r, in.header);
    // Parameters go by position, so the order of these twelve calls must match the procedure's
    // arguments. Grouping 1 ends in "3", "0"; grouping 0 ends in "1", "1".
    r.parameter(in.header.date.trimmed())
        .parameter(in.custCode.trimmed())
        .parameter(in.poNo.trimmed())
        .parameter(QStringLiteral("1")) // main work: the only kind that passes
        .parameter(in.className.trimmed())
        .parameter(in.groupCode.trimmed())
        .parameter(in.structureCode.trimmed())
        .parameter(in.subStructureCode.trimmed())
        .parameter(in.yarnKind.trimmed())
        .parameter(in.buyerCode.trimmed())
        .parameter(in.grouping == 0 ? QStringLiteral("1") : in.grouping == 1 ? QStringLiteral("3") : QStringLiteral("2"))
        .parameter(in.grouping == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    return {r, std::nullopt};
}

// Has no refusal: an empty date is passed on as it is.
ReportRequest fnStructureRequest(const PanelHeader& h)
{
    ReportRequest r{QStringLiteral("KNTQ0305_NEW_4")};
    sbPanelHeaderFormulas(r, h);
    r.parameter(h.date.trimmed());
    return r;
}

} // namespace reports
