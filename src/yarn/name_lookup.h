#pragma once
// The name-box half of a code/name lookup pair on the stock screens: F9 or the find button opens
// the finder; Enter or leaving the box looks the typed name up exactly, then opens the finder on
// names that begin with (or contain) it; still nothing and the box is emptied and keeps the focus.
// An empty name empties the code, which means "all".
#include <functional>

#include <QString>

class cText;

namespace yarn {

struct NameLookup {
    QString title, table, codeColumn, nameColumn;
    std::function<QString()> filter; // "" for none; read at each lookup
    QString codeHeader, nameHeader;
    int codeWidth = 10, nameWidth = 27;
    bool contains = false; // the finder's match: names containing the text, else beginning with it
};

void sbNameLookup(cText* name, cText* code, const NameLookup& spec);

} // namespace yarn
