/*
 * Supplies the disc shape for a collider, using the same scaled radius for the physics shape and
 * the reported bounds. The values last sent are remembered, so an unchanged collider does not
 * touch the physics world.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"

namespace pr {

namespace {
// A negative radius counts as zero, and the sign of the scale is dropped: radius 0.5 at scale {-2,
// 1} gives 1.
float ScaledRadius(float radius, Vec2 scale) {
    return std::max(radius, 0.0f) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}
}  // namespace

ColliderId CircleCollider2D::CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                                         Vec2 scale) {
    appliedRadius_ = radius;
    appliedOffset_ = offset;
    appliedScale_ = scale;
    return world.AddCircle(body, desc, ScaledRadius(radius, scale), ToBody({}, scale));
}

bool CircleCollider2D::UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) {
    if (radius == appliedRadius_ && offset == appliedOffset_ && scale == appliedScale_) return true;
    appliedRadius_ = radius;
    appliedOffset_ = offset;
    appliedScale_ = scale;
    return world.SetCircle(id, ScaledRadius(radius, scale), ToBody({}, scale));
}

// Turning a disc does not change its box, so only the centre goes through the transform.
Bounds CircleCollider2D::WorldBounds(const Transform& t) const {
    const Vec3 s = t.lossyScale();
    const float r = ScaledRadius(radius, {s.x, s.y});
    const Vec2 c = t.TransformPoint(offset);
    return {c - Vec2{r, r}, c + Vec2{r, r}};
}

static const bool registered = RegisterType<CircleCollider2D, Collider2D>("CircleCollider2D");

}  // namespace pr
