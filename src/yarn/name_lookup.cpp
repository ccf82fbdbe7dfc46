#include "yarn/name_lookup.h"

#include "controls/keycodes.h"
#include "controls/text_box.h"
#include "data/finders.h"
#include "data/lookups.h"
#include "data/sql_text.h"

namespace yarn {

void sbNameLookup(cText* name, cText* code, const NameLookup& spec)
{
    const auto condition = [spec](const QString& typed) {
        QString c = spec.filter ? spec.filter() : QString();
        if (!typed.isEmpty())
            c += (c.isEmpty() ? QString() : QStringLiteral(" AND ")) + spec.nameColumn + QStringLiteral(" LIKE '")
                + (spec.contains ? QStringLiteral("%") : QString()) + fnSqlLikeText(typed) + QStringLiteral("%'");
        return c;
    };
    const auto find = [=](const QString& typed) {
        code->setText({});
        fnCodeFind(spec.title, spec.table, spec.codeColumn, spec.nameColumn, condition(typed), QStringLiteral("A"), code,
                   spec.codeHeader, spec.codeWidth, spec.nameHeader, spec.nameWidth, name, true, QStringLiteral("E"),
                   QStringLiteral("N"));
        if (code->Text().trimmed().isEmpty()) {
            name->setText({});
            name->setFocus();
        }
    };
    const auto resolve = [=] {
        const QString typed = name->Text().trimmed();
        if (typed.isEmpty()) {
            code->setText({});
            return;
        }
        if (!code->Text().trimmed().isEmpty()) return; // chosen already; a key in the box empties it
        fnCodeToName(*code, *name, spec.table, spec.codeColumn, spec.nameColumn, 2, spec.filter ? spec.filter() : QString(), true);
        if (code->Text().trimmed().isEmpty()) find(typed);
    };
    name->FindRequest = [find] { find({}); };
    name->KeyDown = [=](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            find({});
        } else if (key == vbKeyReturn) {
            resolve();
        } else if (key != vbKeyTab && key != vbKeyShift && key != vbKeyControl) {
            code->setText({});
        }
    };
    name->LostFocus = resolve;
}

} // namespace yarn
