#include "platform/physics/EdgeCollider2D.h"

#include "platform/object/TypeRegistry.h"
#include "platform/physics/Affine2.h"
#include "platform/physics/PhysicsWorld.h"

namespace pr {

const std::vector<Vec2>& EdgeCollider2D::BodyPoints(Vec2 scale) {
    if (offset == Vec2{} && scale == Vec2{1, 1}) return points;
    scratch_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) scratch_[i] = ToBody(points[i], scale);
    return scratch_;
}

ColliderId EdgeCollider2D::CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                                       Vec2 scale) {
    return world.AddEdge(body, desc, BodyPoints(scale));
}

bool EdgeCollider2D::UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) {
    // The world keeps the unchanged leading segments itself, so handing it everything each
    // step costs a comparison of the points plus the segments that are new.
    return world.SetEdgePoints(id, BodyPoints(scale));
}

Bounds EdgeCollider2D::WorldBounds(const Transform& t) const {
    return Affine2::Of(t).BoundsOf(points, offset);
}

static const bool registered = RegisterType<EdgeCollider2D, Collider2D>("EdgeCollider2D");

}  // namespace pr
