#include "reports/invoice_summary/invoice_run.h"

#include "platform/dialogs.h"

namespace reports::invoice {

QString fnThreeLines(const char* rule, int blanks, const char* applied)
{
    return QString::fromUtf8(rule) + QStringLiteral("\r\n") + QString(blanks, QLatin1Char(' ')) + QStringLiteral("\r\n") + QString::fromUtf8(applied);
}

void sbCorrect(std::initializer_list<Correction> corrections)
{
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
