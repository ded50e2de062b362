#pragma once
#include <cstdint>

namespace pr {

// The pixels an erase step works on: 32-bit words of the renderer's format (alpha in the top
// byte), rows stored top-down with a stride, addressed bottom-up as the erase rules count them:
// pixel (x, y) is data[(h - 1 - y) * stride + x].
struct ErasePixels {
    std::uint32_t* data = nullptr;
    int w = 0;
    int h = 0;
    int stride = 0;

    std::uint32_t& at(int x, int y) const { return data[(h - 1 - y) * stride + x]; }
};

}  // namespace pr
