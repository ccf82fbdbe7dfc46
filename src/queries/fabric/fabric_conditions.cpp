/*
 * Describes two lookups as data, the ship-to partner and the contact under a customer, with
 * conditions built when they are asked for.
 */
#include "queries/fabric/fabric_conditions.h"

#include "controls/boxes/text_box.h"
#include "data/sql_text.h"

namespace queries {
namespace {

QString trimmedText(const cText* t) { return t ? t->Text().trimmed() : QString(); }

} // namespace

NameLookup fnShipToLookup(cText* code, cText* name)
{
    return {.code = code,
            .name = name,
            .table = QStringLiteral("TSL15"),
            .codeCol = QStringLiteral("CODE"),
            .nameCol = QStringLiteral("SNAME"),
            .title = QStringLiteral("출고처 찾기 "),
            .condition = [] { return QString::fromLatin1(kShipToCondition); },
            .codeHeader = QStringLiteral("출고처코드"),
            .nameHeader = QStringLiteral("출고처명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

QString fnContactCondition(const cText* customerCode)
{
    // A null IS_OVER counts as open. The code goes in as a quoted literal because the condition is
    // plain text without parameters.
    return QStringLiteral("COM_CODE = ") + fnSqlStr(trimmedText(customerCode)) + QStringLiteral(" AND ISNULL(IS_OVER, 'N') = 'N'");
}

ChildPair fnContactUnderCustomer(cText* code, cText* name, cText* customerCode)
{
    // The customer box is read at each call, so it must outlive the pair.
    return {code, name, QStringLiteral("MK_JSTYLE"), QStringLiteral("CUST_EMP"), QStringLiteral("CUST_EMP"),
            [customerCode] { return fnContactCondition(customerCode); }};
}

} // namespace queries
