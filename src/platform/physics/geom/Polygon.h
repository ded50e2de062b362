#pragma once
// Plain polygon helpers. A polygon is a closed ring of points without the first point
// repeated; counter-clockwise means positive area with y pointing up.
#include <vector>

#include "platform/object/Math.h"
#include "platform/physics/geom/Bounds2.h"

namespace pr::geom {

using Polygon = std::vector<Vec2>;

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// Twice the signed area of triangle abc: > 0 when c lies left of a->b.
inline float Orient(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - a);
}

float SignedArea(const Polygon& poly);
float Area(const Polygon& poly);
// Area centroid; the vertex average for a degenerate (zero-area) ring.
Vec2 Centroid(const Polygon& poly);
bool IsCounterClockwise(const Polygon& poly);
void MakeCounterClockwise(Polygon& poly);
// Convex with every turn to the same side (collinear runs allowed); needs 3+ points.
bool IsConvex(const Polygon& poly);
// No two non-adjacent edges touch and no adjacent edges fold back onto each other.
bool IsSimple(const Polygon& poly);
// Even-odd test; points on the boundary may go either way.
bool Contains(const Polygon& poly, Vec2 p);
Bounds2 BoundsOf(const Polygon& poly);
// Drops repeated points (closer than eps) and vertices whose neighbours make them collinear
// within eps, so that every remaining vertex is a real corner.
Polygon Cleaned(const Polygon& poly, float eps = 1e-5f);

}  // namespace pr::geom
