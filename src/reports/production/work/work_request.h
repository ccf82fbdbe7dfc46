#pragma once
// The request of "일 과별 가동 생산 수량 현황" (BTNKNTQ0304 of the production panel): per section
// and machine (과별) or per worker (개인별) by day, month or year. No user is refused; an empty
// date is ("생산일을 입력하십시오." / "생산일 누락"). The id, from the top:
//   과별: no section KNTQ0304_NEW_ALL, a section KNTQ0304_NEW;
//   개인별: a department shown KNTQ0304_MAN_1; no worker: no section KNTQ0304_MAN_ALL, a section
//   KNTQ0304_MAN; a worker: 일별 KNTQ0304_MAN_EMP, 월별 _MAN_EMP_1, 년별 _MAN_EMP_2.
// Without a worker "년별" is not offered: a box says the report prints "월별" ("조회 조건 변경"),
// and it does, the seventh value "1" for every worker report (KNTQ0304_MAN too, so that it
// prints the month the box names).
// Positions, 과별 (8): date, customer, PO, section, item, work kind, shift, department;
// 개인별 (7): date, customer, section, shift, work kind, the worker (a worker given and no
// department shown) else the department, "1" for 월별 else "". Formulas TEAM_NAME (the section's
// name), USER, STYLE.
#include <QString>
#include <optional>

#include "app/printing/report_run.h"

namespace reports {

struct WorkReportInput {
    QString date;
    bool perWorker = false;           // 개인별
    QString sectionCode, sectionName; // the section list
    QString deptName, deptCode;       // the production department list's texts
    QString worker;                   // the worker's code
    int period = 0;                   // 0 일별, 1 월별, 2 년별
    QString customer, poNo, item, style;
    QString workKind; // "" 전체, "1" 본작업, "2" 샘플
    QString shift;    // "D", "N", "" 전체
};

// "1" and "2" for those department codes, else "".
QString fnWorkDepartment(const QString& code);

// The id for `in`; `toMonth` set when the period must become 월별 (no worker, 년별).
QString fnWorkReportId(const WorkReportInput& in, bool* toMonth = nullptr);

// The three lines of the box that turns 년별 into 월별.
QString fnWorkToMonthText();

// The request, the period already 월별 where the box said so; nullopt for an empty date after its box.
// `monthChosen` is told when the box moved the period, so the caller sets its option.
std::optional<ReportRequest> fnWorkReportRequest(const WorkReportInput& in, const QString& userText, bool* monthChosen = nullptr);

} // namespace reports
