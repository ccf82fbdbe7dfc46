#pragma once
// Texts the query screens' prints hand their reports.
#include <QString>

namespace queries {

// "2024년 05월 17일 금요일" from a "YYYY/MM/DD" box, as the day's notices print it; a text that is
// no date keeps its pieces and ends "일 요일" (no weekday).
QString fnReportDayText(const QString& box);

} // namespace queries
