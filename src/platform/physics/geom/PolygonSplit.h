#pragma once
// Cutting a simple polygon (convex or concave) along a straight cut. The line through the cut
// crosses the polygon in chords; each chord it covers end to end divides the polygon. The
// result holds two or more counter-clockwise pieces, or nothing when no chord was cut.
#include <vector>

#include "platform/physics/geom/Polygon.h"

namespace pr::geom {

// Cuts along the whole line through `point` with direction `dir`.
std::vector<Polygon> SplitByLine(const Polygon& poly, Vec2 point, Vec2 dir);
// Cuts along segment a->b: only chords lying wholly on the segment count, so a swipe that
// starts or ends inside the polygon leaves that chord uncut, and one beside it cuts nothing.
std::vector<Polygon> SplitBySegment(const Polygon& poly, Vec2 a, Vec2 b);

}  // namespace pr::geom
