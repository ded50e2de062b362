/*
 * Numbers assets for the innermost holder, a file-wide pointer that the constructor sets and the
 * destructor restores, so nested holders must end in reverse order.
 */
#include "platform/assets/HeldAssets.h"

namespace pr {

namespace {
HeldAssets* active = nullptr;
}

HeldAssets::HeldAssets() : previous_(active) {
    active = this;
}

HeldAssets::~HeldAssets() {
    active = previous_;
}

HeldAssets* HeldAssets::Active() {
    return active;
}

int HeldAssets::Hold(std::type_index type, std::shared_ptr<void> asset) {
    held_.emplace_back(type, std::move(asset));
    return static_cast<int>(held_.size()) - 1;
}

std::shared_ptr<void> HeldAssets::Get(std::type_index type, int index) const {
    if (index < 0 || index >= static_cast<int>(held_.size())) return nullptr;
    // Callers cast the untyped pointer to their own type, so a mismatch must give nothing.
    if (held_[index].first != type) return nullptr;
    return held_[index].second;
}

}  // namespace pr
