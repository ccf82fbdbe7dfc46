#pragma once
// The column heads of the yarn screens' fixed grids, laid out from one table per screen.
#include <span>

class Spread;

namespace yarn {

struct GridHead {
    const char* header;
    double width; // 0: a hidden column the screen still reads
};

// Grid columns 1..n: header, width, and hidden where the width is 0.
void sbGridHeads(Spread& ss, std::span<const GridHead> heads);

} // namespace yarn
