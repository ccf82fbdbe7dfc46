#pragma once
// The code/name lookup pairs of the yarn screens' headers: a hidden or visible code box and the
// name box the user works in, over one master table.
#include <QString>

class cText;

namespace yarn {

struct PairLookup {
    QString table, codeCol, nameCol;
    QString title;     // the finder's title on F9 and the find button
    QString findTitle; // its title when a typed name is not found
    QString codeCaption, nameCaption;
    int codeWidth = 9;
    QString f9Condition;    // the finder's condition on F9
    QString enterCondition; // the name lookup's, and the finder's under the typed beginning
    QString inputOption, searchOption;
    bool stay = true;            // no Tab after a choice
    bool resolveOnLeave = true;  // leaving the name box looks it up as Enter does
    bool nameOnCodeChange = true; // a changed code box shows its name
    bool emptyNameEmptiesCode = true; // Enter in an empty name box empties the code
};

// Wires the pair: F9 and the find button open the finder; Enter (and leaving, when set) looks a
// typed name up exactly, else opens the finder on names that begin with it, and empties the name
// when nothing was chosen; an empty name empties the code (unless the pair keeps it).
void sbWirePair(cText* code, cText* name, const PairLookup& lookup);

// The customers' pair as the yarn screens look customers up.
PairLookup fnCustomerLookup();

} // namespace yarn
