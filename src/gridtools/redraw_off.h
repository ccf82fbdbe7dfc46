#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "controls/grid/spread.h"

// Switches the redraw of the grids off and puts it back as found.
class RedrawOff {
public:
    explicit RedrawOff(std::initializer_list<Spread*> grids)
    {
        for (Spread* g : grids)
            if (g) {
                saved_.push_back({g, g->ReDraw()});
                g->setReDraw(false);
            }
    }
    ~RedrawOff()
    {
        for (auto [g, on] : saved_)
            if (on)
                g->setReDraw(true);
    }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    std::vector<std::pair<Spread*, bool>> saved_;
};
