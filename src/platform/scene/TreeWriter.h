#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace pr {

class GameObject;

// A live object tree in the scene/template format: names, tags, layers, active flags, every
// component with its registered fields (the transform's too) and the children. Nothing and the
// reason when a component's type is not registered, since it could not be built again.
std::optional<nlohmann::json> WriteTree(const GameObject& root, std::string& error);

}  // namespace pr
