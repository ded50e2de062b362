/*
 * Resolves a font request to a path, opens the font on first use and answers later requests with
 * the same pointer. The cache owns its fonts, so a pointer lasts until Clear() or the end of the
 * cache.
 */
#include "platform/render/FontCache.h"

#include <SDL.h>

#include <system_error>

namespace pr {

Font* FontCache::Get(const std::filesystem::path& file, int pixelSize, bool bold) {
    std::filesystem::path path = file;
    if (path.empty()) path = bold ? Font::kDefaultBoldPath : Font::kDefaultPath;
    std::error_code ec;
    if (!path.has_extension() && !path.has_parent_path() && !std::filesystem::exists(path, ec))
        path = std::filesystem::path(kSystemFontFolder) / (path.string() + ".ttf");
    // A bold request for a face with no bold file is emboldened by SDL_ttf.
    const bool synthetic = bold && !file.empty();
    // The bold style is set on the font itself, so the plain and the emboldened face need separate
    // entries.
    auto key = std::make_pair(path.string() + (synthetic ? "#bold" : ""), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    std::string error;
    auto font = Font::Open(path, pixelSize, &error);
    if (!font) {
        if (log_)
            log_(error);
        else
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", error.c_str());
    }
    if (font && synthetic) font->SetSyntheticBold(true);
    Font* raw = font.get();
    // Null is stored too, which keeps a failed font from being opened again.
    fonts_.emplace(std::move(key), std::move(font));
    return raw;
}

}  // namespace pr
