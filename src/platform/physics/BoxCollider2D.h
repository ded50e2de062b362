#pragma once
#include "platform/physics/Collider2D.h"

namespace pr {

// A rectangle of `size` centred on the offset, turning and scaling with its transform.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    template <class B>
    static void Reflect(B& t) {
        t.Field("size", &BoxCollider2D::size);
    }

  protected:
    ColliderId CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                           Vec2 scale) override;
    bool UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) override;
    Bounds WorldBounds(const Transform& t) const override;

  private:
    Vec2 appliedSize_, appliedOffset_, appliedScale_;
};

}  // namespace pr
