#pragma once
#include "platform/physics/PhysicsIds.h"

namespace pr {

// A touching pair (with at least one trigger) that began or ended in the last step; a < b.
struct ContactEvent {
    ColliderId a = kNoCollider;
    ColliderId b = kNoCollider;
    bool begin = true;

    bool operator==(const ContactEvent&) const = default;
};

}  // namespace pr
