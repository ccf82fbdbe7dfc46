// The codes the customers area's tables name. A buyer's teams go with the buyer (its delete
// removes them), so teams are no reference that holds a buyer; what names a team holds both.
#include "customers/terms.h"

namespace customers {

std::vector<app::CodeReference> fnTermsReferences()
{
    const QStringList buyer{QStringLiteral("BUY_CODE")};
    const QStringList team{QStringLiteral("BUY_CODE"), QStringLiteral("DIV_CODE")};
    const QStringList division{QStringLiteral("CUST_CODE"), QStringLiteral("DEPT_CODE"), QStringLiteral("PART_CODE")};
    const QStringList custCode{QStringLiteral("CUST_CODE")};
    const QStringList code{QStringLiteral("CODE")};
    return {
        {QStringLiteral("MK_DEPT"), buyer, QStringLiteral("MK_BUYER"), buyer, QStringLiteral("업체별 사업부")},
        {QStringLiteral("MK_DEPT"), team, QStringLiteral("MK_DIVISION"), team, QStringLiteral("업체별 사업부")},
        {QStringLiteral("TSL157"), division, QStringLiteral("TSL155"), division, QStringLiteral("사업부의 팀")},
        {QStringLiteral("TSL151"), custCode, QStringLiteral("TSL15"), code, QStringLiteral("결제내역")},
        {QStringLiteral("TSL152"), custCode, QStringLiteral("TSL15"), code, QStringLiteral("회사연혁")},
        {QStringLiteral("TSL153"), custCode, QStringLiteral("TSL15"), code, QStringLiteral("대표자이력")},
        {QStringLiteral("TSL154"), custCode, QStringLiteral("TSL15"), code, QStringLiteral("사업본부")},
        {QStringLiteral("TSL156"), custCode, QStringLiteral("TSL15"), code, QStringLiteral("임직원")},
        {QStringLiteral("MK_DEPT"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), code,
         QStringLiteral("업체별 사업부")},
    };
}

} // namespace customers
