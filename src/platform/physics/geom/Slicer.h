#pragma once
// The slicing package: a picture's outline, cut by a swipe into pieces that keep their part of
// the picture and come with render triangles and convex collider parts.
#include <vector>

#include "platform/physics/geom/AlphaMask.h"
#include "platform/physics/geom/SlicePiece.h"

namespace pr::geom {

// The outline of a sprite's opaque pixels in sprite-local units (counter-clockwise, y up),
// simplified to at most about maxPoints points. `mask` covers exactly the sprite's rect.
Polygon SpriteOutline(const AlphaMask& mask, const SpriteFrame& frame, int maxPoints = 32,
                      uint8_t threshold = 127);
// A whole shape as one piece (its frame centred on its centroid); nothing for a degenerate
// outline.
std::vector<SlicePiece> MakePieces(const Polygon& outline, const UvMap& uv);
// Cuts a shape given in local coordinates along the swipe a->b (same coordinates). Nothing
// when the swipe does not cut all the way through; otherwise two or more pieces.
std::vector<SlicePiece> Slice(const Polygon& outline, const UvMap& uv, Vec2 a, Vec2 b);

}  // namespace pr::geom
