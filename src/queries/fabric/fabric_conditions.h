#pragma once
// The condition pairs the fabric query screens add to the shared ones (queries/common/conditions.h):
// the fabric structure under the fabric group, the sub-structure under the structure, the ship-to
// partner, and the contact kept under its customer. Each is a name box over its hidden code box.
#include <QString>
#include <vector>

#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"

class ComboBox;
class cText;

namespace queries {

// The ship-to partners a query may name.
inline constexpr const char* kShipToCondition = "OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y'";

// Structure (MK_FORMATION, under the group code standing in `groupCode`) and sub-structure
// (MK_TEXTILE_FORMATION, under the group and the structure code): the find button opens
// "중분류 찾기" / "소분류 찾기" over the parent's rows (the focus staying), F9 "중분류 찾기 " /
// "소분류 찾기 " (the sub-structure's names headed "소분류", the focus moving on after a choice),
// Enter looks the typed name up and opens "중분류 찾기 " / "소분류 찾기 " narrowed to names
// beginning with it; every key in a name box first empties its code, so a name edited is looked
// up again. With no parent code the lookups
// ask for an empty one and find nothing.
struct StructureBoxes {
    ComboBox* groupCode = nullptr;
    cText* tfCode = nullptr;
    cText* tfName = nullptr;
    cText* tfsCode = nullptr;
    cText* tfsName = nullptr;
};
NameLookup fnStructureLookup(const StructureBoxes& b);
NameLookup fnSubStructureLookup(const StructureBoxes& b);
// The structure under its group and the sub-structure under its structure, in that order, for
// sbChildPairsRecheck: a structure of another group, a sub-structure of another structure is
// emptied instead of filtering by a code of the old parent.
std::vector<ChildPair> fnStructureChildren(const StructureBoxes& b);
// Both pairs bound, and re-checked whenever the group code or the structure code changes
// (`groupChanged` is what the screen calls after a choice in either group combo).
void sbStructurePairs(const StructureBoxes& b, std::function<void()>* groupChanged);

// The ship-to partner (TSL15 under kShipToCondition): "출고처 찾기 ", the focus staying after a
// choice.
NameLookup fnShipToLookup(cText* code, cText* name);

// The contacts a customer's open styles name (MK_JSTYLE.CUST_EMP, an empty IS_OVER open).
QString fnContactCondition(const cText* customerCode);
// The contact as a child of its customer: another customer code empties a contact that is not
// named on one of that customer's open styles.
ChildPair fnContactUnderCustomer(cText* code, cText* name, cText* customerCode);

} // namespace queries
