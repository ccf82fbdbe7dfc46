/*
 * Turns the panel's choices into a report id, formulas and positional values. fnWorkReportRequest
 * checks the date, has fnWorkReportId pick the id and say whether the yearly choice must become
 * monthly, and then adds the values in the order the chosen report family expects.
 */
#include "reports/production/work/work_request.h"

#include <algorithm>

#include "platform/dialogs.h"

namespace reports {

QString fnWorkDepartment(const QString& code)
{
    return code == QLatin1String("1") || code == QLatin1String("2") ? code : QString();
}

// The order of the tests matters: a department name wins over the worker, so with one shown the
// yearly period is left alone and `toMonth` stays false.
QString fnWorkReportId(const WorkReportInput& in, bool* toMonth)
{
    if (toMonth) *toMonth = false;
    if (!in.perWorker) return in.sectionCode.isEmpty() ? QStringLiteral("KNTQ0304_NEW_ALL") : QStringLiteral("KNTQ0304_NEW");
    if (!in.deptName.isEmpty()) return QStringLiteral("KNTQ0304_MAN_1");
    if (in.worker.isEmpty()) {
        if (toMonth) *toMonth = in.period == 2;
        return in.sectionCode.isEmpty() ? QStringLiteral("KNTQ0304_MAN_ALL") : QStringLiteral("KNTQ0304_MAN");
    }
    static const QString kPerPeriod[] = {QStringLiteral("KNTQ0304_MAN_EMP"), QStringLiteral("KNTQ0304_MAN_EMP_1"),
                                         QStringLiteral("KNTQ0304_MAN_EMP_2")};
    // A period outside 0 to 2 takes the nearest id instead of reading past the array.
    return kPerPeriod[std::clamp(in.period, 0, 2)];
}

QString fnWorkToMonthText()
{
    return QStringLiteral("'작업자' 미선택시 '일별', '월별' 선택만 가능합니다.  ") + QStringLiteral("\r\n") + QString(53, QLatin1Char(' '))
        + QStringLiteral("\r\n") + QStringLiteral("'월별'로 적용되어 출력 합니다.                       ");
}

std::optional<ReportRequest> fnWorkReportRequest(const WorkReportInput& given, const QString& userText, bool* monthChosen)
{
    if (monthChosen) *monthChosen = false;
    auto& dialogs = platform::Dialogs::current();
    if (given.date.isEmpty()) {
        dialogs.msgBox(QStringLiteral("생산일을 입력하십시오."), platform::MB_OK, QStringLiteral("생산일 누락"));
        return std::nullopt;
    }
    WorkReportInput in = given;
    bool toMonth = false;
    // The id is taken before the period changes to 1, which is sound because without a worker it
    // depends on the section alone.
    ReportRequest r{fnWorkReportId(in, &toMonth)};
    if (toMonth) {
        dialogs.msgBox(fnWorkToMonthText(), platform::MB_OK, QStringLiteral("조회 조건 변경"));
        in.period = 1;
        if (monthChosen) *monthChosen = true;
    }
    r.formula(QStringLiteral("TEAM_NAME"), in.sectionName).formula(QStringLiteral("USER"), userText).formula(QStringLiteral("STYLE"), in.style);
    const QString dept = fnWorkDepartment(in.deptCode);
    if (!in.perWorker) {
        r.parameter(in.date).parameter(in.customer).parameter(in.poNo).parameter(in.sectionCode).parameter(in.item).parameter(in.workKind)
            .parameter(in.shift).parameter(dept);
        return r;
    }
    // The sixth value has two meanings: worker "W12" with no department name sends "W12", but with
    // a name shown it sends the department code, empty unless "1" or "2".
    r.parameter(in.date).parameter(in.customer).parameter(in.sectionCode).parameter(in.shift).parameter(in.workKind)
        .parameter(!in.worker.isEmpty() && in.deptName.isEmpty() ? in.worker : dept)
        .parameter(in.period == 1 ? QStringLiteral("1") : QString());
    return r;
}

} // namespace reports
