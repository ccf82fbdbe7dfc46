/*
 * Makes the condition boxes and ties a code list and a name list together, so that a choice in
 * either is carried to the other through their Click handlers.
 */
#include "preorders/query_panel.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/form_boxes.h"

namespace preorders {

cText* fnConditionBox(QWidget* parent, const char* name, int length, bool hiddenCode)
{
    cText* box = controls::fnTextBox(parent, QLatin1String(name), length);
    if (hiddenCode)
        box->hide();
    else
        box->setIsdicbtn(true);
    return box;
}

void sbPairLists(ComboBox* code, ComboBox* name)
{
    code->Click = [code, name] {
        // The comparison ends the exchange: should setting an index raise Click too, the other
        // handler finds both equal and stops.
        if (name->ListIndex() != code->ListIndex())
            name->setListIndex(code->ListIndex());
    };
    name->Click = [code, name] {
        if (code->ListIndex() != name->ListIndex())
            code->setListIndex(name->ListIndex());
    };
}

} // namespace preorders
