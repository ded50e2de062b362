#pragma once
// A floating-point RGBA colour, channels 0..1, converting to and from Color32.
#include <algorithm>
#include <cmath>

#include "platform/render/Color32.h"

namespace pr {

struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ColorF&) const = default;

    // Channels are clamped to 0..1 and rounded to the nearest 8-bit step.
    Color32 To32() const {
        auto q = [](float v) {
            return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {q(r), q(g), q(b), q(a)};
    }
    static constexpr ColorF From32(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
};

}  // namespace pr
