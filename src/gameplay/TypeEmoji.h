#pragma once
#include <cstdint>

namespace pr {

// The win emoji of a level; indexes the screen's list of emoji materials.
enum class TypeEmoji : std::int32_t {
    Tym = 0,
    Socool = 1,
    Moaz = 2,
    Think = 3,
    Cry = 4,
    Haha = 5,
    Angry = 6,
    Woaw = 7,
    Smirked = 8,
    SideSmile = 9,
    Blink = 10,
    Like = 11,
};

}  // namespace pr
