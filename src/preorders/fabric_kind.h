#pragma once
// The fabric kinds the consultation-order list counts by: seven kinds and the whole. A fabric class
// (group, structure, sub-structure) belongs to the kind its names say, the most specific name
// deciding: a sub-structure "기모" of a terry structure is fleece. A class whose names name no kind
// is double when its group is knitted on double machines (MK_TEXTILE_GROUP.TG_CODE1 "D"), else
// single.
#include <array>

#include <QString>

namespace preorders {

enum class FabricKind { Double, EyeletJqd, Terry, Single, Fleece, Velour, Boa };
inline constexpr int kFabricKinds = 7;

// The column captions of the seven kinds and of the whole ("전체"), in column order.
inline constexpr std::array<const char*, kFabricKinds + 1> kFabricKindCaptions = {
    "DOUBLE", "아일렛/JQD", "TERRY", "SINGLE", "FLEECE", "VELOUR", "BOA", "전체"};

FabricKind fnFabricKind(const QString& machineBuild, const QString& groupName, const QString& structureName,
                        const QString& subStructureName);

} // namespace preorders
