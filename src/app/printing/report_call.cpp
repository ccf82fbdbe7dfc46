/*
 * Builds sample report requests, gathers the report calls the areas declare, and checks a request
 * against them. The check runs from fnReportRequestUndeclared, which takes the screen's entries
 * and compares the request with each one that opens its report. An empty answer means agreement;
 * otherwise the text gives the reasons.
 */
#include "app/printing/report_call.h"

#include "app/area.h"

namespace app {

ReportRequest fnReportSample(const QString& reportId, const QList<std::pair<QString, QString>>& formulas,
                             const QStringList& parameters)
{
    ReportRequest r{reportId};
    for (const auto& [name, value] : formulas) r.formula(name, value);
    for (const QString& value : parameters) r.parameter(value);
    return r;
}

// Works on a copy, so one sample serves for several days. With "2026/12/18" the day mark becomes
// that text and the month mark its first seven characters, "2026/12".
ReportRequest fnReportSampleOn(const ReportRequest& sample, const QString& day)
{
    ReportRequest r = sample;
    const auto put = [&](QString& text) { text.replace(kDemoDay, day).replace(kDemoMonth, day.left(7)); };
    for (auto& [name, text] : r.formulas) put(text);
    for (auto& [position, value] : r.parameters) put(value);
    return r;
}

std::vector<ReportCall> fnReportCalls()
{
    std::vector<ReportCall> calls;
    for (const Area* area : fnAreas())
        if (area->reportCalls)
            for (ReportCall& call : area->reportCalls()) calls.push_back(std::move(call));
    return calls;
}

std::vector<ReportCall> fnReportCallsOf(const QString& screen)
{
    std::vector<ReportCall> calls;
    for (ReportCall& call : fnReportCalls())
        if (call.screen == screen) calls.push_back(std::move(call));
    return calls;
}

QStringList fnReportCallMismatch(const ReportCall& call, const ReportRequest& request)
{
    QStringList out;
    // The search among the declared ids heeds case, so the id is trimmed and put in capitals
    // first.
    const QString id = request.reportId.trimmed().toUpper();
    if (!call.reports.contains(id)) out << QStringLiteral("opens %1, not one of %2").arg(id, call.reports.join(QLatin1Char(' ')));
    for (const auto& [name, text] : request.formulas)
        if (!call.formulas.contains(name.toUpper(), Qt::CaseInsensitive)) out << QStringLiteral("sets formula %1, not declared").arg(name);
    for (const auto& [position, value] : request.parameters)
        if (position < 1 || position > call.positions)
            out << QStringLiteral("fills position %1, beyond the declared %2").arg(position).arg(call.positions);
    // Several values may go to one position: two at position 5 of a declared 4 would give the same
    // line twice.
    out.removeDuplicates();
    return out;
}

QString fnReportRequestUndeclared(const QString& screen, const ReportRequest& request)
{
    const std::vector<ReportCall> calls = fnReportCallsOf(screen);
    if (calls.empty()) return screen + QStringLiteral(" declares no report call");
    const QString id = request.reportId.trimmed().toUpper();
    QStringList why;
    for (const ReportCall& call : calls) {
        if (!call.reports.contains(id)) continue; // said once below, if no entry opens it
        const QStringList m = fnReportCallMismatch(call, request);
        // One entry that fits is enough, whatever earlier entries lacked.
        if (m.isEmpty()) return {};
        why << call.button + QStringLiteral(": ") + m.join(QStringLiteral("; "));
    }
    // An entry that opens the id but does not fit has left a reason, so an empty list means that
    // none opens it.
    if (why.isEmpty()) return screen + QStringLiteral(": no entry opens ") + id;
    return screen + QLatin1Char(' ') + id + QStringLiteral(": ") + why.join(QStringLiteral(" | "));
}

} // namespace app
