/*
 * Builds the list of offsets for a shake once, then interpolates in it. Equal arguments and seed
 * give an equal path.
 */
#include "platform/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

namespace pr {

namespace {
// xorshift32: the same kicks for the same seed on every platform.
float NextUnit(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
}
}  // namespace

ShakePath ShakePath::Make(float duration, Vec3 strength, int vibrato, float randomness,
                          bool fadeOut, uint32_t seed) {
    // Zero would stay zero through every xorshift step, so it is replaced.
    uint32_t state = seed ? seed : 0x9E3779B9u;
    // 0.5 s at 10 kicks gives 5 segments; the minimum of 2 leaves room for one kick.
    int segments = std::max(2, static_cast<int>(std::lround(duration * std::max(vibrato, 1))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    ShakePath path;
    path.points_.reserve(segments + 1);
    path.points_.push_back(Vec3{});
    float angle = NextUnit(state) * 360.0f;
    for (int i = 1; i < segments; ++i) {
        if (i > 1) angle += 180.0f + (NextUnit(state) * 2 - 1) * randomness;
        float amp = fadeOut ? 1.0f - static_cast<float>(i) / segments : 1.0f;
        float rad = angle * Mathf::Deg2Rad;
        float c = std::cos(rad), s = std::sin(rad);
        path.points_.push_back(Vec3{c * strength.x, s * strength.y, c * strength.z} * amp);
    }
    path.points_.push_back(Vec3{});
    return path;
}

Vec3 ShakePath::Sample(float t) const {
    if (points_.size() < 2) return Vec3{};
    t = Mathf::Clamp01(t);
    float pos = t * static_cast<float>(points_.size() - 1);
    // At t = 1 this picks the last segment, keeping i + 1 in range.
    size_t i = std::min(static_cast<size_t>(pos), points_.size() - 2);
    return Vec3::Lerp(points_[i], points_[i + 1], pos - static_cast<float>(i));
}

}  // namespace pr
