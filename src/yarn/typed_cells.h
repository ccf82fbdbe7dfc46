#pragma once
// What the screens' handlers run at every key of a number cell may do with it: read the cell as
// far as it is typed (their steps after the key: sbAfterTheKey, app/shell/error_box.h).
#include <QString>

class Spread;

namespace yarn {

// Whether the cell, as typed so far, reads as a number (a blank one as 0). A number only begun
// ("-", ".", "-.") is none yet: a total run at each key waits for the next, and the cell itself
// refuses what stays so when it is left or saved.
bool fnTypedCellReads(Spread& grid, int col, int row);

} // namespace yarn
