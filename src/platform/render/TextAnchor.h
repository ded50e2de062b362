#pragma once
// Where text sits inside its box: upper/middle/lower × left/center/right.

namespace pr {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for center, 1 for right.
constexpr float HorizontalFraction(TextAnchor a) {
    return 0.5f * float(int(a) % 3);
}
// 0 for upper, 0.5 for middle, 1 for lower.
constexpr float VerticalFraction(TextAnchor a) {
    return 0.5f * float(int(a) / 3);
}

}  // namespace pr
