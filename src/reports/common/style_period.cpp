/*
 * Cuts the date text at fixed places without checking it: "2024/05/17" gives "2024/05/01" for a
 * month and "2024/01/01" for a year.
 */
#include "reports/common/style_period.h"

namespace reports {

QString fnStylePeriodStart(StylePeriod period, const QString& date)
{
    const QString d = date.trimmed();
    switch (period) {
    case StylePeriod::Day: return d;
    case StylePeriod::Month: return d.left(8) + QStringLiteral("01");
    case StylePeriod::Year: return d.left(5) + QStringLiteral("01/01");
    case StylePeriod::Whole: break;
    }
    return QStringLiteral("2000/01/01");
}

} // namespace reports
