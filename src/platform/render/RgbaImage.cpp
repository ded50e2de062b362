#include "platform/render/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/render/Texture.h"

namespace pr {

namespace {

// A surface viewing (not owning) the image's bytes.
SDL_Surface* WrapSurface(const RgbaImage& img) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()), img.width,
                                              img.height, 32, img.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

RgbaImage RgbaImage::FromTexture(const Texture& texture) {
    RgbaImage img(texture.width(), texture.height());
    for (int y = 0; y < img.height; ++y) {
        const std::uint32_t* row = texture.Row(y);
        for (int x = 0; x < img.width; ++x) img.Set(x, y, Color32::FromArgb(row[x]));
    }
    return img;
}

std::optional<RgbaImage> RgbaImage::Load(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    RgbaImage img(rgba->w, rgba->h);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.rgba.data() + std::size_t(y) * img.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(img.width) * 4);
    SDL_FreeSurface(rgba);
    return img;
}

bool RgbaImage::SavePNG(const std::filesystem::path& file, std::string* error) const {
    SDL_Surface* s = empty() ? nullptr : WrapSurface(*this);
    if (!s) {
        if (error) *error = empty() ? "empty image" : SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

RgbaImage RgbaImage::Resized(int w, int h) const {
    if (w == width && h == height) return *this;
    RgbaImage out(w, h);
    if (empty() || w <= 0 || h <= 0) return out;
    SDL_Surface* src = WrapSurface(*this);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.rgba.data(), w, h, 32, w * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (src && dst) SDL_SoftStretchLinear(src, nullptr, dst, nullptr);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return out;
}

}  // namespace pr
