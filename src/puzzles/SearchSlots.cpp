#include "puzzles/SearchSlots.h"

namespace pr {

std::optional<float> SearchSlotX(int itemCount, int index) {
    if (itemCount < 1 || itemCount > 3 || index < 0 || index >= itemCount) return std::nullopt;
    // Slots 2 units apart, centred on 0.
    return static_cast<float>(2 * index - (itemCount - 1));
}

}  // namespace pr
