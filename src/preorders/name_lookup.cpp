/*
 * Resolves the text of a name box into the code of its partner box, first by exact name and then
 * through the finder, narrowed to names with the same beginning. The code box carries the result
 * between the steps: text left in it at the end is what counts as success.
 */
#include "preorders/name_lookup.h"

#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"

namespace preorders {

QString fnStartsWith(const QString& column, const QString& text)
{
    return column + QStringLiteral(" LIKE '") + fnSqlLikeText(text.trimmed()) + QStringLiteral("%'");
}

bool fnLookupFind(const NameLookup& l, cText& code, cText& name, const QString& narrow, bool stay)
{
    QString filter = l.filter.trimmed();
    // The parentheses keep an OR in the lookup's own filter from escaping the narrowing: "X = 1 OR
    // X = 2" becomes "(X = 1 OR X = 2) AND ...".
    if (!narrow.isEmpty())
        filter = filter.isEmpty() ? narrow : QLatin1Char('(') + filter + QStringLiteral(") AND ") + narrow;
    return !fnCodeFind(l.title, l.table, l.codeColumn, l.nameColumn, filter, QStringLiteral("A"), &code, l.codeHeader,
                       l.codeWidth, l.nameHeader, l.nameWidth, &name, stay, l.inputMode, l.searchField);
}

bool fnLookupByName(const NameLookup& l, cText& code, cText& name, bool emptyOnMiss, bool emptyLooksUp)
{
    const QString typed = name.Text().trimmed();
    if (typed.isEmpty() && !emptyLooksUp) {
        code.setText({});
        return true;
    }
    if (!typed.isEmpty() && fnCodeToName(code, name, l.table, l.codeColumn, l.nameColumn, 2, l.filter) > 0
        && !code.Text().trimmed().isEmpty())
        return true;
    // Emptied before the finder opens, since a code left from an earlier name would pass the check
    // below even when nothing was chosen.
    code.setText({});
    fnLookupFind(l, code, name, fnStartsWith(l.nameColumn, typed), true);
    if (!code.Text().trimmed().isEmpty())
        return true;
    if (emptyOnMiss) {
        name.setText({});
        name.setFocus();
    }
    return false;
}

} // namespace preorders
