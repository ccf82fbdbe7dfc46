/*
 * Builds the look-up rules as plain values and fills the parent's code into a rule's condition at
 * the moment of use. The customer and knitter rules take no parent; the style rule needs its
 * customer.
 */
#include "fabric/name_pairs.h"

#include "data/sql_text.h"

namespace fabric {

NamePairRule fnCustomerPair()
{
    return {.title = QStringLiteral("거래처 찾기 "),
            .table = QStringLiteral("TSL15"),
            .codeCol = QStringLiteral("CODE"),
            .nameCol = QStringLiteral("SNAME"),
            .condition = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"),
            .codeHeader = QStringLiteral("거래처코드"),
            .nameHeader = QStringLiteral("거래처명")};
}

NamePairRule fnStylePair(bool sampleOnly)
{
    // "%1" stays in the text until fnPairCondition fills it. The LIKE pattern added for samples
    // holds a bare "%", which QString::arg leaves alone.
    QString condition = QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'");
    if (sampleOnly) condition += QStringLiteral(" AND STYLE_NO LIKE '샘플%'");
    return {.title = QStringLiteral("STYLE 코드 찾기"),
            .table = QStringLiteral("MK_JSTYLE"),
            .codeCol = QStringLiteral("PO_NO"),
            .nameCol = QStringLiteral("STYLE_NO"),
            .condition = condition,
            .codeHeader = QStringLiteral("PO NO"),
            .nameHeader = QStringLiteral("STYLE 코드"),
            .codeWidth = 0,
            .nameWidth = 30,
            .inputMode = QStringLiteral("N")};
}

NamePairRule fnKnitterPair()
{
    // The derived table swaps in the mill's shown name before any search, so typing that name
    // finds the mill. It must pass on SUB_COM and TRANS_GUBUN, because the condition filters on
    // them.
    return {.title = QStringLiteral("편직처 찾기 "),
            .table = QStringLiteral("(SELECT CODE, CASE WHEN CODE = '%1' THEN '%2' ELSE SNAME END AS SNAME, SUB_COM, TRANS_GUBUN "
                                    "FROM TSL15) K")
                         .arg(kMillCode, kMillName),
            .codeCol = QStringLiteral("CODE"),
            .nameCol = QStringLiteral("SNAME"),
            .condition = QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'"),
            .codeHeader = QStringLiteral("코드"),
            .nameHeader = QStringLiteral("편직처")};
}

QString fnPairCondition(const NamePairRule& rule, const QString& parentCode)
{
    // A rule without a placeholder is returned unchanged, whatever parent code is given.
    return rule.condition.contains(QStringLiteral("%1")) ? rule.condition.arg(fnSqlStr(parentCode.trimmed())) : rule.condition;
}

} // namespace fabric
