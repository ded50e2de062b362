#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace pr {

// Sets of layers as bit masks (bit n for layer n), by the layer names of the scene files.
class LayerMask {
  public:
    // The mask of the named layers; names that name no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // -1 for a name that names no layer.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

}  // namespace pr
