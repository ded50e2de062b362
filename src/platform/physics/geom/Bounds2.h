/*
 * Grows an axis-aligned box from points or other boxes and answers size, centre, overlap and
 * containment queries. The inverted starting limits let the first point set both corners without a
 * special case.
 */
#pragma once
#include <algorithm>
#include <limits>

#include "platform/object/Math.h"

namespace pr::geom {

// An axis-aligned box; empty (min > max) until a point is added.
struct Bounds2 {
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x || min.y > max.y; }
    void Add(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Add(const Bounds2& b) {
        // Adding an empty box's inverted corners as points would stretch this one across the whole
        // float range.
        if (b.empty()) return;
        Add(b.min);
        Add(b.max);
    }
    Vec2 size() const { return empty() ? Vec2{} : max - min; }
    Vec2 center() const { return empty() ? Vec2{} : (min + max) * 0.5f; }
    // Touching counts: x ranges 0 to 1 and 1 to 2 overlap.
    bool Overlaps(const Bounds2& o) const {
        return !empty() && !o.empty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace pr::geom
