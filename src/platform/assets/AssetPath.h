#pragma once
// The rules for resource paths: relative, '/'-separated, never leaving the asset roots.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pr {

// Why a resource path is refused before the disk is looked at; nothing when it may be used.
std::optional<std::string> AssetPathProblem(std::string_view path);

// Whether a file lies inside a folder once both are canonical (symbolic links followed).
bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file);

// Whether the path ends in the extension (".json"), ignoring case.
bool HasExtension(std::string_view path, std::string_view extension);

}  // namespace pr
