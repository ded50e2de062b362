#pragma once
#include <vector>

#include "platform/physics/geom/Polygon.h"
#include "platform/physics/geom/SegmentHit.h"

namespace pr::geom {

// Whether closed segments ab and cd share a point (touching and collinear overlap count).
bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Proper or touching intersection of two non-parallel segments; t along ab, u along cd.
bool SegmentIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float& t, float& u);
// Every crossing of segment a->b with the polygon's edges, sorted by t. Collinear overlaps
// with an edge are not crossings.
std::vector<SegmentHit> SegmentPolygonHits(const Polygon& poly, Vec2 a, Vec2 b);
// Whether the segment enters the polygon's interior: it crosses an edge or lies inside.
bool SegmentTouchesPolygon(const Polygon& poly, Vec2 a, Vec2 b);

}  // namespace pr::geom
