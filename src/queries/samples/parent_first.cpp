/*
 * Puts a parent check in front of a name box's key and find handlers; those present at the call
 * are kept and run once the parent is chosen, while a handler assigned later would replace the
 * check.
 */
#include "queries/samples/parent_first.h"

#include <QWidget>

#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "platform/dialogs.h"

namespace queries {

void sbParentFirst(const ParentFirst& r)
{
    const auto refused = [r] {
        if (r.parentChosen()) return false;
        platform::Dialogs::current().msgBox(r.message, platform::MB_OK | platform::MB_EXCLAMATION, r.title);
        if (r.parent) r.parent->setFocus();
        return true;
    };
    const auto keyDown = r.name->KeyDown;
    r.name->KeyDown = [refused, keyDown](int& key, int shift) {
        // Tab only moves through the panel.
        if (key != vbKeyTab && refused()) {
            // The key is a reference, so the caller gets 0 back.
            key = 0;
            return;
        }
        if (keyDown) keyDown(key, shift);
    };
    const auto find = r.name->FindRequest;
    r.name->FindRequest = [refused, find] {
        if (!refused() && find) find();
    };
}

} // namespace queries
