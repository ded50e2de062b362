#pragma once
#include "platform/object/Math.h"

namespace pr {

// The world box that finger followers (the draggable item, the glass) keep their target in:
// x −6..6, y −5.5..9.6, fixed world units whatever the screen.
Vec2 ClampToPlayArea(Vec2 target);

// One frame of a follower: from its last position toward the target by the factor (clamped
// to 0..1).
Vec2 FollowStep(Vec2 last, Vec2 target, float factor);

}  // namespace pr
