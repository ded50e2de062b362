/*
 * Keeps one table of names indexed by layer number, where an empty entry means unnamed, and finds
 * a name by scanning it.
 */
#include "platform/scene/Layers.h"

#include <array>

namespace pr {

namespace {
// A function-local static, so a registration during static initialisation in another file finds
// the defaults in place.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

bool Layers::Register(const std::string& name, int layer) {
    if (layer < 0 || layer >= kCount || name.empty()) return false;
    auto existing = NameToLayer(name);
    if (existing && *existing != layer) return false;
    // A second name for a layer replaces the first: after Register("Sea", 4), "Water" is unknown.
    Names()[layer] = name;
    return true;
}

std::optional<int> Layers::NameToLayer(const std::string& name) {
    for (int i = 0; i < kCount; ++i)
        if (!name.empty() && Names()[i] == name) return i;
    return std::nullopt;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

}  // namespace pr
