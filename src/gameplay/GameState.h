#pragma once
#include <cstdint>

namespace pr {

// Playing accepts input; Success is set by the level's rules the moment the puzzle is solved
// (input stops); Win follows when the screen takes over.
enum class GameState : std::int32_t {
    Playing = 0,
    Win = 1,
    Success = 2,
};

}  // namespace pr
