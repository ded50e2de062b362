#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace pr {

// A whole JSON file; nothing and the reason ("line 3, column 7: ...") when it cannot be read
// or is not JSON.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace pr
