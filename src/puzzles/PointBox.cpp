/*
 * Computes the bounding box of a set of points and the wall positions around it.
 */
#include "puzzles/PointBox.h"

namespace pr {

PointBox PointBox::Of(const std::vector<Vec2>& points) {
    PointBox box;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = points[i];
        if (i == 0) {
            // Starting from the zero box would pull in the origin: for x values 2 and 5, left
            // would be 0 instead of 2. An empty list keeps the zeros.
            box = {p.x, p.x, p.y, p.y};
            continue;
        }
        if (p.x > box.right) box.right = p.x;
        if (p.x < box.left) box.left = p.x;
        if (p.y > box.top) box.top = p.y;
        if (p.y < box.bottom) box.bottom = p.y;
    }
    return box;
}

std::array<Vec3, 4> PointBox::WallPositions(float distance) const {
    return {Vec3{left - distance, 0, 0}, Vec3{right + distance, 0, 0},
            Vec3{0, bottom - distance, 0}, Vec3{0, top + distance, 0}};
}

}  // namespace pr
