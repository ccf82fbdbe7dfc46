#pragma once
// Who may print what on the report panels, from two settings a mill keeps (both shipped empty):
//   reports/deniedUsers      user codes most report buttons refuse, compared exactly (same case);
//   reports/amountViewUsers  user codes that, with the superuser, see the amount reports,
//                            compared with the user code in capitals;
//   reports/weightCheckUsers user codes that, with the superuser, may print the weight check
//                            sheet, compared likewise;
//   reports/defaultConditionUsers user codes that, with the superuser, see the overall work
//                            order and its sample boxes on the receipts-and-disbursements
//                            panel, compared likewise;
//   reports/workOrderUsers   user codes that, with the superuser, may print and save the
//                            overall work order of main work, compared likewise.
// Comma-separated; blanks around a code do not count.
#include <QString>

namespace reports {

bool fnReportDeniedUser(const QString& userCode);
bool fnAmountViewUser(const QString& userCode);
bool fnWeightCheckUser(const QString& userCode);
bool fnDefaultConditionUser(const QString& userCode);
bool fnWorkOrderUser(const QString& userCode);

// The refusal every listed button starts with: for a denied user the box "권한없음" (OK, no icon,
// no title of its own) and true; nothing else is touched (no pointer, no fetch, no log).
bool fnReportRefused(const QString& userCode);

} // namespace reports
