#include "reports/common/org_level_boxes.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "platform/dialogs.h"

namespace reports {

OrgLevelInput fnOrgLevelInputOf(const OrgLevelBoxes& b)
{
    OrgLevelInput in;
    in.level = b.levelList->ListIndex();
    in.customerCode = b.customerCode->Text().trimmed();
    in.customerName = b.customerName->Text().trimmed();
    const auto unit = [](const ComboBox* box, int& index, QString& text, long& code) {
        index = box->ListIndex();
        text = box->Text().trimmed();
        code = index >= 0 ? box->ItemData(index) : 0;
    };
    unit(b.dept, in.deptIndex, in.deptText, in.deptCode);
    unit(b.part, in.partIndex, in.partText, in.partCode);
    unit(b.team, in.teamIndex, in.teamText, in.teamCode);
    in.poNo = b.poNo->Text().trimmed();
    return in;
}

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
