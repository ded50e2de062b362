#pragma once
#include "platform/object/Math.h"

namespace pr {

class Collider2D;

// What a ray met first; false when it met nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // along the ray; 0 when the origin lies inside the collider

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace pr
