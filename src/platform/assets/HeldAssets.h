#pragma once
// While a live object is cloned, asset fields travel by identity rather than by path, so a
// copy shares exactly what the original holds (also pictures made at run time).
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace pr {

class HeldAssets {
  public:
    HeldAssets();
    ~HeldAssets();
    HeldAssets(const HeldAssets&) = delete;
    HeldAssets& operator=(const HeldAssets&) = delete;

    // The innermost live holder, or nullptr outside a clone.
    static HeldAssets* Active();
    int Hold(std::type_index type, std::shared_ptr<void> asset);
    // The held asset of that type, or nullptr when the number names none.
    std::shared_ptr<void> Get(std::type_index type, int index) const;

  private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> held_;
    HeldAssets* previous_;
};

}  // namespace pr
