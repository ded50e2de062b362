#include "platform/scene/JsonFile.h"

#include <fstream>
#include <sstream>

namespace pr {

namespace {
// Scene and template files are small; anything this big is not one.
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;
}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = "is too large for a scene or template file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        // parse_error, and out_of_range for a number too large for a double ("1e400").
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (auto close = what.find("] ");
            what.rfind("[json.", 0) == 0 && close != std::string::npos)
            what.erase(0, close + 2);
        error = "not valid JSON: " + what;
        return std::nullopt;
    }
}

}  // namespace pr
