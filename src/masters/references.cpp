#include "masters/references.h"

namespace masters {

std::vector<data::CodeReference> fnMasterReferences()
{
    const QStringList group{QStringLiteral("TG_CODE")};
    const QStringList structure{QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE")};
    const QStringList subStructure{QStringLiteral("TG_CODE"), QStringLiteral("TF_CODE"), QStringLiteral("TFS_CODE")};
    const QStringList block{QStringLiteral("CG_CODE"), QStringLiteral("BL_CODE")};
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
    };
}

} // namespace masters
