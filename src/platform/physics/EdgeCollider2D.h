#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace pr {

// An open polyline in the object's local units; it holds no area, so it touches what its
// segments cross or lie in. Points may be replaced every frame: a stroke that only grows
// rebuilds only its new segments, and touches that last across a replacement report no new
// enter.
class EdgeCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

    void SetPoints(std::vector<Vec2> newPoints) { points = std::move(newPoints); }
    int pointCount() const { return static_cast<int>(points.size()); }

    template <class B>
    static void Reflect(B& t) {
        t.Field("points", &EdgeCollider2D::points);
    }

  protected:
    ColliderId CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                           Vec2 scale) override;
    bool UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) override;
    Bounds WorldBounds(const Transform& t) const override;

  private:
    // The points in the body's frame; `points` itself when no offset or scale applies.
    const std::vector<Vec2>& BodyPoints(Vec2 scale);
    std::vector<Vec2> scratch_;
};

}  // namespace pr
