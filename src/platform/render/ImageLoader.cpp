/*
 * Decodes a picture file into a Texture, taking the SVG or the raster path by the file's
 * extension. Both paths make sure the file exists, read the size it declares from its first bytes
 * and hold that against kMaxSide before SDL_image decodes anything. A failure on the way fills the
 * caller's error line, if one was given, and yields a null texture.
 */
#include "platform/render/ImageLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "platform/render/PictureSize.h"

namespace pr {

namespace {

// The result is always false, so a check can report and refuse in one return statement.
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

// Refuses a size beyond the cap (before anything is decoded, so a small file declaring a huge
// picture never costs its memory).
bool CheckSize(const std::filesystem::path& file, double w, double h, std::string* error) {
    const int cap = ImageLoader::kMaxSide;
    if (w <= cap && h <= cap) return true;
    // The cap itself is allowed, so 4096 passes and 4097 does not. Limiting the numbers to 1e12
    // keeps llround within its range when a file declares an absurd size.
    return Fail(error, file,
                "a picture of " + std::to_string(std::llround(std::min(w, 1e12))) + " x " +
                    std::to_string(std::llround(std::min(h, 1e12))) +
                    " pixels is larger than the " + std::to_string(cap) +
                    " a side pictures may be");
}

}  // namespace

bool ImageLoader::IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The cast to unsigned char matters because tolower is undefined for negative char values.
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
    std::string head;
    // A PNG states its size at the very start, so 64 bytes are enough. Other formats stop here,
    // even those IMG_Load could decode.
    const auto size = PngSize(ReadHead(file, 64, head));
    if (!size) {
        Fail(error, file, "not a readable picture (not a PNG file)");
        return nullptr;
    }
    if (!CheckSize(file, size->first, size->second, error)) return nullptr;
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
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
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
    std::string head;
    const auto declared = SvgDeclaredSize(ReadHead(file, 64 * 1024, head));
    // The size is checked as declared and again scaled. A side of 8000 at scale 0.25 would fit as
    // 2000 but is refused as declared; a side of 3000 at scale 2 passes the first check and fails
    // the second at 6000.
    if (!IMG_isSVG(rw)) {
        Fail(error, file, "not an SVG document (no <svg> element)");
    } else if (!declared) {
        Fail(error, file, "the SVG declares no size (width and height, or a viewBox)");
    } else if (CheckSize(file, declared->first, declared->second, error) &&
               CheckSize(file, declared->first * scale, declared->second * scale, error)) {
        // Rasterised into a box of the declared size, so the decoder never picks a larger one.
        const int w = std::max(1, int(std::ceil(declared->first * scale - 1e-3)));
        // Taking off 1e-3 before rounding up absorbs float noise, so 110.000002 gives 110 and not
        // 111. A side that would round to 0 becomes one pixel.
        const int h = std::max(1, int(std::ceil(declared->second * scale - 1e-3)));
        // The SVG test has already used this stream, and the decoder must start at the first byte.
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
        if (s && s->w > 0 && s->h > 0) tex = Texture::FromSurface(s);
        if (!tex) Fail(error, file, "SVG has no size or could not be rasterised");
        // SDL_FreeSurface accepts null, so a failed rasterising needs no branch of its own.
        SDL_FreeSurface(s);
    }
    // Once the stream is open, success and failure both come through here, so it is closed exactly
    // once.
    SDL_RWclose(rw);
    return tex;
}

}  // namespace pr
