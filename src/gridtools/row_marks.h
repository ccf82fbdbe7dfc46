#pragma once
// The row marks of the correction grids, where each queried row carries the values typed over it
// and, in hidden columns, the values it was queried with: column 0 reads "U" while a typed value
// differs from its queried one, "D" while the row's cancel box is ticked, otherwise the row's
// number. The saves act on the "U" rows and on the "D" rows whose box is still ticked.
#include <vector>

class Spread;

struct RowMarkColumns {
    struct Compared {
        int typed;    // the column the user changes
        int queried;  // the hidden column holding the queried value
        int decimals; // compared at this many decimals (a check box: 0); kCompareText: trimmed texts
    };
    static constexpr int kCompareText = -1;
    std::vector<Compared> compared;
    int cancel = 0; // the cancel check box column
};

// The row compared again: "U" or its number; either way its cancel box is unticked (changing a
// row withdraws its cancellation).
void sbRowMark(Spread& grid, int row, const RowMarkColumns& columns);

// A click on the row's cancel box: ticked now, the row reads "D" and the grid holds the user's
// edit; unticked, it is compared again.
void sbRowCancelToggle(Spread& grid, int row, const RowMarkColumns& columns);

// "선택해제": every ticked row unticked and compared again (an edited row reads "U" again).
void sbRowMarksDeselect(Spread& grid, const RowMarkColumns& columns);

// The rule of grids whose marks follow every click, key and "선택해제" alike: a ticked row reads
// "D", else a row whose typed value differs from its queried one "U", else its number. The tick
// is left as it is.
void sbRowMarkByRule(Spread& grid, int row, const RowMarkColumns& columns);

// Whether a typed value of the row differs from its queried one.
bool fnRowChanged(Spread& grid, int row, const RowMarkColumns& columns);

// Whether the save acts on the row: "U", or "D" with its box ticked (`cancel` tells which).
bool fnRowMarked(Spread& grid, int row, const RowMarkColumns& columns, bool* cancel);

// Whether the row's cancel box is ticked.
bool fnRowCancelTicked(Spread& grid, int row, const RowMarkColumns& columns);
