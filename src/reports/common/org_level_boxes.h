#pragma once
// The organisation level of a report as a panel's boxes hold it, and its refusal shown: what every
// level button of a condition panel reads before the plain rules of org_level.h decide.
#include "reports/common/org_level.h"

class ComboBox;
class cText;

namespace reports {

// The boxes a level button reads, all of the panel's own.
struct OrgLevelBoxes {
    const ComboBox* levelList;
    const cText *customerCode, *customerName;
    ComboBox *dept, *part, *team;
    const cText* poNo;
};

// What the boxes hold, texts trimmed; a list without a chosen entry gives index -1 and code 0.
OrgLevelInput fnOrgLevelInputOf(const OrgLevelBoxes& boxes);

// True when the level's checks pass; else the first refusal shown (warning box, OK) and the focus
// on the customer's name, the headquarters or the division list, and false.
bool fnOrgLevelChecked(const OrgLevelInput& in, cText* customerName, ComboBox* dept, ComboBox* part);

} // namespace reports
