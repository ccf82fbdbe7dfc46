/*
 * Turns the panel's input into a refusal, a report id or a full report request, with the kind
 * index deciding each path. All three go through fnScheduleProcedure first, so a kind moved there
 * changes its checks, its report and its positions together. The caller asks for the refusal
 * before the request, because the request builder does not repeat those checks. Positions are
 * gathered in a list and added to the request in that order, so their order is the contract with
 * the procedure that reads them.
 */
#include "reports/production/schedule/schedule_request.h"

#include <array>

#include "reports/common/report_panel.h"

namespace reports {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// daily, monthly or yearly kind of a group of three starting at `first`
int periodOf(int kind, int first) { return (kind - first) % 3; }

// the department sent when no section name is chosen and the department is one of the two
QString departmentWithoutSection(const ScheduleInput& in)
{
    // The department is compared as it stands. It is sent only while the section name is blank, so
    // a chosen section name leaves this position empty.
    const bool one = in.department == QLatin1String("1") || in.department == QLatin1String("2");
    return in.sectionName.trimmed().isEmpty() && one ? in.department.trimmed() : QString();
}

} // namespace

// The tests run from the narrow kinds to the wide ones and lean on each other: "<= 8" means 6 to 8
// only because 2 to 5 have already returned, and the last line is left with 12 to 23.
ScheduleProcedure fnScheduleProcedure(int kind)
{
    if (kind < 0 || kind > 23) return ScheduleProcedure::None;
    if (kind == 0) return ScheduleProcedure::Day;
    if (kind == 1) return ScheduleProcedure::OrderBalance;
    if (kind <= 5 || (kind >= 9 && kind <= 11)) return ScheduleProcedure::OrderProgress;
    if (kind <= 8) return ScheduleProcedure::StopTime;
    return ScheduleProcedure::Adjustment;
}

std::optional<ScheduleRefusal> fnScheduleRefusal(const ScheduleInput& in)
{
    const ScheduleProcedure p = fnScheduleProcedure(in.kind);
    // An unknown kind gives the same empty answer as a kind that passed every check, so the answer
    // alone does not prove there is something to print; the request builder returns no value for
    // such a kind.
    if (p == ScheduleProcedure::None) return std::nullopt;
    if (in.date.trimmed().isEmpty()) return ScheduleRefusal{S("조회일자를 입력하여주십시오."), S("조회일자 누락")};
    const bool mainWork = in.workKind == QLatin1String("1");
    switch (p) {
    case ScheduleProcedure::OrderBalance: {
        const QString base = in.baseDate.trimmed();
        // the two date texts compared as they stand: "YYYY/MM/DD" orders as the days do
        if (base.isEmpty() || base > in.date.trimmed()) return ScheduleRefusal{S("기준일을 확인하여주십시오."), S("기준일 오류")};
        // Reached only once the base date is present and not after the query date; an equal date
        // passes.
        if (in.groupCode.trimmed().isEmpty()) return ScheduleRefusal{S("품목구분을 선택하여주십시오."), S("품목구분 누락")};
        if (!mainWork) return ScheduleRefusal{S("본작업만 가능 합니다."), S("본작업 체크")};
        break;
    }
    case ScheduleProcedure::OrderProgress:
        // Of the progress kinds only 5 insists on a section; the others send an empty one as it
        // is.
        if (in.kind == 5 && in.sectionCode.trimmed().isEmpty()) return ScheduleRefusal{S("생산과를 입력하세요."), S("과 누락")};
        break;
    case ScheduleProcedure::Adjustment:
        if (!mainWork) return ScheduleRefusal{S("본작업만 가능 합니다."), S("본작업, 샘플 확인")};
        break;
    // The day's schedule and the stop times need nothing beyond the date checked above.
    default:
        break;
    }
    return std::nullopt;
}

