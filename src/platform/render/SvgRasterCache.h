#pragma once
// An on-disk cache of rasterised SVGs, so that a picture is rasterised once and afterwards
// only decoded from PNG. An entry is keyed by the SVG's absolute path, modification time,
// size and the raster scale; a changed SVG misses and replaces its old entry. A folder that
// cannot be written only costs speed: the picture is still returned.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace pr {

class SvgRasterCache {
  public:
    struct Result {
        std::unique_ptr<Texture> texture;
        bool fromCache = false;
        std::string error;    // set when texture is null
        std::string warning;  // the entry could not be written
    };

    explicit SvgRasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    Result Load(const std::filesystem::path& svg, float scale) const;
    // Where the entry for this SVG's current contents lives; empty if the SVG is unreadable.
    std::filesystem::path EntryPath(const std::filesystem::path& svg, float scale) const;

  private:
    std::string EntryPrefix(const std::filesystem::path& absSvg, float scale) const;
    void Store(const Texture& tex, const std::filesystem::path& entry, const std::string& prefix,
               std::string* warning) const;

    std::filesystem::path folder_;
};

}  // namespace pr
