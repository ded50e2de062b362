#pragma once
// Pictures loaded once and shared by path. SVGs go through an on-disk raster cache when a
// cache folder is given (rasterised once, then decoded from PNG); Preload() warms both caches
// at start-up so that a level load never rasterises. Bad paths and bad files give nullptr and
// one log line naming the file; a failure is remembered so the line is not repeated.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/render/SvgRasterCache.h"
#include "platform/render/Texture.h"

namespace pr {

class TextureCache {
  public:
    using LogFn = std::function<void(const std::string&)>;

    struct Options {
        std::filesystem::path assetRoot;       // relative paths resolve here; empty = as given
        std::filesystem::path rasterCacheDir;  // empty = rasterise SVGs in memory each run
        float svgScale = 1.0f;                 // default raster scale (1 = 100 px per unit)
    };
    struct Stats {
        std::size_t hits = 0;        // served from memory
        std::size_t decoded = 0;     // read from a file (PNG, or SVG raster cache entry)
        std::size_t rasterised = 0;  // SVGs rasterised
    };

    explicit TextureCache(Options options, LogFn log = {});

    // The shared texture for an asset path (e.g. "art/level12/first.svg").
    std::shared_ptr<Texture> Load(const std::string& path);
    std::shared_ptr<Texture> Load(const std::string& path, float svgScale);
    // Loads every path now; returns how many loaded.
    std::size_t Preload(std::span<const std::string> paths);
    // Drops textures nobody else holds; returns how many were dropped.
    std::size_t PurgeUnused();
    void Clear();

    std::size_t size() const { return entries_.size(); }
    const Stats& stats() const { return stats_; }
    const std::string& lastError() const { return lastError_; }

  private:
    std::optional<std::filesystem::path> Resolve(const std::string& path);
    std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, float svgScale);
    void Report(const std::string& line);

    Options options_;
    LogFn log_;
    std::optional<SvgRasterCache> raster_;
    std::map<std::string, std::shared_ptr<Texture>> entries_;  // null = failed before
    Stats stats_;
    std::string lastError_;
};

}  // namespace pr
