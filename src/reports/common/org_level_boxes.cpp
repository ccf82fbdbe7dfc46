#include "reports/common/org_level_boxes.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "platform/dialogs.h"

namespace reports {

bool fnOrgLevelChecked(const OrgLevelInput& in, cText* customerName, ComboBox* dept, ComboBox* part)
{
    const auto refusal = fnOrgLevelRefusal(in);
    if (!refusal) return true;
    platform::Dialogs::current().msgBox(refusal->text, platform::MB_OK | platform::MB_EXCLAMATION, refusal->title);
    switch (refusal->focus) {
    case OrgFocus::Customer: customerName->setFocus(); break;
    case OrgFocus::Dept: dept->setFocus(); break;
    case OrgFocus::Part: part->setFocus(); break;
    }
    return false;
}

} // namespace reports
