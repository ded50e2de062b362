/*
 * Returns an SVG's raster from a PNG on disk when one matches, and otherwise rasterises it and
 * stores the PNG. Load gets the file name from EntryPath, tries to decode that file and falls back
 * to rasterising, after which Store clears older entries and writes the new one. The name carries
 * the whole key, so there is no index to keep in step.
 */
#include "platform/render/SvgRasterCache.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/render/ImageLoader.h"
#include "platform/render/RgbaImage.h"

namespace pr {

namespace {

std::uint64_t Fnv1a(const std::string& s, std::uint64_t h = 1469598103934665603ull) {
    // Bytes are read as unsigned, since a negative char would be sign-extended and disturb the
    // upper bits. The product wraps modulo 2^64.
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string Hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::filesystem::path Absolute(const std::filesystem::path& p) {
    std::error_code ec;
    auto abs = std::filesystem::weakly_canonical(p, ec);
    return ec ? p : abs;
}

}  // namespace

std::string SvgRasterCache::EntryPrefix(const std::filesystem::path& absSvg, float scale) const {
    return absSvg.stem().string() + "-" + Hex(Fnv1a(absSvg.string())).substr(0, 12) + "-" +
           std::to_string(std::lround(scale * 1000.0f)) + "-";
}

std::filesystem::path SvgRasterCache::EntryPath(const std::filesystem::path& svg,
                                                float scale) const {
    const auto abs = Absolute(svg);
    std::error_code e1, e2;
    const auto size = std::filesystem::file_size(abs, e1);
    const auto mtime = std::filesystem::last_write_time(abs, e2);
    // Without size or time there is no key: the empty path makes Load bypass the cache.
    if (e1 || e2) return {};
    const std::string stamp =
        std::to_string(size) + ":" + std::to_string(mtime.time_since_epoch().count());
    return folder_ / (EntryPrefix(abs, scale) + Hex(Fnv1a(stamp)) + ".png");
}

SvgRasterCache::Result SvgRasterCache::Load(const std::filesystem::path& svg, float scale) const {
    Result r;
    const auto entry = EntryPath(svg, scale);
    std::error_code ec;
    if (!entry.empty() && std::filesystem::is_regular_file(entry, ec)) {
        std::string ignored;
        r.texture = ImageLoader::LoadRaster(entry, &ignored);
        // An entry that fails to decode counts as a miss and is rasterised again; its decoding
        // error is dropped.
        r.fromCache = r.texture != nullptr;
    }
    if (!r.texture) {
        r.texture = ImageLoader::RasteriseSvg(svg, scale, &r.error);
        // A failed store fills only the warning, and the texture is still returned.
        if (r.texture && !entry.empty())
            Store(*r.texture, entry, EntryPrefix(Absolute(svg), scale), &r.warning);
    }
    return r;
}

void SvgRasterCache::Store(const Texture& tex, const std::filesystem::path& entry,
                           const std::string& prefix, std::string* warning) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Older rasters of the same picture and scale are stale now.
    for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0) std::filesystem::remove(e.path(), ec);
    }
    // Written beside the entry and renamed, so a reader never sees half a file.
    const auto tmp = entry.string() + ".tmp";
    std::string why;
    if (!RgbaImage::FromTexture(tex).SavePNG(tmp, &why)) {
        *warning = "raster cache '" + folder_.string() + "': cannot write (" + why + ")";
        return;
    }
    // The temporary file sits in the same folder, so the rename stays within one file system.
    std::filesystem::rename(tmp, entry, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        *warning = "raster cache '" + folder_.string() + "': cannot write (" + ec.message() + ")";
    }
}

}  // namespace pr
