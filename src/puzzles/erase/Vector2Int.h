#pragma once

namespace pr {

// A pixel position of an erasable picture: x to the right, y up from the bottom row. Values
// may lie outside the picture.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace pr
