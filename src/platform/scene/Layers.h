#pragma once
#include <optional>
#include <string>

namespace pr {

// Layer names that files may use instead of numbers ("UI" rather than 5). Layers are 0..31;
// "Default" is 0 and "UI" is 5 from the start.
class Layers {
  public:
    static constexpr int kCount = 32;
    // False when the layer is out of range or the name is already used for another layer.
    static bool Register(const std::string& name, int layer);
    static std::optional<int> NameToLayer(const std::string& name);
    // Empty when the layer has no name.
    static std::string LayerToName(int layer);
};

}  // namespace pr
