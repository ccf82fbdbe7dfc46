#pragma once
// The work schedule button of the production panel (BTNKNTQ0301): one of 24 report kinds chosen in
// the kind list, served by five procedures (the day's schedule, the order balance, the order
// progress, the stop times, the adjustments). Each checks its own conditions, chooses its report
// and sends its positions; the formulas are USER (the user's name alone) and STYLE, both quoted.
//
//   kind 0        KNTQ0301_SCHEDULE        1 date, 2 work kind, 3 section (no department), 4
//                                          department "1"/"2" (no section name)
//   kind 1        KNTQ08C4_21_2 (_H, _C)   1 base date, 2 query date, 3 scope, 4 work kind, 5 group,
//                                          6 section, 7 customer, 8 PO, 9 needles (a whole number),
//                                          10 status ("1" to "5", "" all), 11 sort + 1
//   kinds 2-4, 9-11 KNTQ0301_SCHEDULE_1..5, _10..14: 1 date, 2 group, 3 section, 4 work kind,
//                                          5 customer, 6 PO, 7 "1" by item else "2", 8 "2"/"9"
//                                          daily, "1" monthly, "2" yearly; 9 the kind (monthly
//                                          and yearly only)
//   kind 5        KNTQ0301_SCHEDULE_1_1    1 date, 2 section, 3 machine, 4 customer, 5 PO, 6 work kind
//   kinds 6-8     KNTQ0301_SCHEDULE_6..9   1 date, 2 period "0"/"1"/"2", 3 "0" maintenance, "1"
//                                          stops, "2" both, 4 section, 5 group, 6 "1" by item else
//                                          "0", 7 department as kind 0's 4
//   kinds 12-23   KNTQ0301_SCHEDULE_15..30 1 date, 2 group, 3 section, 4 work kind, 5 customer,
//                                          6 PO, 7 "0" by item else "1", 8 period "0"/"1"/"2",
//                                          9 "0" every machine else "1"; 10 the kind (15-23 only)
#include <QString>
#include <optional>

#include "app/printing/report_run.h"

namespace reports {

enum class ScheduleProcedure { None, Day, OrderBalance, OrderProgress, StopTime, Adjustment };

// The procedure of a kind index; None outside 0 to 23 (the button then does nothing).
ScheduleProcedure fnScheduleProcedure(int kind);

// What the button reads of the panel, each text as the box holds it (the rules trim).
struct ScheduleInput {
    int kind = -1;
    QString date, baseDate;
    QString sectionName, sectionCode, groupName, groupCode, department, machine;
    QString customer, po, style, needles;
    QString workKind; // "1" main work, "2" sample, "" all
    QString scope;    // "1" own mill, "2" subcontract, "" all
    bool byItem = true; // 품목별 (else 과별)
    int gu = 1;         // the option of the maintenance / machine frame chosen: 0, 1, 2 (-1 none)
    int status = 5;     // progress status list index (5 all, -1 none)
    int sort = 0;       // sort list index of the balance
};

// A check's refusal: an OK box without icon.
struct ScheduleRefusal {
    QString text, title;
};

// The first check of the kind's procedure that fails, in their order; none when all pass.
std::optional<ScheduleRefusal> fnScheduleRefusal(const ScheduleInput& in);

// The report id of the kind (empty for no kind).
QString fnScheduleReportId(const ScheduleInput& in);

// The request of a kind whose checks passed; nullopt for no kind and for a needle count of kind 1
// beyond 16 bits (the error box shown: nothing fetched or logged).
std::optional<ReportRequest> fnScheduleReportRequest(const ScheduleInput& in, const QString& userName);

} // namespace reports
