#pragma once
// Folders of one test: a fresh data directory, and an asset folder searched before the shipped
// assets into which a test writes its templates, scenes and pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/Assets.h"

namespace pr::test {

// A new empty folder under the system's temporary folder, named after the process and a count.
inline std::filesystem::path FreshFolder(const std::string& prefix) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A fresh folder of assets for one test, removed with it. Once installed (after the app has
// set its roots) it is searched before the shipped assets until the folder goes.
class AssetFolder {
  public:
    explicit AssetFolder(const std::string& prefix = "pr-assets") : root_(FreshFolder(prefix)) {}
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;
    ~AssetFolder() {
        Assets::ResetRoots();
        Assets::Clear();
        std::filesystem::remove_all(root_);
    }
    void Install() const {
        Assets::SetRoots({root_, Assets::ShippedRoot()});
        Assets::Clear();
    }
    // Writes <resourcePath>.json (a template or a scene).
    void Write(const std::string& resourcePath, const nlohmann::json& object) const {
        WriteText(resourcePath + ".json", object.dump(2));
    }
    void WriteText(const std::string& path, const std::string& text) const {
        std::ofstream(Prepared(path)) << text;
    }
    // A w × h PNG of one colour at this asset path.
    void WritePicture(const std::string& path, int w, int h, Uint8 alpha = 255) const {
        const std::string file = Prepared(path).string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 40, alpha));
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
    }

  private:
    std::filesystem::path Prepared(const std::string& path) const {
        auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        return file;
    }

    std::filesystem::path root_;
};

}  // namespace pr::test
