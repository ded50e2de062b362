/*
 * Turns the collider's outlines into physics shapes and world bounds. CreateShape and UpdateShape
 * both record the points, paths, offset and scale they are about to apply, then convert the
 * outlines to body space through BodyOutlines. That record lets the next UpdateShape return early
 * when nothing differs. WorldBounds ignores the record and works from the current fields and the
 * given transform.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>

#include "platform/object/TypeRegistry.h"
#include "platform/physics/Affine2.h"
#include "platform/physics/PhysicsWorld.h"

namespace pr {

std::vector<std::vector<Vec2>> PolygonCollider2D::Outlines() const {
    if (!paths.empty()) return paths;
    if (points.empty()) return {};
    return {points};
}

std::vector<std::vector<Vec2>> PolygonCollider2D::BodyOutlines(Vec2 scale) const {
    std::vector<std::vector<Vec2>> out = Outlines();
    // A mirroring scale turns the winding over; the physics wants it counter-clockwise.
    const bool mirrored = scale.x * scale.y < 0;
    for (auto& path : out) {
        for (Vec2& p : path) p = ToBody(p, scale);
        // Scale (-1, 1) gives a negative product, so the order is reversed; (-1, -1) is a half
        // turn that keeps the winding, so the order stays.
        if (mirrored) std::reverse(path.begin(), path.end());
    }
    return out;
}

bool PolygonCollider2D::Unchanged(Vec2 scale) const {
    return points == appliedPoints_ && paths == appliedPaths_ && offset == appliedOffset_ &&
           scale == appliedScale_;
}

void PolygonCollider2D::Remember(Vec2 scale) {
    appliedPoints_ = points;
    appliedPaths_ = paths;
    appliedOffset_ = offset;
    appliedScale_ = scale;
}

ColliderId PolygonCollider2D::CreateShape(PhysicsWorld& world, BodyId body,
                                          const ColliderDesc& desc, Vec2 scale) {
    Remember(scale);
    auto outlines = BodyOutlines(scale);
    if (outlines.empty()) return kNoCollider;
    if (outlines.size() == 1) return world.AddPolygon(body, desc, outlines[0]);
    return world.AddConvexParts(body, desc, outlines);
}

bool PolygonCollider2D::UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) {
    if (Unchanged(scale)) return true;
    Remember(scale);
    auto outlines = BodyOutlines(scale);
    // Several outlines cannot be swapped in place; the module builds them anew.
    return outlines.size() == 1 && world.SetPolygon(id, outlines[0]);
}

Bounds PolygonCollider2D::WorldBounds(const Transform& t) const {
    const Affine2 m = Affine2::Of(t);
    const auto outlines = Outlines();
    // This box of an empty point list is the result only when no path has points. The first
    // non-empty path replaces it rather than growing it, so it never widens the bounds of a real
    // outline.
    Bounds box = m.BoundsOf({}, offset);
    bool first = true;
    for (const auto& path : outlines) {
        if (path.empty()) continue;
        const Bounds b = m.BoundsOf(path, offset);
        if (first) {
            box = b;
            first = false;
            continue;
        }
        box.min = {std::min(box.min.x, b.min.x), std::min(box.min.y, b.min.y)};
        box.max = {std::max(box.max.x, b.max.x), std::max(box.max.y, b.max.y)};
    }
    return box;
}

static const bool registered = RegisterType<PolygonCollider2D, Collider2D>("PolygonCollider2D");

}  // namespace pr
