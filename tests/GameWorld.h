#pragma once
// A headless game world for tests, set up exactly as the game sets itself up: the engine's
// modules, the simulated services (with an optional simulation file's JSON), a fresh data
// directory, and optionally a start scene.
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/host/App.h"
#include "platform/services/ServicesModule.h"

namespace pr::test {

class GameWorld {
  public:
    static constexpr double kFrame = 0.02;

    explicit GameWorld(const std::string& simJson = "", const std::string& startScene = "",
                       const std::string& dataDir = "")
        : dir_(dataDir.empty() ? FreshDir() : std::filesystem::path(dataDir)),
          app_(MakeCommandLine(simJson), GameConfig{startScene, {}}) {
        if (auto err = app_.Init()) throw std::runtime_error(*err);
    }
    ~GameWorld() { app_.Quit(); }

    App& app() { return app_; }
    World& world() { return app_.world(); }
    Services& services() { return *GameServices(); }
    const std::filesystem::path& dataDir() const { return dir_; }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) app_.Frame(kFrame);
    }
    void Run(std::chrono::duration<double> d) {
        Frame(static_cast<int>(std::llround(d.count() / kFrame)));
    }
    double now() { return world().time().time; }

  private:
    static std::filesystem::path FreshDir() {
        static int counter = 0;
        auto d = std::filesystem::temp_directory_path() /
                 ("pr-gameworld-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }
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
