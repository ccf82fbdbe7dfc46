#pragma once
// The condition look-ups that several report panels share beyond the pair frame: the fabric
// structure's two levels within the chosen fabric group, the yarn kinds of the chosen customer's
// style, a value that needs a yarn kind first, and the yarn classification among the production
// standards of the chosen structure.
#include <QString>
#include <functional>
#include <vector>

#include "data/binding/descriptors.h"
#include "reports/common/panel_lookup.h"

class cText;

namespace db {
class DbSession;
}

namespace reports {

// A level of the fabric structure ("중분류", "소분류"): the find button's finder keeps the focus;
// F9, Enter and an empty Enter (every entry under the filter) open the finder titled with a
// trailing blank and move on; every key empties the code; leaving looks a name typed without its
// code up as Enter does (the edit emptied the code the report reads).
PanelLookup fnStructureLookup(cText& code, cText& name, const char* table, const char* codeCol, const char* nameCol,
                              std::function<QString()> filter, const char* what);

// The yarn kinds offered (MK_YARN_CODE A joined to a style's yarns MK_SYARN B): all of them, or
// those of the customer's and style's yarns, narrowed to one dyeing grade when its name is chosen.
QString fnYarnGroupFilter(const QString& customer, const QString& style, const QString& gradeName, const QString& gradeCode);

// A pair that means something only under a yarn kind (count, mix ratio): its finder and every key
// are refused with "사종 누락" (its two boxes emptied, the focus to the yarn kind) until the kind
// stands; leaving looks up only under a kind and with a text, so it never shows the message.
void sbNeedsYarnGroup(const PanelLookup& l, cText& groupName, cText& groupCode);

// The yarn classification of the chosen structure (item, middle, bottom: compared as given, the
// empty text too). Enter and F9 accept the typed value when exactly one production standard
// carries it, else open the multi-column finder of `dic`; a finder closed empty empties the box
// and focuses it. The statement runs on the panel's own session `db`.
struct YarnClassBoxes {
    db::DbSession& db;
    std::vector<LookupColumnDef>& dic;
    cText& box;
    QString item, middle, bottom;
};
void sbYarnClass_Enter(const YarnClassBoxes& b);
void sbYarnClass_Find(const YarnClassBoxes& b);

} // namespace reports
