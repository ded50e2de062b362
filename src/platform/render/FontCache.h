#pragma once
// Fonts opened once per file and pixel size. A font that failed to open is logged once and
// then answered with nullptr.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/Font.h"

namespace pr {

class FontCache {
  public:
    using LogFn = std::function<void(const std::string&)>;

    // Where a bare face name ("DejaVuSans-Bold") is looked up as <name>.ttf.
    static constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

    explicit FontCache(LogFn log = {}) : log_(std::move(log)) {}

    // An empty path means the default face (DejaVu Sans, or its bold cut); a bare name with no
    // folder or extension names a system face.
    Font* Get(const std::filesystem::path& file, int pixelSize, bool bold = false);
    Font* Default(int pixelSize, bool bold = false) { return Get({}, pixelSize, bold); }
    std::size_t size() const { return fonts_.size(); }
    void Clear() { fonts_.clear(); }

  private:
    LogFn log_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace pr
