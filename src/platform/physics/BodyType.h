#pragma once

namespace pr {

// Static bodies never move by themselves; kinematic ones move by their velocity only;
// dynamic ones fall, collide and are pushed.
enum class BodyType { Static = 0, Kinematic = 1, Dynamic = 2 };

}  // namespace pr
