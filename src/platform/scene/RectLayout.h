#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace pr {

class Transform;

// Applies the "rect" block of a scene or template object to its new rect transform; an error
// text when the block does not fit. The UI installs the reader.
using RectReader =
    std::function<std::optional<std::string>(Transform& transform, const nlohmann::json& rect)>;

struct RectLayout {
    static void SetReader(RectReader reader);
    static const RectReader& Reader();
};

}  // namespace pr
