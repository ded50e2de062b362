/*
 * Builds masks and looks up names through the Layers table: names for layers 3 and 5 give 8 | 32 =
 * 40, and an unknown name sets no bit.
 */
#include "platform/physics/LayerMask.h"

#include "platform/scene/Layers.h"

namespace pr {

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names)
        if (auto layer = Layers::NameToLayer(std::string(n))) mask |= 1u << *layer;
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view name) {
    return Layers::NameToLayer(std::string(name)).value_or(-1);
}

std::string LayerMask::LayerToName(int layer) {
    return Layers::LayerToName(layer);
}

}  // namespace pr
