#pragma once
// A plain RGBA picture (bytes r, g, b, a; rows top to bottom, no padding): what screenshots
// and image comparisons work on.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Color32.h"

namespace pr {

class Texture;

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const {
        const std::uint8_t* p = rgba.data() + (std::size_t(y) * width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Color32 c) {
        std::uint8_t* p = rgba.data() + (std::size_t(y) * width + x) * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }

    static RgbaImage FromTexture(const Texture& texture);
    // A PNG (or any format SDL_image reads); nullopt and a reason in `error` on failure.
    static std::optional<RgbaImage> Load(const std::filesystem::path& file, std::string* error);
    bool SavePNG(const std::filesystem::path& file, std::string* error = nullptr) const;
    // Bilinear resample to another size.
    RgbaImage Resized(int w, int h) const;
};

}  // namespace pr
