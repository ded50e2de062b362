#pragma once
// A headless game world for tests, set up exactly as the game sets itself up: the engine's
// modules, the simulated services (with an optional simulation file's JSON), a fresh data
// directory (kept afterwards, so a later world can start on it), and optionally a start scene.
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/host/App.h"
#include "platform/services/ServicesModule.h"
#include "world/FrameClock.h"
#include "world/ScratchFolder.h"

namespace pr::test {

class GameWorld : public FrameClock<GameWorld> {
  public:
    explicit GameWorld(const std::string& simJson = "", const std::string& startScene = "",
                       const std::string& dataDir = "")
        : dir_(dataDir.empty() ? FreshFolder("pr-gameworld") : std::filesystem::path(dataDir)),
          app_(MakeCommandLine(simJson), GameConfig{startScene, {}, {}}) {
        if (auto err = app_.Init()) throw std::runtime_error(*err);
    }
    ~GameWorld() { app_.Quit(); }

    App& app() { return app_; }
    World& world() { return app_.world(); }
    Services& services() { return *GameServices(); }
    const std::filesystem::path& dataDir() const { return dir_; }

    void StepFrame(double dt) { app_.Frame(dt); }
    World& ClockWorld() { return world(); }

  private:
    CommandLine MakeCommandLine(const std::string& simJson) {
        CommandLine cmd;
        cmd.headless = true;
        cmd.dataDir = dir_.string();
        if (!simJson.empty()) {
            auto file = dir_ / "sim.json";
            std::ofstream(file) << simJson;
            cmd.simFile = file.string();
        }
        return cmd;
    }

    std::filesystem::path dir_;
    App app_;
};

}  // namespace pr::test
