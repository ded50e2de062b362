#pragma once
// The local-to-world map of a transform as origin and axes, worked out once for many points.
#include <algorithm>
#include <span>

#include "platform/object/Transform.h"
#include "platform/physics/Bounds.h"

namespace pr {

struct Affine2 {
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};

    static Affine2 Of(const Transform& t) {
        const Vec2 o = t.TransformPoint({0, 0});
        return {o, t.TransformPoint({1, 0}) - o, t.TransformPoint({0, 1}) - o};
    }
    Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }

    // The world box of local points shifted by `offset`; a zero box at the origin for none.
    Bounds BoundsOf(std::span<const Vec2> points, Vec2 offset) const {
        if (points.empty()) return {Apply(offset), Apply(offset)};
        Vec2 first = Apply(points[0] + offset);
        Bounds b{first, first};
        for (Vec2 p : points) {
            const Vec2 w = Apply(p + offset);
            b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
            b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
        }
        return b;
    }
};

}  // namespace pr
