/*
 * Answers yes-or-no questions about a user code by looking it up in comma-separated lists read
 * from the settings. The deny list is asked on its own, while the other lists matter only when the
 * superuser test has failed. The refusal rests on the deny list alone, so it holds for a superuser
 * whose code stands there too.
 */
#include "reports/common/report_access.h"

#include <QStringList>

#include "app/globals.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace reports {

namespace {

bool listed(const char* key, const QString& code)
{
    // An empty code must stop here: in "A, ,B" the middle entry survives the split as a blank,
    // trims to nothing and would match it.
    if (code.isEmpty()) return false;
    const QStringList codes = platform::Settings::text(QLatin1String(key)).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& c : codes)
        if (c.trimmed() == code) return true;
    return false;
}

} // namespace

bool fnReportDeniedUser(const QString& userCode) { return listed("reports/deniedUsers", userCode); }

bool fnAmountViewUser(const QString& userCode)
{
    return fnIsSuperUser(userCode) || listed("reports/amountViewUsers", userCode.toUpper());
}

bool fnWeightCheckUser(const QString& userCode)
{
    return fnIsSuperUser(userCode) || listed("reports/weightCheckUsers", userCode.trimmed().toUpper());
}

bool fnDefaultConditionUser(const QString& userCode)
{
    return fnIsSuperUser(userCode) || listed("reports/defaultConditionUsers", userCode.trimmed().toUpper());
}

bool fnWorkOrderUser(const QString& userCode)
{
    return fnIsSuperUser(userCode) || listed("reports/workOrderUsers", userCode.trimmed().toUpper());
}

bool fnReportRefused(const QString& userCode)
{
    if (!fnReportDeniedUser(userCode)) return false;
    platform::Dialogs::current().msgBox(QStringLiteral("권한없음"), platform::MB_OK);
    return true;
}

} // namespace reports
