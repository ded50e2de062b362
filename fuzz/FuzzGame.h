#pragma once
// The headless game that the world-based fuzz targets feed: one App for the whole run (made on
// first use, as the game sets itself up, without a start scene), with an asset folder of its
// own searched first, so a fuzz input can be written there as a scene or template file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "game/GameSetup.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/host/App.h"

namespace pr::fuzz {

class FuzzGame {
  public:
    static FuzzGame& Get() {
        static FuzzGame game;
        return game;
    }

    App& app() { return *app_; }
    World& world() { return app_->world(); }
    const std::filesystem::path& assets() const { return assets_; }

    // Writes `text` to <own assets>/<relative> and returns the file.
    std::filesystem::path Write(const std::string& relative, std::string_view text) {
        std::filesystem::path file = assets_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
        return file;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame(0.02);
    }

    // Back to an empty world with no asset loaded, so that no input leaves anything behind for
    // the next (a template that names itself, a manager that survives scene loads).
    void Reset() {
        world().DestroyAll();
        Assets::Clear();
    }

  private:
    FuzzGame() {
        root_ = std::filesystem::temp_directory_path() / ("pr-fuzz-" + std::to_string(::getpid()));
        assets_ = root_ / "assets";
        std::filesystem::create_directories(assets_);
        CommandLine cmd;
        cmd.headless = true;
        cmd.dataDir = (root_ / "data").string();
        cmd.assetsDir = assets_.string();
        GameConfig config = MakeGameConfig();
        config.startScene.clear();
        app_ = std::make_unique<App>(cmd, config);
        if (auto err = app_->Init()) {
            std::fprintf(stderr, "fuzz: the game does not start: %s\n", err->c_str());
            std::abort();
        }
        // Thousands of inputs a second: keep the log in memory only.
        Debug::SetFile({});
    }
    ~FuzzGame() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path root_;
    std::filesystem::path assets_;
    std::unique_ptr<App> app_;
};

}  // namespace pr::fuzz
