#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/AutomationHooks.h"
#include "platform/host/CommandLine.h"
#include "platform/object/World.h"
#include "platform/store/FolderLock.h"

namespace pr {

// What the game gives the engine: its start scene and a hook that adds the game's own parts.
struct GameConfig {
    std::string startScene = "Splash";
    std::function<void(World&, const CommandLine&)> install{};
    // The game's own command-line options, checked once the engine is up and before the start
    // scene loads; an error text refuses the run (the caller exits 2).
    std::function<std::optional<std::string>(World&, const CommandLine&)> start{};
};

// One run of the game: the world, its data directory, and the steps both hosts share.
class App {
  public:
    App(CommandLine cmd, GameConfig game);
    ~App();

    // Prepares the data directory, log, store and modules and loads the start scene.
    // An error text means the run cannot start (the caller exits 2).
    std::optional<std::string> Init();
    void Frame(double realDt);
    void Pause(bool paused);
    // The application quit notification and a durable save; safe to call twice.
    void Quit();

    World& world() { return *world_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // False when another running copy holds the data folder: this one must write nothing there
    // (no preferences, log, records, device id, caches or screenshots).
    bool writesDataDir() const;
    const CommandLine& commandLine() const { return cmd_; }
    bool quitRequested() const { return world_->quitRequested(); }
    AutomationHooks& hooks() { return hooks_; }

  private:
    std::optional<std::string> PrepareDataDir();

    CommandLine cmd_;
    GameConfig game_;
    std::unique_ptr<World> world_;
    std::filesystem::path dataDir_;
    std::unique_ptr<FolderLock> lock_;  // held for the whole run
    bool quit_ = false;
    AutomationHooks hooks_;
};

// The engine's own modules (rendering, audio, physics, services, tweens...), added to a new
// world in frame order. Each engine part adds itself here as it lands.
std::optional<std::string> InstallPlatformModules(App& app);

std::filesystem::path DefaultDataDir();

}  // namespace pr
