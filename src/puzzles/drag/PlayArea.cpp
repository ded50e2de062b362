/*
 * Bounds a follower's target and eases toward it.
 */
#include "puzzles/drag/PlayArea.h"

#include <algorithm>

namespace pr {

Vec2 ClampToPlayArea(Vec2 target) {
    return {std::clamp(target.x, -6.0f, 6.0f), std::clamp(target.y, -5.5f, 9.6f)};
}

// A factor of 0.25 takes x from 0 to 1 on the way to 4, then to 1.75.
Vec2 FollowStep(Vec2 last, Vec2 target, float factor) {
    return Vec2::Lerp(last, target, std::clamp(factor, 0.0f, 1.0f));
}

}  // namespace pr
