#pragma once
// A name box's look-up whose master cannot be read: what the header pairs' tests of the receipt and
// return entries share (the master's column renamed away while Enter or the leaving runs, and back).
#include <QStringList>
#include <functional>
#include <string>

#include "controls/boxes/text_box.h"
#include "db/connection.h"
#include "platform/scripted_dialogs.h"
#include "controls/keycodes.h"

namespace yarntest {

// Enter in the name box, or leaving it, with `table`.`column` gone; the boxes shown meanwhile, as
// kind|title.
inline QStringList fnToldWithColumnGone(db::Connection& c, const std::string& table, const std::string& column, cText& name,
                                        bool leaving)
{
    c.execNative("ALTER TABLE " + table + " RENAME COLUMN " + column + " TO " + column + "_GONE");
    platform::ScopedScriptedDialogs local;
    local.setAnswerOkBoxes(true);
    if (leaving) {
        name.LostFocus();
    } else {
        int key = vbKeyReturn;
        name.KeyDown(key, 0);
    }
    c.execNative("ALTER TABLE " + table + " RENAME COLUMN " + column + "_GONE TO " + column);
    QStringList told;
    for (const platform::ShownDialog& d : local.shown()) told << platform::dialogKindName(d.kind) + "|" + d.title;
    return told;
}

} // namespace yarntest
