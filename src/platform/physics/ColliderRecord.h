#pragma once
// What the physics world keeps per collider: the shape as given, so fixtures can be rebuilt
// at will, and the bookkeeping of touches between non-dynamic bodies. Internal.
#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/ColliderDesc.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/geom/Bounds2.h"

namespace pr {

struct ColliderRecord {
    enum class Kind { Box, Circle, Polygon, Edge };

    ColliderId id = kNoCollider;
    BodyId body = kNoBody;
    b2Body* b2body = nullptr;
    Kind kind = Kind::Box;
    ColliderDesc desc;
    bool enabled = true;

    Vec2 size, offset;  // box size and centre, circle centre
    float angle = 0;    // box rotation, radians
    float radius = 0;
    std::vector<std::vector<Vec2>> parts;  // convex polygon parts
    std::vector<Vec2> points;              // edge polyline
    // Live Box2D fixtures; for edges one slot per segment, null where a segment is too short.
    std::vector<b2Fixture*> fixtures;

    // Touches among colliders of static and kinematic bodies, which Box2D does not track.
    int proxy = -1;                    // in the world's tree of such colliders
    geom::Bounds2 aabb;                // world bounds of the live fixtures
    std::vector<ColliderId> partners;  // colliders it touches through that path
    bool dirty = false;                // moved or changed since the pairs were worked out

    bool HasFixtures() const {
        for (b2Fixture* f : fixtures)
            if (f) return true;
        return false;
    }
};

}  // namespace pr
