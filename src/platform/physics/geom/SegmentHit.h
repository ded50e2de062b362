#pragma once
#include "platform/object/Math.h"

namespace pr::geom {

// Where a segment a->b meets edge `edge` (poly[edge] -> poly[edge + 1]) of a polygon:
// t along the segment (0 at a, 1 at b) and u along the edge.
struct SegmentHit {
    float t = 0;
    float u = 0;
    int edge = -1;
    Vec2 point;
};

}  // namespace pr::geom
