/*
 * Holds the arithmetic of erasing, free of any scene object: mapping world points to pixels,
 * clearing a capsule of pixels, counting opaque ones and judging the result. EraseCapsule's count
 * of cleared pixels and CountOpaque's total are the two numbers that ErasureGoalMet compares.
 */
#include "puzzles/erase/EraseCapsule.h"

#include <algorithm>
#include <cmath>

namespace pr {

namespace {

// The smallest 8-bit alpha whose a / 255 lies above the limit, so the inner loop compares
// bytes yet follows the rule on the float alpha exactly.
std::uint32_t FirstAbove(float limit) {
    // The count stops at 256 for a limit of 1 or more, a value no byte reaches, so nothing would
    // pass.
    std::uint32_t a = 0;
    while (a < 256 && static_cast<float>(a) / 255.0f <= limit) ++a;
    return a;
}

// Works out to 13, since 12 / 255 is about 0.047 and 13 / 255 about 0.051; the limit below gives
// 26.
const std::uint32_t kErasableMin = FirstAbove(0.05f);
const std::uint32_t kCountedMin = FirstAbove(0.1f);

}  // namespace

bool ErasableAlpha(std::uint8_t alpha) {
    return alpha >= kErasableMin;
}

bool CountedAlpha(std::uint8_t alpha) {
    return alpha >= kCountedMin;
}

Vector2Int WorldToPixel(Vec2 point, Vec2 boundsMin, Vec2 boundsSize, int w, int h) {
    // Truncation toward zero, as the integer conversion of the mapped coordinate.
    const float px = (point.x - boundsMin.x) * static_cast<float>(w) / boundsSize.x;
    const float py = (point.y - boundsMin.y) * static_cast<float>(h) / boundsSize.y;
    // Converting a float outside the range of int is undefined, so the value is clamped first and
    // a non-finite one becomes 0.
    auto toInt = [](float v) {
        if (!std::isfinite(v)) return 0;
        return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f));
    };
    return {toInt(px), toInt(py)};
}

CapsuleResult EraseCapsule(const ErasePixels& pixels, Vector2Int last, Vector2Int now, int r) {
    CapsuleResult out;
    // For last (10, 10), now (20, 10) and r 5 the box is x 5 to 25 and y 5 to 15, upper ends
    // excluded.
    out.x0 = std::clamp(std::min(now.x, last.x) - r, 0, pixels.w);
    out.y0 = std::clamp(std::min(now.y, last.y) - r, 0, pixels.h);
    out.x1 = std::clamp(std::max(now.x, last.x) + r, 0, pixels.w);
    out.y1 = std::clamp(std::max(now.y, last.y) + r, 0, pixels.h);
    const Vec2 l{static_cast<float>(last.x), static_cast<float>(last.y)};
    const Vec2 dir{static_cast<float>(now.x - last.x), static_cast<float>(now.y - last.y)};
    const float len2 = Vec2::Dot(dir, dir);
    // The nearest point of a zero-length segment is undefined: nothing is erased.
    if (len2 == 0 || out.empty()) return out;
    const float r2 = static_cast<float>(r) * static_cast<float>(r);
    for (int y = out.y0; y < out.y1; ++y) {
        std::uint32_t* row = &pixels.at(0, y);
        for (int x = out.x0; x < out.x1; ++x) {
            const Vec2 q{static_cast<float>(x), static_cast<float>(y)};
            // Clamping t keeps the nearest point on the segment, which rounds the capsule's ends.
            // With that same segment, pixel (12, 13) gives t 0.2, nearest point (12, 10) and
            // squared distance 9, within 25.
            const float t = std::clamp(Vec2::Dot(q - l, dir) / len2, 0.0f, 1.0f);
            const Vec2 d = q - (l + dir * t);
            if (Vec2::Dot(d, d) > r2 || (row[x] >> 24) < kErasableMin) continue;
            // Alpha 0 is below the erasable limit, so overlapping steps count a pixel once.
            row[x] = 0;
            ++out.erased;
        }
    }
    return out;
}

int CountOpaque(const ErasePixels& pixels) {
    int n = 0;
    for (int y = 0; y < pixels.h; ++y) {
        const std::uint32_t* row = &pixels.at(0, y);
        for (int x = 0; x < pixels.w; ++x) n += (row[x] >> 24) >= kCountedMin ? 1 : 0;
    }
    return n;
}

Rect EraseHitRect(Vec2 centre, int w, int h) {
    // A picture 200 pixels wide centred at x 0 gives a rectangle from -1.26 with width 2.52.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return {centre.x - fw / 200 - 0.26f, centre.y - fh / 200 - 0.26f, fw / 100 + 0.52f,
            fh / 100 + 0.52f};
}

bool HitRectHolds(const Rect& rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

float ErasedPart(float count, float total) {
    if (total > 0) return count / total;
    return count > 0 ? 1.0f : 0.0f;
}

bool ErasureGoalMet(bool isTarget, float count, float total, float ratio) {
    const float part = ErasedPart(count, total);
    return isTarget ? part >= ratio : part < ratio;
}

}  // namespace pr
