#pragma once
// The code-to-name lookups of the lookup pairs: one query that fills the other half of a pair.
#include <functional>
#include <optional>
#include <vector>

#include <QString>

class Spread;
class QWidget;
namespace controls {
class LineBox;
}

// Mode 1 looks the code box's text up and writes the name; any other mode looks the name up and
// writes the code. The text is trimmed and compared as a quoted literal; a non-empty `condition`
// narrows the table. The number of distinct (code, name) pairs found, whose first is written into
// both boxes; 0 when the looked-up box is empty (nothing runs) or nothing matched (the other box
// is emptied, the typed text stays); -1 when the query could not run, told in the error box. The
// focus never moves, so `noFocus` is only accepted.
int fnCodeToName(controls::LineBox& codeBox, controls::LineBox& nameBox, const QString& table, const QString& codeCol,
                 const QString& nameCol, int mode, const QString& condition = {},
                 std::optional<bool> noFocus = std::nullopt);

// A lookup whose statement could not run has told it in the error box. The finder its caller
// opens next over the same boxes (or grid), before the clerk's next key or click outside a
// dialog, is not opened: fnCodeFind, fnCodeFind_Dic, fnCodeFindMulti (into any of its return
// boxes) and fnCodeFindMulti_Dic answer "closed without a choice" at once, so the clerk sees one box for one failure, not the finder's own box
// for the same fault after it (the boxes keep what was typed, as for any statement that cannot be
// read).
void sbLookupFailed(QWidget* code, QWidget* name);
// Whether a finder over these boxes (or this grid, either may be null) follows such a failure;
// taking it ends it.
bool fnTakeLookupFailed(QWidget* code, QWidget* name);

// A pair whose name box the user types in: every edit of the name (a letter typed, taken off or
// the whole erased) empties the code box at once (its Change runs, so what follows the code
// follows), so no query or save goes on reading a code whose name is no longer shown, whether or
// not the box is left or Enter pressed; Enter and leaving look the new text up. Only the user's
// edits count; the program setting either box leaves the other alone.
// `erasedOverCode`, when given, tells whether the user's edits since the caller last reset it
// emptied a code (with both boxes blank: a pair erased, apart from one that was never filled).
void sbNameEmptiesCode(controls::LineBox* nameBox, controls::LineBox* codeBox, bool* erasedOverCode = nullptr);

// Whether the code box holds a code whose own name (in `table`, under a non-empty `condition`) the
// name box shows: a pair the user left as chosen is not looked up again by its name, so a finder's
// choice among equal names stands. False for an empty code box or a query that could not run.
bool fnPairStands(const controls::LineBox& codeBox, const controls::LineBox& nameBox, const QString& table,
                  const QString& codeCol, const QString& nameCol, const QString& condition = {});

// The lookup of a code box asked again when its record is saved, whichever key saved it: the name
// box may still show the name of a code typed before, and only the table says whether the code
// now in the box is stored. 1 when it is (both boxes then show the stored pair); 0 when it is not
// or the box is empty (the name box emptied, unless it shows the code's own name and only the
// condition refused it); -1 when the lookup could not run, its error shown in the standard error
// box, both boxes left as they were: the caller refuses the save in both of the last cases.
int fnCodeAtSave(controls::LineBox& codeBox, controls::LineBox& nameBox, const QString& table, const QString& codeCol,
                 const QString& nameCol, const QString& condition = {});

// A lookup pair under a parent pair (a style under its customer, a buyer team under its buyer, a
// team under its division): its code stands only with the parent's code now shown, which its
// `condition` reads. Boxes are the screen's; `emptied` runs after the pair was emptied (a style
// dropped takes what its worksheet gave with it).
struct ChildPair {
    controls::LineBox* code;
    controls::LineBox* name;
    QString table, codeCol, nameCol;
    std::function<QString()> condition;
    std::function<void()> emptied = {};
};
// A parent changed: each child whose code is no longer found under its condition is emptied, in
// order (a child emptied first empties the pairs listed after it whose condition reads it).
// Children with an empty code are left alone. A look that cannot run empties its child as well,
// told once in the error box.
void sbChildPairsRecheck(const std::vector<ChildPair>& children);
// At save, every child with a code is looked up again under its parent (fnCodeAtSave): the first
// that is not (or whose look-up failed) is returned, a pointer into `children` (keep the list while
// it is used); nullptr when all stand.
const ChildPair* fnChildPairsAtSave(const std::vector<ChildPair>& children);

// The same on a grid row: mode 1 matches the code cell exactly, any other mode finds names that
// contain the name cell's text. Not found: the other cell is emptied and turns yellow; found:
// both cells get the first pair and turn white.
int fnSSCodeToName(Spread& grid, int codeCol, int nameCol, int row, const QString& table, const QString& codeColName,
                   const QString& nameColName, int mode, const QString& condition = {});
