#pragma once
// The "전체넘기기" button of the yarn entry grids that list stock groups (processing slips,
// subcontract shipments): every group's whole stock typed in with its kilograms, or, pressed
// again ("전체넘기기 취소"), every count and weight back to "0". A grid whose first row holds no
// group is left alone, caption and all. Taking is the user's edit of the grid; taking back
// leaves nothing unsaved in it.
class Spread;
class btnButton;

namespace yarn {

struct TakeAllColumns {
    int key;   // a column every group row fills (empty: no stock listed)
    int boxKg; // the weight of one box of the group
    int stock; // boxes in stock
    int out;   // boxes to take
    int kg;    // kilograms to take
};

void sbTakeAll(Spread& grid, btnButton& button, const TakeAllColumns& cols);

} // namespace yarn
