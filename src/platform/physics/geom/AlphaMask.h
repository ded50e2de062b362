#pragma once
#include <cstdint>

namespace pr::geom {

// A read-only view of RGBA8 pixels, rows from the top; stride in bytes between rows.
struct AlphaMask {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    uint8_t alpha(int x, int y) const { return rgba[y * stride + x * 4 + 3]; }
};

}  // namespace pr::geom
