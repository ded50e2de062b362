#pragma once
#include "platform/object/Math.h"
#include "platform/physics/PhysicsIds.h"

namespace pr {

struct RayHit {
    ColliderId collider = kNoCollider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // from the origin along the ray; 0 when the origin lies inside
};

}  // namespace pr
