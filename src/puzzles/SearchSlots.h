#pragma once
#include <optional>

namespace pr {

// The local x of slot `index` when a search level has `itemCount` items: one item sits at 0,
// two at -1 and 1, three at -2, 0 and 2. With more items the template's own layout stands
// (nothing).
std::optional<float> SearchSlotX(int itemCount, int index);

}  // namespace pr
