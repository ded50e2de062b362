/*
 * Eases the pen point toward the finger and spaces out vertices: from 0 toward 4, factor 0.25
 * gives 1.
 */
#include "puzzles/draw/StrokeRules.h"

namespace pr {

namespace {
constexpr float kMinVertexDistance = 0.1f;
}

Vec2 SmoothToward(Vec2 previous, Vec2 finger, float factor) {
    return Vec2::Lerp(previous, finger, Mathf::Clamp01(factor));
}

bool AddsVertex(const std::vector<Vec2>& recorded, Vec2 pen) {
    return !recorded.empty() && Vec2::Distance(pen, recorded.back()) > kMinVertexDistance;
}

}  // namespace pr
