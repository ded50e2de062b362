#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/PhysicsIds.h"

namespace pr {

class PhysicsModule;
class PhysicsWorld;
class Rigidbody2D;
class Transform;

// The base of the 2D colliders. A collider sits on its object's layer and follows its
// object's transform (position, rotation and scale); it moves with the Rigidbody2D on the
// same object, or stays fixed where the transform puts it when there is none. Only an active,
// enabled collider touches anything or is seen by queries. Pairs of which at least one is a
// trigger send OnTriggerEnter2D / OnTriggerExit2D to the behaviours of both objects.
class Collider2D : public Behaviour {
  public:
    bool isTrigger = false;
    Vec2 offset;        // of the shape from the object's origin, in its local units
    float density = 1;  // mass per unit area for a dynamic body

    // The world box of the shape where its transform puts it now.
    Bounds bounds() const;
    // Whether the shape holds the world point (false when not active and enabled).
    bool OverlapPoint(Vec2 point) const;
    // The Rigidbody2D on the same object, or nullptr for a fixed collider.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the two colliders touched after the last physics step (a trigger pair).
    bool IsTouching(const Collider2D* other) const;
    int layer() const;

    void OnEnable() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("isTrigger", &Collider2D::isTrigger)
            .Field("offset", &Collider2D::offset)
            .Field("density", &Collider2D::density);
    }

  protected:
    // Transforms a shape point from the object's local frame into the body's frame: the
    // shape is scaled here, while position and rotation belong to the body.
    Vec2 ToBody(Vec2 local, Vec2 scale) const {
        return {(local.x + offset.x) * scale.x, (local.y + offset.y) * scale.y};
    }
    // Builds the shape on the body, scaled; kNoCollider when it has no usable shape.
    virtual ColliderId CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                                   Vec2 scale) = 0;
    // Brings the live shape up to date with the fields; false when it must be built anew.
    virtual bool UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) = 0;
    // The world box of the shape through the given transform.
    virtual Bounds WorldBounds(const Transform& t) const = 0;

  private:
    friend class PhysicsModule;
    PhysicsModule* module_ = nullptr;
    ColliderId id_ = kNoCollider;
    std::vector<ColliderId> retired_;  // earlier ids whose touches have not been settled yet
    bool appliedEnabled_ = true;
    bool appliedTrigger_ = false;
    int appliedLayer_ = 0;
    float appliedDensity_ = 1;
};

}  // namespace pr
