#pragma once
#include <vector>

#include "platform/physics/geom/Polygon.h"

namespace pr::geom {

// Box2D's limit on the vertices of one convex shape.
constexpr int kMaxConvexVertices = 8;

// Ear-clipping triangulation of a simple polygon: indices into poly, three per triangle,
// each triangle counter-clockwise. Empty for fewer than three usable points.
std::vector<int> Triangulate(const Polygon& poly);
// Convex pieces of a simple polygon with at most maxVertices each (counter-clockwise),
// covering it exactly: triangles merged across their diagonals while the union stays convex.
std::vector<Polygon> DecomposeConvex(const Polygon& poly, int maxVertices = kMaxConvexVertices);

}  // namespace pr::geom
