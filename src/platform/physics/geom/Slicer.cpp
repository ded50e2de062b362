/*
 * Joins tracing, cutting and triangulating into finished pieces. SpriteOutline turns a mask into a
 * local outline, which MakePieces wraps whole and Slice cuts along a segment; both pass their
 * rings through MakePiece. Failure is reported as an empty result.
 */
#include "platform/physics/geom/Slicer.h"

#include "platform/physics/geom/ConvexDecompose.h"
#include "platform/physics/geom/OutlineTrace.h"
#include "platform/physics/geom/PolygonSplit.h"

namespace pr::geom {

namespace {

bool MakePiece(Polygon outline, const UvMap& uv, SlicePiece& piece) {
    MakeCounterClockwise(outline);
    piece.area = Area(outline);
    if (outline.size() < 3 || piece.area <= 0) return false;
    piece.offset = Centroid(outline);
    // Centring comes before the uvs, triangles and convex parts are computed, so they all share
    // the piece frame.
    for (Vec2& p : outline) p -= piece.offset;
    piece.uvMap = uv.Shifted(piece.offset);
    piece.uvs.clear();
    for (Vec2 p : outline) piece.uvs.push_back(piece.uvMap.Apply(p));
    piece.triangles = Triangulate(outline);
    piece.convexParts = DecomposeConvex(outline);
    // Moved last, because the steps above still read the outline.
    piece.outline = std::move(outline);
    return !piece.triangles.empty() && !piece.convexParts.empty();
}

}  // namespace

Polygon SpriteOutline(const AlphaMask& mask, const SpriteFrame& frame, int maxPoints,
                      uint8_t threshold) {
    Polygon ring = SimplifyClosed(TraceOutline(mask, threshold), maxPoints);
    for (Vec2& p : ring) p = frame.PixelToLocal(p);
    // Mapping to local units may mirror the ring, so the winding is settled only afterwards.
    MakeCounterClockwise(ring);
    return Cleaned(ring, 1e-6f);
}

std::vector<SlicePiece> MakePieces(const Polygon& outline, const UvMap& uv) {
    SlicePiece piece;
    if (!MakePiece(outline, uv, piece)) return {};
    return {std::move(piece)};
}

std::vector<SlicePiece> Slice(const Polygon& outline, const UvMap& uv, Vec2 a, Vec2 b) {
    std::vector<SlicePiece> pieces;
    for (Polygon& part : SplitBySegment(outline, a, b)) {
        SlicePiece piece;
        if (MakePiece(std::move(part), uv, piece)) pieces.push_back(std::move(piece));
    }
    // MakePiece may reject a degenerate part; if fewer than two remain, the shape counts as uncut.
    if (pieces.size() < 2) pieces.clear();
    return pieces;
}

}  // namespace pr::geom
