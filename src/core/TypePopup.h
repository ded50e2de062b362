#pragma once
#include <cstdint>

namespace pr {

// The entrance and exit motions of a popup's content panel.
enum class TypePopup : std::int32_t {
    Scale = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    UpToDown = 3,
    DownToUp = 4,
    LeftToRightDefault = 5,
    RightToLeftDefault = 6,
    UpToDownDefault = 7,
    DownToUpDefault = 8,
};

}  // namespace pr
