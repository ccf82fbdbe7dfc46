#pragma once
// The code/name look-ups of the report panels as data. A panel describes each pair as a table (the
// boxes, the table and its columns, the filter, the finders' titles, captions, widths, letters and
// Tab, and how the name box's keys and leaving act) and wires it once; the frame does the finder,
// the lookup of a typed name and the narrowed finder the same way for every panel. The pair itself
// is a NameLookup (data/lookups/name_lookup.h): boxes, table, columns, filter, captions and widths.
#include <QString>
#include <functional>
#include <optional>

#include "data/lookups/name_lookup.h"

class cText;

namespace reports {

// How one finder of a pair opens: its title, the name column's caption ("" = the pair's), the code
// column's width (0 = the pair's), the input mode and search letters, whether one Tab follows
// a choice, and the code column's caption ("" = the pair's).
struct FinderLook {
    QString title;
    QString nameHeader;
    int codeWidth = 0;
    QString inputMode = QStringLiteral("E");
    QString searchField = QStringLiteral("N");
    bool tab = false;
    QString codeHeader;
};

struct PanelLookup {
    // The boxes, the table and its columns, the finder's and the by-name lookup's filter as its
    // condition, the column captions and widths. Its own title, input mode and stay are not read:
    // the finders below say how each opens.
    NameLookup pair;
    // The table read at each lookup, in place of the pair's, where it follows the page.
    std::function<QString()> source;
    FinderLook find;                // the find button (and F9 unless `key` says otherwise)
    std::optional<FinderLook> key;  // F9, where it opens differently
    FinderLook fallback;            // after a typed name that matches nothing exactly
    bool contains = false;          // the fallback offers names holding the text, else beginning with it
    // The fallback's condition on the typed text (as it stands), in place of the name's beginning
    // (a pattern the user types with wildcards of its own).
    std::function<QString(const QString& typed)> fallbackMatch;
    // Which keys of the name box empty the code: every key (an arrow, Enter and F9 too), those
    // that may change the name (all but Tab, Shift, Enter and F9), or none (the code stays until
    // Enter or leaving looks the name up again). Under every rule an erased name empties the code.
    enum class KeyRule { EveryKey, Typing, NoKey };
    KeyRule keys = KeyRule::Typing;
    // Enter in an empty name box opens the fallback finder over every entry of the filter; else it
    // empties the code and nothing more.
    bool emptyGoesOn = false;
    // Leaving the name box does what Enter does; else leaving looks nothing up.
    bool onLeave = true;
    // With it, leaving looks up only a name typed without its code: an empty box left opens no
    // finder over every entry (`emptyGoesOn` is Enter's), a code standing is not looked up again.
    bool leaveTypedOnly = false;
    // A pair left as chosen (the code's own name still shown) is not looked up again by its name,
    // so a finder's choice among equal names stands.
    bool keepsChoice = false;
    // After a miss the name box is emptied (else the typed name stays, with no code).
    bool missEmptiesName = true;
    // After a miss the focus goes back to the name box (not while a query runs).
    bool keepFocus = true;
    // After the finder (chosen or not) and after Enter or leaving: `before` is the code the pair
    // held before.
    std::function<void(const QString& before)> afterFind, afterEnter;
};

// The finder of the find button, or of F9 (`byKey`), on the pair's filter.
void sbPanelLookup_Find(const PanelLookup& l, bool byKey);
// Enter and leaving: the exact name by the filter (the first row of equal names), else the
// fallback finder; without a code the name box is emptied. True when a code stands afterwards.
bool fnPanelLookup_Enter(const PanelLookup& l);
// The find button, F9, Enter and leaving of the name box, and the keys that empty the code.
void sbWirePanelLookup(const PanelLookup& l);
// The code box of a pair the user may type a code into: F9 opens `finder` with both boxes as
// targets, Enter looks the code up (the name emptied when the code is empty or unknown).
void sbWirePanelCodeBox(const PanelLookup& l, const FinderLook& finder);

// Records in `blank`, as Enter or leaving of the (wired) name box begins, whether the box was blank,
// for an `afterEnter` that tells an emptied name from one not found.
void sbNoteBlankName(cText& name, bool& blank);

// A pair of `table` with its columns, captions, code width and filter (the finders still to be said).
PanelLookup fnPanelLookup(cText& code, cText& name, const QString& table, const QString& codeCol, const QString& nameCol,
                          const QString& codeHeader, const QString& nameHeader, int codeWidth, std::function<QString()> filter = {});
// What follows a pair whose two boxes below belong to its code: another code empties them.
std::function<void(const QString& before)> fnEmptiedWithCode(cText& code, cText& first, cText& second);

// The pairs every panel shares, as the deposit panel opens them; a panel changes what differs.
// The customer among those that sell and trade: a changed customer empties the style boxes.
PanelLookup fnReportCustomerLookup(cText& code, cText& name, cText& styleNo, cText& poNo);
// The buyer: a changed buyer empties its division boxes.
PanelLookup fnReportBuyerLookup(cText& code, cText& name, cText& divisionCode, cText& divisionName);
// The buyer's divisions.
PanelLookup fnReportDivisionLookup(cText& code, cText& name, cText& buyerCode);

} // namespace reports
