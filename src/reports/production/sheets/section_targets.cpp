/*
 * Registers the targets procedure, which reuses the order sheet's rows, and builds the request for
 * its report. The request function shows its own message boxes and stops at the first refusal, so
 * a caller that gets no value has nothing more to tell the user.
 */
#include "reports/production/sheets/section_targets.h"

#include "db/registry.h"
#include "platform/dialogs.h"
#include "reports/common/report_access.h"
#include "reports/common/report_panel.h"
#include "reports/production/sheets/order_sheet.h"

namespace reports {

void sbRegisterSectionTargets(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_TARGETS", [](db::ProcedureContext& ctx) {
        // "3" is both kinds, which the order sheet's lines take as the empty kind
        const std::string kind = ctx.arg(2) == "1" || ctx.arg(2) == "2" ? ctx.arg(2) : std::string();
        // Rows and column names are the order sheet's own, so a change to fnOrderSheetRows reaches
        // this report too.
        ctx.addResult(fnOrderSheetRows(ctx.connection(), QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)),
                                       QString::fromStdString(kind)));
    });
}

std::optional<ReportRequest> fnSectionTargetsRequest(const SectionTargetsInput& in, const QString& userCode, const QString& userText,
                                                     bool* noSection)
{
    // Cleared before any check, so a flag left from an earlier call cannot send the focus to the
    // section after another refusal. The pointer may be null.
    if (noSection) *noSection = false;
    if (fnReportRefused(userCode)) return std::nullopt;
    auto& dialogs = platform::Dialogs::current();
    // Tests for emptiness only; a text that is no date passes this check.
    if (in.date.isEmpty()) {
        dialogs.msgBox(QStringLiteral("조회일자를 입력하십시오."), platform::MB_OK, QStringLiteral("조회일자 누락"));
        return std::nullopt;
    }
    if (in.sectionCode.isEmpty()) {
        dialogs.msgBox(QStringLiteral("생산과를 선택하십시오."), platform::MB_OK, QStringLiteral("생산과누락"));
        if (noSection) *noSection = true;
        return std::nullopt;
    }
    ReportRequest r{QStringLiteral("KNTR0307")};
    r.formula(QStringLiteral("TEAM_NAME"), in.sectionName)
        .formula(QStringLiteral("TODAY"), fnReportDateText(in.date, QStringLiteral("일")))
        .formula(QStringLiteral("USER"), userText)
        .formula(QStringLiteral("STYLE"), in.style);
    // The procedure reads these by place: date 0, section 1, work kind 2.
    r.parameter(in.date).parameter(in.sectionCode).parameter(in.workKind);
    return r;
}

} // namespace reports
