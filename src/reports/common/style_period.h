#pragma once
// The period of a style's reports (the materials panel's style-colour yarn moves, the production
// panel's style production, the fabric panel's style shipments): the option chosen and the first
// day it covers.
#include <QString>

namespace reports {

// The period options: 0 "일자별", 1 "월별", 2 "연도별", any other "전기간".
enum class StylePeriod { Day = 0, Month = 1, Year = 2, Whole = 3 };

// The period's first day for the base date "YYYY/MM/DD" (trimmed): the day itself, the first of its
// month, the first of its year, or "2000/01/01" for the whole period.
QString fnStylePeriodStart(StylePeriod period, const QString& date);

} // namespace reports
