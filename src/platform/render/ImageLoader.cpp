#include "platform/render/ImageLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

namespace pr {

namespace {

bool Fail(std::string* error, const std::filesystem::path& file, const std::string& why) {
    if (error) *error = "image '" + file.string() + "': " + why;
    return false;
}

bool CheckReadable(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Fail(error, file, "file not found");
    if (std::filesystem::file_size(file, ec) == 0) return Fail(error, file, "file is empty");
    return true;
}

// Rasterises at scale 1 or, for another scale, at the width that scale gives.
SDL_Surface* RasteriseAt(SDL_RWops* rw, float scale, int naturalWidth) {
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (naturalWidth <= 0) return IMG_LoadSVG_RW(rw);
    const int w = std::max(1, int(std::lround(naturalWidth * scale)));
    return IMG_LoadSizedSVG_RW(rw, w, 0);
}

}  // namespace

bool ImageLoader::IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

std::unique_ptr<Texture> ImageLoader::Load(const std::filesystem::path& file, float svgScale,
                                           std::string* error) {
    return IsSvg(file) ? RasteriseSvg(file, svgScale, error) : LoadRaster(file, error);
}

std::unique_ptr<Texture> ImageLoader::LoadRaster(const std::filesystem::path& file,
                                                 std::string* error) {
    if (!CheckReadable(file, error)) return nullptr;
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) {
        Fail(error, file, std::string("not a readable picture (") + IMG_GetError() + ")");
        return nullptr;
    }
    auto tex = Texture::FromSurface(s);
    SDL_FreeSurface(s);
    if (!tex) Fail(error, file, "picture has no pixels or an unsupported pixel format");
    return tex;
}

std::unique_ptr<Texture> ImageLoader::RasteriseSvg(const std::filesystem::path& file, float scale,
                                                   std::string* error) {
    if (!CheckReadable(file, error)) return nullptr;
    if (!(scale > 0.0f) || scale > 64.0f) {
        Fail(error, file, "SVG scale " + std::to_string(scale) + " is out of range");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        Fail(error, file, std::string("cannot open (") + SDL_GetError() + ")");
        return nullptr;
    }
    std::unique_ptr<Texture> tex;
    if (!IMG_isSVG(rw)) {
        Fail(error, file, "not an SVG document (no <svg> element)");
    } else {
        // The SVG's own size is only known after a scale-1 pass; other scales take a second.
        SDL_Surface* s = RasteriseAt(rw, 1.0f, 0);
        if (s && std::fabs(scale - 1.0f) > 1e-6f && s->w > 0) {
            const int natural = s->w;
            SDL_FreeSurface(s);
            s = RasteriseAt(rw, scale, natural);
        }
        if (s && s->w > 0 && s->h > 0) tex = Texture::FromSurface(s);
        if (!tex) Fail(error, file, "SVG has no size or could not be rasterised");
        SDL_FreeSurface(s);
    }
    SDL_RWclose(rw);
    return tex;
}

}  // namespace pr
