#pragma once
// The daily report screen's kinds: each kind's procedure, its grid columns (0 the row numbers,
// 1 the group, the figures, the two hidden sort keys) and the statement that calls it.
#include <QString>
#include <span>

#include "queries/common/nav_query_frame.h"

namespace queries {

inline constexpr int kDailyReportKinds = 7;

// The kind of a list index: any index outside 1..6 (no choice, -1) is the orders report, 0.
int fnDailyReportKind(int listIndex);
// "RPT_ORD", "RPT_YARN", "RPT_MAKE", "RPT_CHUL", "RPT_SUBUL", "RPT_MISU_1", "RPT_MISU_2".
const char* fnDailyReportProcedure(int kind);
// The captions of the report list, in its order.
const char* fnDailyReportCaption(int kind);
// The kind's columns, column 1 headed "거래처별" or "품목별" (static storage).
std::span<const NavColumn> fnDailyReportColumns(int kind, bool perCustomer);

struct DailyReportConditions {
    int kind = 0;         // 0..6
    QString day;          // as typed
    QString progress;     // "1" 진행, "2" 완료, "3" 전체
    bool perCustomer = false;
    QString customer;     // the code, empty for all
};
// EXEC <procedure> '<day>', '1',  '<progress>', '<1|2>', <customer quoted>; the day trimmed, the
// customer trimmed and quoted with its quotes doubled.
QString fnDailyReportStatement(const DailyReportConditions& c);

} // namespace queries
