/*
 * Links a collider component to the physics module and answers queries through it. Shape queries
 * need both a module and a shape id; without them they return false.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody2D.h"

namespace pr {

void Collider2D::OnEnable() {
    // Enabling again while still attached to a module must not register twice.
    if (module_) return;
    if (PhysicsModule* m = PhysicsModule::current()) m->Register(*this);
}

Bounds Collider2D::bounds() const {
    const Transform* t = transform();
    return t ? WorldBounds(*t) : Bounds{};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!module_ || !id_ || !isActiveAndEnabled()) return false;
    // Brings moved transforms into the physics world first, so the query does not test old
    // positions.
    module_->SyncTransforms();
    const auto all = module_->world().OverlapPointAll(point);
    return std::find(all.begin(), all.end(), id_) != all.end();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

// Reads contacts as the world holds them, without syncing transforms.
bool Collider2D::IsTouching(const Collider2D* other) const {
    return module_ && other && id_ && other->id_ && module_->world().IsTouching(id_, other->id_);
}

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer : 0;
}

static const bool registered = RegisterType<Collider2D, Behaviour>("Collider2D");

}  // namespace pr
