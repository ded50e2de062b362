#pragma once
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pr {

// Enumerator names by enum type, so templates and automation can name values.
class EnumRegistry {
  public:
    static EnumRegistry& Get();

    template <class E>
    bool Register(std::vector<std::pair<std::string, E>> names) {
        auto& list = table_[typeid(E)];
        for (auto& [n, v] : names) list.emplace_back(n, static_cast<int>(v));
        return true;
    }
    std::optional<int> Value(std::type_index t, const std::string& name) const;
    std::string Name(std::type_index t, int value) const;  // number as text when unnamed

    template <class E>
    static std::string NameOf(E value) {
        return Get().Name(typeid(E), static_cast<int>(value));
    }

  private:
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> table_;
};

}  // namespace pr
