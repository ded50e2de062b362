#pragma once
#include <vector>

#include "platform/object/Math.h"

namespace pr {

// How far the smoothed pen point moves toward the finger in one frame: the factor is clamped
// to 0..1, so 1 follows the finger exactly and smaller values lag behind it.
Vec2 SmoothToward(Vec2 previous, Vec2 finger, float factor);

// Whether the pen point adds a vertex to the stroke: only once a point is recorded, and only
// when it lies more than 0.1 world units from the last one.
bool AddsVertex(const std::vector<Vec2>& recorded, Vec2 pen);

}  // namespace pr
