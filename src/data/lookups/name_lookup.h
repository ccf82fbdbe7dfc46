#pragma once
// The code/name pairs of the screens' headers and condition panels (customer, style, sale-to
// party, person, subcontractor, paper number): F9 or the find button opens the finder over the base
// condition; Enter in the name box, and leaving it, look the typed name up, open the finder
// narrowed to names beginning with it when none matches, and empty the name box (focus back) when
// still nothing. A pair the user left as it was (the code's own name still shown) is not looked up
// again, so a finder's choice among equal names stands, and so does one outside the rows Enter
// looks among (`enterCondition`). A name the user edits (a letter changed
// or the whole erased) empties the code at once (sbNameEmptiesCode), before any Enter, leaving or query.
// A query, save or print run from the box before it is left looks a name typed there up first,
// as leaving does: found nowhere, the operation does not run (the box's Settle).
#include <QString>
#include <functional>

class cText;

namespace controls {
class LineBox;
}

struct NameLookup {
    cText* code = nullptr;
    cText* name = nullptr;
    QString table, codeCol, nameCol; // a table or a derived table with its alias
    QString title;                   // the finder's title
    QString narrowTitle;             // the title of the finder narrowed to a typed beginning ("" = title)
    std::function<QString()> condition; // the base condition ("" = none)
    QString codeHeader, nameHeader;
    int codeWidth = 10, nameWidth = 27;
    QString inputMode = QStringLiteral("E");
    bool stay = true;                // the focus stays after a choice of F9 or the find button
    std::function<void()> afterFind;    // after F9 or the find button, chosen or not
    std::function<void()> afterResolve; // after Enter or leaving, when a code stands
    std::function<QString()> source;    // a source read at each lookup, in place of `table`
    bool contains = false;              // the narrowed finder: names containing the text, else beginning with it
    std::function<QString()> enterCondition; // Enter's and leaving's condition, when it differs from the finder's
    QString narrowCodeHeader, narrowNameHeader; // the narrowed finder's headers, when they differ ("" = the finder's)
    int narrowCodeWidth = -1, narrowNameWidth = -1; // the narrowed finder's widths, when they differ (-1 = the finder's)
    std::function<bool()> holdFocus;         // true while a name not found must not take the focus back
    std::function<QString()> narrowCondition; // the narrowed finder's base, when it differs from Enter's
    bool narrowStay = true;                   // the focus stays after a choice in the narrowed finder
    QString narrowInputMode;                  // the narrowed finder's input mode ("" = inputMode)
    QString searchField = QStringLiteral("N"); // the finder searches and orders by the name ("N") or the code ("C")
    QString narrowSearchField;                // the narrowed finder's search field ("" = searchField)
    bool oneName = false; // Enter and leaving take a name only when one row holds it; two or more open the narrowed finder
};

// Wires F9, the find request, Enter and leaving of the name box.
void sbNameLookup(const NameLookup& lookup);

// What Enter and leaving do; true when a code stands afterwards.
bool fnResolveName(const NameLookup& lookup);

// `steps` made to run once at a time: the finder they open, or the focus they give back to their
// box, must not start them again from the box's leaving. While a run is under way the call does
// nothing and gives false.
std::function<bool()> fnOnceAtATime(std::function<bool()> steps);

// Leaving `name` with a text and no code runs `enter`, the steps of the box's Enter, once at a
// time: the name's edit emptied the code, so a name left unlooked-up would show a party that the
// lists, the query and the save do not read. A text the box's Enter or leaving has just looked up
// and left standing (found nowhere, its finder closed) is not looked up again, so moving on after
// it opens no second finder: set the box's KeyDown first, which this wraps.
void sbLeaveLooksUpAsEnter(cText* name, controls::LineBox* code, std::function<void()> enter);

// The style pair under its customer: another customer code (any change of `customerCode`) empties
// the style box, then its code box, so no style of the customer before stays chosen; `changed`
// runs after. The screen's style finder reads the customer's code in its own condition.
void sbStyleFollowsCustomer(controls::LineBox* customerCode, controls::LineBox* styleName, controls::LineBox* styleCode,
                            std::function<void()> changed = {});
