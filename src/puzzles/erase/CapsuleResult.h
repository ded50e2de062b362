#pragma once

namespace pr {

// What one erase step did: the pixels it cleared and the box it scanned (bottom-up pixel
// coordinates, half-open, already clipped to the picture; empty when x0 >= x1 or y0 >= y1).
struct CapsuleResult {
    int erased = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

}  // namespace pr
