/*
 * Supplies the box shape for a collider. Creating and updating both record the size, offset and
 * scale last sent to the physics world, so an update with unchanged values costs only a
 * comparison.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/object/TypeRegistry.h"
#include "platform/physics/Affine2.h"
#include "platform/physics/PhysicsWorld.h"

namespace pr {

namespace {
// A mirrored transform has a negative scale, but a box needs positive sides: size {1, 2} at scale
// {-2, 1} gives {2, 2}. ToBody still receives the signed scale.
Vec2 Abs(Vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
}  // namespace

ColliderId BoxCollider2D::CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                                      Vec2 scale) {
    appliedSize_ = size;
    appliedOffset_ = offset;
    appliedScale_ = scale;
    const Vec2 s = Abs(scale);
    return world.AddBox(body, desc, {size.x * s.x, size.y * s.y}, ToBody({}, scale));
}

bool BoxCollider2D::UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) {
    if (size == appliedSize_ && offset == appliedOffset_ && scale == appliedScale_) return true;
    appliedSize_ = size;
    appliedOffset_ = offset;
    appliedScale_ = scale;
    const Vec2 s = Abs(scale);
    return world.SetBox(id, {size.x * s.x, size.y * s.y}, ToBody({}, scale));
}

Bounds BoxCollider2D::WorldBounds(const Transform& t) const {
    const Vec2 h = size * 0.5f;
    // All four corners are needed, because under rotation any of them can be the extreme one.
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    return Affine2::Of(t).BoundsOf(corners, offset);
}

static const bool registered = RegisterType<BoxCollider2D, Collider2D>("BoxCollider2D");

}  // namespace pr
