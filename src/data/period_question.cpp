/*
 * Checks the two date texts of a period before a list is queried, refusing bad dates with a
 * message box and asking for consent to a long span.
 */
#include "data/period_question.h"

#include <QDate>
#include <cstdlib>

#include "platform/dialogs.h"

namespace data {
namespace {

// Blanks around the text are ignored; empty text or an impossible day such as 2023/02/30 gives an
// invalid QDate.
QDate dateOf(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("yyyy/MM/dd")); }

} // namespace

bool fnPeriodWhole(const QString& from, const QString& to)
{
    if (dateOf(from).isValid() && dateOf(to).isValid()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("기간을 입력후 조회하여 주십시오"), platform::MB_OK, QStringLiteral("기간누락"));
    return false;
}

bool fnPeriodDatesValid(const QString& from, const QString& to)
{
    if (dateOf(from).isValid() && dateOf(to).isValid()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("일자가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오."),
                                        platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회일자 확인"));
    return false;
}

bool fnLongPeriodAccepted(const QString& from, const QString& to)
{
    const QDate a = dateOf(from), b = dateOf(to);
    // 2023/01/01 to 2023/04/01 is 90 days and passes unasked; to 2023/04/02 is 91 and asks.
    // Invalid dates pass too, so refusing them is left to the checks above.
    if (!a.isValid() || !b.isValid() || std::abs(a.daysTo(b)) <= 90) return true;
    return platform::Dialogs::current().msgBox(QStringLiteral("세달 이상의 기간을 조회하면 서버에 무리를 줄수 있으며,     \r\n"
                                                              "오래걸리거나, 오류가 발생할 수 있습니다.     \r\n\r\n"
                                                              "계속 하시겠습니까?     "),
                                               platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("조회 확인"))
        == platform::ID_YES;
}

} // namespace data
