/*
 * Derives the canvas and its safe and layout rectangles from a pixel size by plain arithmetic,
 * without shared state.
 */
#include "platform/render/ScreenFit.h"

#include <algorithm>

namespace pr {

namespace {
float Clamped(float inset, float side) {
    return std::clamp(inset, 0.0f, side * 0.45f);
}
}  // namespace

ScreenFit ScreenFit::Of(int width, int height, SafeInsets in) {
    const float w = float(std::max(1, width)), h = float(std::max(1, height));
    ScreenFit f;
    f.scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    f.canvas = {w / f.scale, h / f.scale};
    const float left = Clamped(in.left, w) / f.scale, right = Clamped(in.right, w) / f.scale;
    const float top = Clamped(in.top, h) / f.scale, bottom = Clamped(in.bottom, h) / f.scale;
    f.safe = {left, bottom, f.canvas.x - left - right, f.canvas.y - top - bottom};
    f.layout = f.safe;
    // On a 1920 × 1080 screen without insets the scale is 0.5625 and the canvas about 3413 × 1920,
    // so the column is 1920 * 0.75 = 1440 wide and starts at x ≈ 987.
    const float widest = f.safe.height * kMaxLayoutAspect;
    if (f.layout.width > widest) {
        f.layout.x += (f.layout.width - widest) / 2;
        f.layout.width = widest;
    }
    return f;
}

}  // namespace pr
