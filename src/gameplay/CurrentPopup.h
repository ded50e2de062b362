#pragma once
#include <cstdint>

namespace pr {

// Which popup of the gameplay screen is in front.
enum class CurrentPopup : std::int32_t {
    GamePlay = 0,  // none
    Setting = 1,
    PopupRate = 2,
};

}  // namespace pr
