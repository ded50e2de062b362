#pragma once
#include "platform/physics/Collider2D.h"

namespace pr {

// A disc of `radius` around the offset; a scaled transform scales the radius by its larger
// axis, so the disc stays round.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    template <class B>
    static void Reflect(B& t) {
        t.Field("radius", &CircleCollider2D::radius);
    }

  protected:
    ColliderId CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                           Vec2 scale) override;
    bool UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) override;
    Bounds WorldBounds(const Transform& t) const override;

  private:
    float appliedRadius_ = 0;
    Vec2 appliedOffset_, appliedScale_;
};

}  // namespace pr
