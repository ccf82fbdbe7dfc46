/*
 * Cuts a day's text at fixed character positions into Korean date words and appends the weekday's
 * first character.
 */
#include "queries/common/report_texts.h"

#include "data/dates.h"

namespace queries {

QString fnReportDayText(const QString& box)
{
    const QString d = box.trimmed();
    return d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2) + QStringLiteral("일 ")
        + fnWeekdayName(d).left(1) + QStringLiteral("요일");
}

} // namespace queries
