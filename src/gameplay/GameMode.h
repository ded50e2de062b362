#pragma once
#include <cstdint>

namespace pr {

// The play mode of a level. Play-mode behaviours act only while the screen's mode is theirs.
enum class GameMode : std::int32_t {
    Draw = 0,
    Delete = 1,
    Search = 2,
    Drag = 3,
    Xray = 4,
    Cut = 5,
    CutDual = 6,
    PullPin = 7,
};

}  // namespace pr
