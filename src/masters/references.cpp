/*
 * Builds the list of links that the master tables hold to codes of other tables, one entry per
 * link. An entry gives the referring table and its columns, the table that defines the code and
 * its columns, and a Korean name for the referring rows. The two column lists pair up by position,
 * so they must have the same length and order. The function reads no database and keeps no state,
 * so a new master table that stores a code needs its own entry here.
 */
#include "masters/references.h"

namespace masters {

std::vector<data::CodeReference> fnMasterReferences()
{
    // The key lists grow with the levels of the classification. TF_CODE is unique only within a
    // TG_CODE, and TFS_CODE only within both, so a lower level must be matched with the codes
    // above it.
    const QStringList group{QStringLiteral("TG_CODE")};
    const QStringList structure{QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE")};
    const QStringList subStructure{QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE"), QStringLiteral("TFS_CODE")};
    const QStringList block{QStringLiteral("CG_CODE"), QStringLiteral("BL_CODE")};
    const QStringList common{QStringLiteral("UPMUGU_CODE"), QStringLiteral("BULRU_CODE"), QStringLiteral("CLASS_CODE")};
    // Two of the three columns here are SQL literals: commonCode("32", "YARN_GRADE") gives '30',
    // '32', YARN_GRADE, which pair with UPMUGU_CODE, BULRU_CODE and CLASS_CODE of the common list.
    // The quotes belong to the text, since a bare 32 would not be a string literal.
    const auto commonCode = [](const char* group, const char* column) {
        return QStringList{QStringLiteral("'30'"), QLatin1Char('\'') + QLatin1String(group) + QLatin1Char('\''),
                           QLatin1String(column)};
    };
    return {
        {QStringLiteral("MK_MACHINE"), {QStringLiteral("FT_CODE")}, QStringLiteral("MK_FACTORY"),
         {QStringLiteral("FT_CODE")}, QStringLiteral("호기")},
        {QStringLiteral("MK_MACHINE"), group, QStringLiteral("MK_TEXTILE_GROUP"), group, QStringLiteral("호기")},
        {QStringLiteral("MK_FORMATION"), group, QStringLiteral("MK_TEXTILE_GROUP"), group, QStringLiteral("중분류")},
        {QStringLiteral("MK_TEXTILE_FORMATION"), structure, QStringLiteral("MK_FORMATION"), structure,
         QStringLiteral("소분류")},
        {QStringLiteral("MK_TEXTILE_INFO"), group, QStringLiteral("MK_TEXTILE_GROUP"), group,
         QStringLiteral("목표량")},
        {QStringLiteral("MK_TEXTILE_INFO"), structure, QStringLiteral("MK_FORMATION"), structure,
         QStringLiteral("목표량")},
        {QStringLiteral("MK_TEXTILE_INFO"), subStructure, QStringLiteral("MK_TEXTILE_FORMATION"), subStructure,
         QStringLiteral("목표량")},
        {QStringLiteral("MK_BLOCK"), {QStringLiteral("CG_CODE")}, QStringLiteral("MK_CHANGGO"),
         {QStringLiteral("CG_CODE")}, QStringLiteral("블럭")},
        {QStringLiteral("MK_BLOCKSTATUS"), {QStringLiteral("CG_CODE")}, QStringLiteral("MK_CHANGGO"),
         {QStringLiteral("CG_CODE")}, QStringLiteral("재고 박스")},
        {QStringLiteral("MK_BLOCKSTATUS"), block, QStringLiteral("MK_BLOCK"), block, QStringLiteral("재고 박스")},
        {QStringLiteral("MK_BLOCKSTATUS"), {QStringLiteral("YARN_CODE")}, QStringLiteral("MK_YARN_CODE"),
         {QStringLiteral("YARN_CODE")}, QStringLiteral("재고 박스")},
        {QStringLiteral("MK_GAMA"), group, QStringLiteral("MK_TEXTILE_GROUP"), group, QStringLiteral("보유가마")},
        // Grades and sale kinds are codes of one group of the common codes each.
        {QStringLiteral("MK_YARN_CODE"), commonCode("32", "YARN_GRADE"), QStringLiteral("TCF011"), common,
         QStringLiteral("원사코드")},
        {QStringLiteral("MK_YARN_PRICE"), commonCode("40", "SALE_CODE"), QStringLiteral("TCF011"), common,
         QStringLiteral("원사 LOSS 단가")},
        {QStringLiteral("MK_BOX_PRICE"), commonCode("41", "SALE_CODE"), QStringLiteral("TCF011"), common,
         QStringLiteral("BOX LOSS 단가")},
        {QStringLiteral("MK_FAB_PRICE"), commonCode("42", "SALE_CODE"), QStringLiteral("TCF011"), common,
         QStringLiteral("원단 LOSS 단가")},
    };
}

} // namespace masters
