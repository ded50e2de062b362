#pragma once
#include <cstdint>

namespace pr {

// Handles of the physics world; 0 names nothing. Ids are never reused within a world.
using BodyId = uint32_t;
using ColliderId = uint32_t;
constexpr BodyId kNoBody = 0;
constexpr ColliderId kNoCollider = 0;

}  // namespace pr
