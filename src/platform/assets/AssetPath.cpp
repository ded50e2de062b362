/*
 * Checks resource paths in two stages: AssetPathProblem judges the text alone, and IsInsideFolder
 * judges the real location on disk, where a symbolic link may lead elsewhere.
 */
#include "platform/assets/AssetPath.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace pr {

std::optional<std::string> AssetPathProblem(std::string_view path) {
    if (path.empty()) return "it is empty";
    if (path.find('\0') != std::string_view::npos) return "it contains a NUL character";
    if (path.find('\\') != std::string_view::npos) return "it uses a backslash (paths use /)";
    if (path.front() == '/') return "it is absolute (paths are relative to the asset roots)";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Whole segments are compared, so "a/../b" is refused while "a/..b" passes.
        if (path.substr(start, end - start) == "..") return "it would leave the asset roots";
        start = end + 1;
    }
    return std::nullopt;
}

bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::canonical(folder, ec);
    // canonical fails on a path that does not exist, so a missing folder or file counts as not
    // inside.
    if (ec) return false;
    std::filesystem::path target = std::filesystem::canonical(file, ec);
    if (ec) return false;
    auto r = root.begin(), t = target.begin();
    // Comparing by component keeps "/data/art2" from counting as inside "/data/art", which a text
    // prefix test would allow.
    for (; r != root.end(); ++r, ++t)
        if (t == target.end() || *r != *t) return false;
    // The folder itself is not inside itself; at least one further component is needed.
    return t != target.end();
}

bool HasExtension(std::string_view path, std::string_view extension) {
    if (path.size() <= extension.size()) return false;
    auto tail = path.substr(path.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
        // tolower is undefined for negative values, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace pr
