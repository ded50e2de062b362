#pragma once

#include <string>

namespace pr {

// The reward a rewarded ad reports as earned.
struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace pr