QString fnScheduleReportId(const ScheduleInput& in)
{
    const auto id = [](int n) { return QStringLiteral("KNTQ0301_SCHEDULE_") + QString::number(n); };
    switch (fnScheduleProcedure(in.kind)) {
    case ScheduleProcedure::None:
        return {};
    case ScheduleProcedure::Day:
        return QStringLiteral("KNTQ0301_SCHEDULE");
    case ScheduleProcedure::OrderBalance:
        // Sort 0 and 1 have their own layouts and every other index falls to _C, while the request
        // sends the index plus 1 as its last position.
        return in.sort == 0 ? QStringLiteral("KNTQ08C4_21_2") : in.sort == 1 ? QStringLiteral("KNTQ08C4_21_2_H") : QStringLiteral("KNTQ08C4_21_2_C");
    case ScheduleProcedure::OrderProgress: {
        if (in.kind == 5) return QStringLiteral("KNTQ0301_SCHEDULE_1_1");
        const int base = in.kind >= 9 ? 10 : 1; // the maintenance reports stand in the places of _1 to _5
        // Counts 0 daily, 1 monthly, 2 yearly within either group. Kind 10 gives base 10 and
        // period 1, so report 13; kind 4 gives base 1 and period 2, so report 5.
        const int period = in.kind >= 9 ? in.kind - 9 : in.kind - 2;
        // Monthly and yearly have one layout each, so the item choice and the names matter for the
        // daily kinds only.
        if (period > 0) return id(base + 2 + period);
        // the names compared untrimmed, as the lists hold them
        if (in.byItem) return id(in.sectionName.isEmpty() ? base : base + 2);
        return id(in.groupName.isEmpty() ? base + 1 : base + 2);
    }
    case ScheduleProcedure::StopTime:
        // The item choice picks the layout for the daily kind alone; kinds 7 and 8 go to reports 8
        // and 9 either way.
        if (in.kind == 6) return id(in.byItem ? 7 : 6);
        return id(in.kind + 1);
    case ScheduleProcedure::Adjustment: {
        // the measures in the order of the kinds: R.P.M, production, unit price, both
        static const int kFirst[] = {15, 23, 27, 19};
        // Each measure takes three kinds but four reports: two daily layouts, then monthly and
        // yearly. Kind 17 has index 1, so first is 23, and period 2 gives report 26. The index
        // stays within 0 to 3 because this case holds kinds 12 to 23 only.
        const int first = kFirst[(in.kind - 12) / 3];
        const int period = periodOf(in.kind, 12);
        if (period == 0) return id(in.sectionName.isEmpty() ? first : first + 1);
        return id(first + 1 + period);
    }
    }
    return {};
}

std::optional<ReportRequest> fnScheduleReportRequest(const ScheduleInput& in, const QString& userName)
{
    const ScheduleProcedure p = fnScheduleProcedure(in.kind);
    if (p == ScheduleProcedure::None) return std::nullopt;
    QStringList at;
    const QString date = in.date.trimmed();
    switch (p) {
    case ScheduleProcedure::None:
        return std::nullopt;
    case ScheduleProcedure::Day:
        at << date << in.workKind << (in.department.trimmed().isEmpty() ? in.sectionCode.trimmed() : QString()) << departmentWithoutSection(in);
        break;
    case ScheduleProcedure::OrderBalance: {
        // a text that is no number reads as 0; one beyond 16 bits is the error box
        const std::optional<int> needles = fnNeedleCount(in.needles, true);
        if (!needles) return std::nullopt;
        // List index 0 to 4 is sent as "1" to "5"; index 5 and the unselected -1 both go out as
        // the empty text.
        const QString status = in.status >= 0 && in.status <= 4 ? QString::number(in.status + 1) : QString();
        at << in.baseDate.trimmed() << date << in.scope << in.workKind << in.groupCode.trimmed() << in.sectionCode.trimmed()
           << in.customer.trimmed() << in.po.trimmed() << QString::number(*needles) << status << QString::number(in.sort + 1);
        break;
    }
    case ScheduleProcedure::OrderProgress:
        if (in.kind == 5) {
            // This kind has its own order of positions, with the machine third and the work kind
            // last.
            at << date << in.sectionCode.trimmed() << in.machine.trimmed() << in.customer.trimmed() << in.po.trimmed() << in.workKind;
            break;
        }
        at << date << in.groupCode.trimmed() << in.sectionCode.trimmed() << in.workKind << in.customer.trimmed() << in.po.trimmed()
           << (in.byItem ? QStringLiteral("1") : QStringLiteral("2"));
        // Daily kinds put the kind itself in position 8 and stop there. The others put the period
        // there and the kind in position 9: kind 10 sends "1", "10".
        if (in.kind == 2 || in.kind == 9) at << QString::number(in.kind);
        else at << (in.kind == 3 || in.kind == 10 ? QStringLiteral("1") : QStringLiteral("2")) << QString::number(in.kind);
        break;
    case ScheduleProcedure::StopTime:
        // Kinds 6 to 8 become period 0 to 2, the values fnSchedulePeriod tells apart. An
        // unselected option (-1) counts as 2, like the third choice.
        at << date << QString::number(in.kind - 6) << QString::number(in.gu == 0 ? 0 : in.gu == 1 ? 1 : 2) << in.sectionCode.trimmed()
           << in.groupCode.trimmed() << (in.byItem ? QStringLiteral("1") : QStringLiteral("0")) << departmentWithoutSection(in);
        break;
    case ScheduleProcedure::Adjustment:
        // The item flag is "0" for by item here, the reverse of the progress and stop time cases,
        // so the three expressions cannot be shared.
        at << date << in.groupCode.trimmed() << in.sectionCode.trimmed() << in.workKind << in.customer.trimmed() << in.po.trimmed()
           << (in.byItem ? QStringLiteral("0") : QStringLiteral("1")) << QString::number(periodOf(in.kind, 12))
           << (in.gu == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        // Kinds 12 to 14 end after nine positions; adding the kind to them as well would change
        // their call.
        if (in.kind >= 15) at << QString::number(in.kind);
        break;
    }
    ReportRequest r{fnScheduleReportId(in)};
    r.formula(QStringLiteral("USER"), userName).formula(QStringLiteral("STYLE"), in.style.trimmed());
    for (const QString& v : at) r.parameter(v);
    return r;
}

} // namespace reports
