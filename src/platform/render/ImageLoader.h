#pragma once
// Decodes picture files into textures: PNG and SVG,
// rasterised at `scale` × the SVG's own pixel size (scale 1 = 100 pixels per world unit).
// Failures return nullptr and put one line naming the file and the problem into `error`.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace pr {

class ImageLoader {
  public:
    // Pictures wider or taller than this (PNG by their header, SVG by their declared size and at
    // the scale asked for) are refused before they are decoded.
    static constexpr int kMaxSide = 4096;

    static bool IsSvg(const std::filesystem::path& file);
    // Picks the decoder by extension (.svg rasterised, anything else decoded).
    static std::unique_ptr<Texture> Load(const std::filesystem::path& file, float svgScale,
                                         std::string* error);
    static std::unique_ptr<Texture> LoadRaster(const std::filesystem::path& file,
                                               std::string* error);
    static std::unique_ptr<Texture> RasteriseSvg(const std::filesystem::path& file, float scale,
                                                 std::string* error);
};

}  // namespace pr
