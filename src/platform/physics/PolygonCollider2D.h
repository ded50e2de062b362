#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace pr {

// One or more simple polygons (convex or not) in the object's local units. `paths`, when not
// empty, replaces `points`; each path is one closed outline without its first point repeated.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;
    std::vector<std::vector<Vec2>> paths;

    // The outlines in use: `paths`, or `points` as the only one.
    std::vector<std::vector<Vec2>> Outlines() const;

    template <class B>
    static void Reflect(B& t) {
        t.Field("points", &PolygonCollider2D::points).Field("paths", &PolygonCollider2D::paths);
    }

  protected:
    ColliderId CreateShape(PhysicsWorld& world, BodyId body, const ColliderDesc& desc,
                           Vec2 scale) override;
    bool UpdateShape(PhysicsWorld& world, ColliderId id, Vec2 scale) override;
    Bounds WorldBounds(const Transform& t) const override;

  private:
    bool Unchanged(Vec2 scale) const;
    void Remember(Vec2 scale);
    std::vector<std::vector<Vec2>> BodyOutlines(Vec2 scale) const;

    std::vector<Vec2> appliedPoints_;
    std::vector<std::vector<Vec2>> appliedPaths_;
    Vec2 appliedOffset_, appliedScale_;
};

}  // namespace pr
