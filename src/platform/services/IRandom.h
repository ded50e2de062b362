#pragma once

namespace pr {

// Random integers for the game.
class IRandom {
  public:
    virtual ~IRandom() = default;

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace pr
