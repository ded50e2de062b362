/*
 * Moves RGBA pictures between memory, textures and files. Loading converts whatever SDL_image
 * decodes to tightly packed r, g, b, a bytes; saving goes the other way in two stages, first
 * encoding the PNG into a string and then putting that string on disk, so an encoding error never
 * touches the target file. Encoding and resampling both work through SDL surfaces that borrow the
 * picture's vector, which therefore has to stay alive and unresized until the surface is freed.
 */
#include "platform/render/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/render/Texture.h"

namespace pr {

namespace {

// A surface viewing (not owning) the image's bytes.
SDL_Surface* WrapSurface(const RgbaImage& img) {
    // SDL takes a mutable pointer, hence the cast; a const image may only be used as a source
    // through this surface. RGBA32 names the byte order r, g, b, a on either endianness, and the
    // pitch of width * 4 matches the unpadded rows.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()), img.width,
                                              img.height, 32, img.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

// An SDL stream that collects what is written to it in a string.
SDL_RWops* StringWriter(std::string& out) {
    // The stream keeps only a pointer to `out`, so the string must outlive it. Closing frees the
    // stream and leaves the string alone.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
        // Writes only append, so the end and the current position are both the string's size.
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(text->size())
                                                              : 0;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Writes the bytes to a temporary file beside `file` and renames it over `file`, checking every
// write and the close, so that a full disk is an error and never leaves a cut-off file.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    // Being in the same directory keeps the temporary file on the same filesystem, which rename
    // needs to replace the target in one step; the process id keeps two processes from sharing a
    // name.
    const std::filesystem::path temp =
        file.string() + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int failure = 0;
    for (std::size_t done = 0; done < bytes.size() && !failure;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried from the same offset.
        if (n < 0 && errno == EINTR) continue;
        // A short write just advances `done`. A write of 0 bytes is reported as a full disk, as
        // retrying it could loop forever.
        if (n <= 0)
            failure = n < 0 ? errno : ENOSPC;
        else
            done += static_cast<std::size_t>(n);
    }
    // Close can report a delayed write error, so it is checked before the rename; an earlier
    // failure keeps its own code.
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(temp.c_str(), file.c_str()) != 0) failure = errno;
    if (failure) {
        ::unlink(temp.c_str());
        error = std::strerror(failure);
        return false;
    }
    return true;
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
    // Rows are copied singly because SDL may pad them, making the pitch larger than width * 4.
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
    std::string png;
    SDL_RWops* out = StringWriter(png);
    // The final 1 hands `out` to SDL_image, which closes it, so it is not freed here.
    const bool encoded = out && IMG_SavePNG_RW(s, out, 1) == 0;
    if (!encoded && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    if (!encoded) return false;
    std::string why;
    if (!WriteWholeFile(file, png, why)) {
        if (error) *error = why;
        return false;
    }
    return true;
}

RgbaImage RgbaImage::Resized(int w, int h) const {
    if (w == width && h == height) return *this;
    RgbaImage out(w, h);
    if (empty() || w <= 0 || h <= 0) return out;
    SDL_Surface* src = WrapSurface(*this);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.rgba.data(), w, h, 32, w * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
    // The stretch writes straight into `out.rgba`, so freeing the surfaces loses nothing.
    if (src && dst) SDL_SoftStretchLinear(src, nullptr, dst, nullptr);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return out;
}

}  // namespace pr
