#pragma once
// The render asset loaders: pictures (.png, .svg) load as whole-texture sprites (pivot in the
// centre, 100 pixels per world unit, SVGs rasterised at scale 1) and materials load from JSON
// ({"shader": "Shine", "floats": {"_Width": 0.2}}); "materials/Shine" names the shipped one.
// Both register themselves at start-up with in-memory picture caching.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pr {

class Material;

class RenderAssets {
  public:
    // Registers the loaders again (forgetting pictures loaded so far), with SVG rasters kept
    // in `rasterCacheDir` across runs; an empty folder keeps them in memory only.
    static void Register(const std::filesystem::path& rasterCacheDir = {});
    // A material from its JSON text; nullptr and why in `error` when it is not valid.
    static std::shared_ptr<Material> ParseMaterial(const std::string& text, std::string& error);
};

}  // namespace pr
