/*
 * Looks up a shader parameter, answering the caller's fallback when it is unset.
 */
#include "platform/render/Material.h"

namespace pr {

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

}  // namespace pr
