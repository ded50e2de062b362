#pragma once
#include <vector>

#include "platform/physics/geom/Polygon.h"
#include "platform/physics/geom/UvMap.h"

namespace pr::geom {

// One piece of a cut picture, ready for a mesh renderer and a polygon collider. Its own frame
// has the origin at the piece's centroid, which sits at `offset` in the frame it was cut from.
struct SlicePiece {
    Vec2 offset;
    Polygon outline;                   // counter-clockwise, in the piece frame
    std::vector<Vec2> uvs;             // texture coordinates of each outline point
    std::vector<int> triangles;        // three outline indices per triangle
    std::vector<Polygon> convexParts;  // for the collider, at most 8 points each
    UvMap uvMap;                       // piece frame to texture coordinates
    float area = 0;
};

}  // namespace pr::geom
