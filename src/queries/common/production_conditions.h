#pragma once
// The condition boxes of the production queries (the per-machine production detail, the production
// requirement log and the knitting data status): customer, buyer, buyer team and style over the
// query sets' shared pairs (conditions.h), and the fabric structure, sub-structure, yarn kind and
// machine below the fabric group and department lists. One set of handlers; where the three
// screens differ, their settings say so (fnProductionBoxSettings).
//
// What every screen gets, beyond the shared pairs' rules:
//  - a pair the user left as the finder set it stands: leaving a name box does not look an equal
//    name up again and take another row (NameLookup's rule);
//  - an emptied name box empties its code on Enter, on every screen;
//  - the structure and sub-structure: F9 opens the finder of the parent's rows (the focus moving
//    on after a choice), the find button the same finder with the focus staying; a typed key
//    drops the code of the structure shown, a finder closed without a choice leaves the pair as it
//    was; Enter looks a typed name up as the name boxes do (the focus left alone while a query
//    runs), and leaving the box does so only where the screen's settings say (structureLeaves,
//    subStructureLeaves);
//  - a parent changed under its children (buyer over buyer team, customer over style where the
//    style is not emptied, fabric group over structure and sub-structure, structure over
//    sub-structure, department over machine) keeps a child only when it still belongs to it;
//  - the machine's name looked up at every change of its text, a name that is the code's own
//    keeping that code (an opener's machine is not swapped for another machine of the same name).
#include <QString>
#include <memory>
#include <vector>

#include "data/binding/descriptors.h"
#include "data/lookups/lookups.h"

class ComboBox;
class cText;
namespace controls {
class LineBox;
}

namespace queries {

// Where the three screens' boxes differ.
struct ProductionBoxSettings {
    QString screen;
    QString customerEnterCondition;  // the lookup of a typed customer name
    QString customerNarrowCondition; // the finder of the names beginning with it
    QString customerChangeCondition; // the code's own lookup of its name ("" = none; the style is then re-checked)
    bool customerLeaves = true;      // leaving the customer name box looks it up as Enter does
    QString customerFinderInputMode; // the customer finder of F9 and the find button ("" = "E")
    int buyerCodeWidth = 9;          // the buyer finders' code column
    bool buyerFirst = true;          // the buyer team asks for the buyer first
    bool holdFocusInQuery = true;    // a name not found leaves the focus alone while a query runs
    bool openStylesOnly = false;     // the style: the customer's open styles (IS_OVER 'N'), its PO shown
    int openStyleCodeWidth = 8;      // with openStylesOnly: the PO column's width
    QString openStyleNarrowHeader = QStringLiteral("PO NO"); // with openStylesOnly: its header in Enter's finder
    bool styleProgress = false;      // the style: the progress list and the base day narrow it
    QString styleNarrowInputMode;    // the style finder of the typed text
    QString styleInputMode;          // the style finder of F9 and the find button ("" = "E")
    bool styleByGroup = true;        // the style: a fabric group chosen narrows it
    bool yarnKindFinder = false;     // the yarn kind: looked up and found in MK_TEXTILE_INFO
    bool structureLeaves = true;     // leaving the structure name box looks it up as Enter does
    bool subStructureLeaves = true;  // leaving the sub-structure name box looks it up as Enter does
};
// The settings of "KNTQ0107_2", "KNTQ0107_4" or "KNTQ0305" (the last for any other name).
const ProductionBoxSettings& fnProductionBoxSettings(const QString& screen);

// The boxes of a screen; any may be absent (nullptr) where the screen has none.
struct ProductionBoxes {
    cText* customerCode = nullptr;
    cText* customerName = nullptr;
    cText* buyerCode = nullptr;
    cText* buyerName = nullptr;
    cText* divCode = nullptr;
    cText* divName = nullptr;
    cText* po = nullptr;
    cText* style = nullptr;
    ComboBox* groupName = nullptr; // the fabric group pair, a blank first
    ComboBox* groupCode = nullptr;
    ComboBox* progress = nullptr;   // "전체", "진행", "미진행", "보류"
    controls::LineBox* day = nullptr; // the progress's base day
    cText* tfCode = nullptr;
    cText* tfName = nullptr;
    cText* tfsCode = nullptr;
    cText* tfsName = nullptr;
    cText* yarnKind = nullptr;
    ComboBox* deptCode = nullptr; // the department pair's code list, "전체" (empty) first
    cText* machCode = nullptr;
    cText* machName = nullptr;
};

// The pairs every production screen names alike, found among `screen`'s children by their names
// in any case (TxtCust_CODE / txtCust_NAME, TXTBUY_CODE / TXTBUY_NAME, txtDIV_CODE / txtDIV_NAME,
// TXTPO_NO / TXTSTYLE_NO, CBOTG_NAME / CBOTG_CODE, TXTTF_CODE / TXTTF_NAME, TXTTFS_CODE /
// TXTTFS_NAME); the others a screen binds (progress, day, yarn kind, department, machine) it adds.
ProductionBoxes fnNamedProductionBoxes(const QObject& screen);

// The filters, each value trimmed and quoted, an empty value compared as the empty text:
// the structures of the fabric group; the sub-structures of the group and structure; the yarn
// kinds of MK_TEXTILE_INFO under the group, structure and sub-structure; the machines of the
// department (no restriction under "전체").
QString fnStructureWhere(const ProductionBoxes& b);
QString fnSubStructureWhere(const ProductionBoxes& b);
QString fnTextileInfoWhere(const ProductionBoxes& b);
QString fnDepartmentWhere(const ProductionBoxes& b);
// The styles the style box offers on the screen.
QString fnStyleWhere(const ProductionBoxSettings& s, const ProductionBoxes& b);
// The customer shown with its code, else "STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "
// under "입력 확인", the style pair emptied and the focus on the customer's name; false then.
bool fnCheckCustFirst(const ProductionBoxes& b);
// The buyer code given, else "바이어를 먼저 선택하세요" (OK, no title), the focus on the buyer's
// name and, with `emptyTeam`, the team pair emptied; false then.
bool fnCheckBuyerFirst(const ProductionBoxes& b, bool emptyTeam);

// The children a parent's change re-checks, in order (structure before sub-structure).
std::vector<ChildPair> fnProductionChildPairs(const ProductionBoxSettings& s, const ProductionBoxes& b);

// What the boxes of one screen keep while it is open.
struct ProductionBoxState {
    bool mbStyleKeyBusy = false;         // the style box is handling a key: the PO box ignores its writes
    std::vector<LookupColumnDef> yarnDic; // the yarn-kind finder's one column
    int yarnDicCount = 0;
    // While set (a screen's reset that keeps some children), a parent's change re-checks nothing.
    bool holdChildren = false;
};

// Binds every box present. The fabric group's and department's code lists must be filled and
// paired with their name lists first: their Click (a choice, or the program setting the index)
// gets the children's re-check after what it did before.
std::shared_ptr<ProductionBoxState> sbProductionBoxes(const ProductionBoxSettings& s, const ProductionBoxes& b);

// The yarn-kind finder ("자료찾기" over the rows of MK_TEXTILE_INFO under the sub-structure):
// after a choice the kind is in the box and the focus moves on; without one the box is emptied
// and takes the focus back.
void sbYarnGubun_Find(ProductionBoxState& state, const ProductionBoxes& b);

} // namespace queries
