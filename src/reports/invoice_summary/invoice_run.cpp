/*
 * Supplies the message texts, the month flag, the date check and the correction loop that the
 * panel's buttons run before building a request.
 */
#include "reports/invoice_summary/invoice_run.h"

#include "platform/dialogs.h"

namespace reports::invoice {

QString fnThreeLines(const char* rule, int blanks, const char* applied)
{
    // With 42 blanks the middle line is 42 spaces wide.
    return QString::fromUtf8(rule) + QStringLiteral("\r\n") + QString(blanks, QLatin1Char(' ')) + QStringLiteral("\r\n") + QString::fromUtf8(applied);
}

QString fnToDaily(const char* rule, int blanks) { return fnThreeLines(rule, blanks, "'일별'로 적용되어 출력 합니다.            "); }

QString fnMonthFlag(bool month) { return month ? QStringLiteral("1") : QStringLiteral("0"); }

void sbCorrect(std::initializer_list<Correction> corrections)
{
    // Each test runs after the earlier changes, so one correction can trigger or spare a later
    // one.
    for (const Correction& c : corrections)
        if (c.applies()) {
            platform::Dialogs::current().msgBox(c.text, platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회 조건 변경"));
            c.change();
        }
}

bool fnDateGiven(const QString& date)
{
    if (!date.isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("조회일자를 입력하십시오."), platform::MB_OK, QStringLiteral("조회일자 누락"));
    return false;
}

} // namespace reports::invoice
