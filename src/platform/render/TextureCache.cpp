/*
 * Maps an asset path and a raster scale to one shared texture. Load() looks in entries_ first; on
 * a miss Resolve() turns the path into a file and LoadFile() decodes or rasterises it, and the
 * result is stored even when null. Failures go through Report(), which keeps the last line and
 * logs it.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <cmath>

#include "platform/render/ImageLoader.h"

namespace pr {

TextureCache::TextureCache(Options options, LogFn log)
    : options_(std::move(options)), log_(std::move(log)) {
    if (!options_.rasterCacheDir.empty()) raster_.emplace(options_.rasterCacheDir);
}

void TextureCache::Report(const std::string& line) {
    lastError_ = line;
    if (log_)
        log_(line);
    else
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

std::optional<std::filesystem::path> TextureCache::Resolve(const std::string& path) {
    std::filesystem::path p(path);
    if (options_.assetRoot.empty()) return p;
    const auto normal = p.lexically_normal();
    // The empty test comes first because an empty path has no first element to read. Normalising
    // settles inner dots: "a/../b.svg" becomes "b.svg" and passes, "a/../../b.svg" becomes
    // "../b.svg" and is refused.
    if (p.empty() || p.is_absolute() || normal.begin()->string() == "..") {
        Report("image '" + path + "': path leaves the asset folder");
        return std::nullopt;
    }
    return options_.assetRoot / normal;
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path) {
    return Load(path, options_.svgScale);
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path, float svgScale) {
    // Scale counts in thousandths: 1.5 gives "@1500", and 1.0001 shares the entry of 1.
    const std::string key = path + "@" + std::to_string(std::lround(svgScale * 1000.0f));
    if (auto it = entries_.find(key); it != entries_.end()) {
        // A remembered failure returns null and is not counted as a hit.
        if (it->second) ++stats_.hits;
        return it->second;
    }
    auto file = Resolve(path);
    std::shared_ptr<Texture> tex = file ? LoadFile(*file, svgScale) : nullptr;
    entries_.emplace(key, tex);
    return tex;
}

std::shared_ptr<Texture> TextureCache::LoadFile(const std::filesystem::path& file, float svgScale) {
    std::string error;
    std::unique_ptr<Texture> tex;
    if (ImageLoader::IsSvg(file) && raster_) {
        auto r = raster_->Load(file, svgScale);
        // A warning can come along with a usable texture, so it is reported separately from the
        // error below.
        if (!r.warning.empty()) Report(r.warning);
        if (r.texture) ++(r.fromCache ? stats_.decoded : stats_.rasterised);
        tex = std::move(r.texture);
        error = r.error;
    } else {
        tex = ImageLoader::Load(file, svgScale, &error);
        if (tex) ++(ImageLoader::IsSvg(file) ? stats_.rasterised : stats_.decoded);
    }
    if (!tex) Report(error);
    return tex;
}

std::size_t TextureCache::Preload(std::span<const std::string> paths) {
    std::size_t loaded = 0;
    for (const auto& p : paths)
        if (Load(p)) ++loaded;
    return loaded;
}

std::size_t TextureCache::PurgeUnused() {
    std::size_t dropped = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of 1 is the map's own reference. Null entries stay, so remembered failures last
        // until Clear().
        if (it->second && it->second.use_count() == 1) {
            it = entries_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

void TextureCache::Clear() {
    entries_.clear();
}

}  // namespace pr
