#pragma once
// The code/name pairs of the pre-order screens: the user works in the name box, the code box beside
// it (mostly hidden) holds what a lookup found, and only the code reaches the record or the query.
#include <QString>

class cText;

namespace preorders {

struct NameLookup {
    QString title;
    QString table;
    QString codeColumn;
    QString nameColumn;
    QString filter; // always applied ("" none)
    QString codeHeader;
    int codeWidth = 10;
    QString nameHeader;
    int nameWidth = 27;
    QString inputMode = QStringLiteral("N");
    QString searchField = QStringLiteral("C");
};

// The finder over the lookup's table under its filter and `narrow` (an extra condition, "" none).
// True after a choice (code and name written; a Tab follows unless `stay`).
bool fnLookupFind(const NameLookup& l, cText& code, cText& name, const QString& narrow, bool stay);

// The name box resolved: the exact name first; else the finder over the names that begin with it;
// when that ends without a choice and `emptyOnMiss`, the name box is emptied and takes the focus.
// True when the code box holds a code afterwards. An empty name empties the code and is true,
// unless `emptyLooksUp`: then it is looked up as any name is, the finder listing every name.
bool fnLookupByName(const NameLookup& l, cText& code, cText& name, bool emptyOnMiss, bool emptyLooksUp = false);

// The condition "column begins with the trimmed text", as a quoted LIKE pattern.
QString fnStartsWith(const QString& column, const QString& text);

} // namespace preorders
