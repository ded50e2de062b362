#pragma once

namespace pr {

// An RGBA colour with components from 0 to 1.
struct AdColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    bool operator==(const AdColor&) const = default;
};

}  // namespace pr
