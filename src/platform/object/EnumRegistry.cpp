/*
 * Finds enumerator values and names by scanning the list kept for each enum type; the first entry
 * registered wins when two match.
 */
#include "platform/object/EnumRegistry.h"

namespace pr {

EnumRegistry& EnumRegistry::Get() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static EnumRegistry registry;
    return registry;
}

std::optional<int> EnumRegistry::Value(std::type_index t, const std::string& name) const {
    auto it = table_.find(t);
    if (it == table_.end()) return std::nullopt;
    for (auto& [n, v] : it->second)
        if (n == name) return v;
    return std::nullopt;
}

std::string EnumRegistry::Name(std::type_index t, int value) const {
    auto it = table_.find(t);
    if (it != table_.end())
        for (auto& [n, v] : it->second)
            if (v == value) return n;
    return std::to_string(value);
}

}  // namespace pr
