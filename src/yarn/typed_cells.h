#pragma once
// What the screens' handlers run at every key of a number cell may do with it: read the cell as
// far as it is typed, and leave their messages until the key is done with.
#include <QString>
#include <functional>

class QObject;
class Spread;

namespace yarn {

// Whether the cell, as typed so far, reads as a number (a blank one as 0). A number only begun
// ("-", ".", "-.") is none yet: a total run at each key waits for the next, and the cell itself
// refuses what stays so when it is left or saved.
bool fnTypedCellReads(Spread& grid, int col, int row);

// Runs `step` (its errors shown as everywhere) once the key event that asked for it is over, for a
// handler of a key or an edit whose step may show a message box: none may open inside the key
// event of a grid editor or a box. Nothing runs when `context` is gone by then.
void sbAfterTheKey(QObject* context, std::function<void()> step);

} // namespace yarn
