#pragma once

namespace pr {

// Per-collider settings shared by every shape kind.
struct ColliderDesc {
    bool isTrigger = false;
    int layer = 0;  // 0..31; the collider's category bit is 1 << layer
    float density = 1;
    float friction = 0.4f;
    float restitution = 0;
};

}  // namespace pr
