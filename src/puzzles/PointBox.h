#pragma once
#include <array>
#include <vector>

#include "platform/object/Math.h"

namespace pr {

// The box around a draw level's hint points, in world units.
struct PointBox {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    // The first point sets the box; each later one widens it where it lies outside.
    static PointBox Of(const std::vector<Vec2>& points);

    // Where the four boundary walls stand, `distance` outside the box, in the order left,
    // right, bottom, top; their other coordinate is 0.
    std::array<Vec3, 4> WallPositions(float distance) const;
};

}  // namespace pr
