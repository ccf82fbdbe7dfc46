#pragma once
// "일 과별 목표량 현황" of the production panel (BTNKNTQ0307, report KNTR0307): one section's order
// lines of the date per machine and shift with the customer, style, fabric and combination, the
// worker, the settings (R.P.M, counter per roll, cut weight, minutes, efficiency) and the targets
// (count, rolls, kg). Its source, a server procedure in C++ (both backends, values bound),
//
//   EXEC KNTQ0930_TARGETS date, section, work kind ("1" main work, "2" samples, "3" both)
//
// reads the lines of the daily order sheet (reports/production/sheets/order_sheet.h), so the two print
// the same lines and targets.
#include <QString>
#include <optional>

#include "app/printing/report_run.h"

namespace db {
class Registry;
}

namespace reports {

void sbRegisterSectionTargets(db::Registry& registry);

struct SectionTargetsInput {
    QString date, sectionName, sectionCode, style;
    QString workKind; // "1", "2", "3"
};

// The refusals in their order: the report-refused user ("권한없음"), an empty date ("조회일자를
// 입력하십시오." / "조회일자 누락"), no section ("생산과를 선택하십시오." / "생산과누락"; `noSection`
// set so that the caller moves the focus); nothing fetched then. Formulas TEAM_NAME (the section's
// name), TODAY (the base-date text), USER (`userText`), STYLE; positions date, section, work kind.
std::optional<ReportRequest> fnSectionTargetsRequest(const SectionTargetsInput& in, const QString& userCode, const QString& userText,
                                                     bool* noSection = nullptr);

} // namespace reports
