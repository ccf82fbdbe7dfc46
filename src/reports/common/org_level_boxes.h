#pragma once
// The refusal of a report's organisation level shown on its panel (the level as the boxes hold it:
// fnOrgLevelInputOf of org_level.h).
#include "reports/common/org_level.h"

class ComboBox;
class cText;

namespace reports {

// True when the level's checks pass; else the first refusal shown (warning box, OK) and the focus
// on the customer's name, the headquarters or the division list, and false.
bool fnOrgLevelChecked(const OrgLevelInput& in, cText* customerName, ComboBox* dept, ComboBox* part);

} // namespace reports
