#pragma once
// An 8-bit RGBA colour: the unit of texture pixels and vertex tints.
#include <cstdint>

namespace pr {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;

    // Packs into the renderer's pixel format (ARGB8888, one 32-bit word per pixel).
    constexpr std::uint32_t ToArgb() const {
        return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) |
               std::uint32_t(b);
    }
    static constexpr Color32 FromArgb(std::uint32_t p) {
        return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p),
                std::uint8_t(p >> 24)};
    }
    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    static constexpr Color32 Black() { return {0, 0, 0, 255}; }
    static constexpr Color32 Clear() { return {0, 0, 0, 0}; }
};

}  // namespace pr
