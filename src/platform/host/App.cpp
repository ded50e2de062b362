#include "platform/host/App.h"

#include <SDL.h>

#include <system_error>

#include "platform/host/Debug.h"
#include "platform/store/PrefStore.h"

namespace pr {

std::filesystem::path DefaultDataDir() {
    char* p = SDL_GetPrefPath("PocketRiddles", "PocketRiddles");
    if (!p) return std::filesystem::current_path() / "pocket-riddles-data";
    std::filesystem::path out(p);
    SDL_free(p);
    return out;
}

App::App(CommandLine cmd, GameConfig game) : cmd_(std::move(cmd)), game_(std::move(game)) {}

App::~App() {
    Quit();
    world_.reset();
    Debug::SetFile({});
    Debug::SetFilter({});
}

std::optional<std::string> App::Init() {
    dataDir_ = cmd_.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(cmd_.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (!std::filesystem::is_directory(dataDir_))
        return "cannot use the data directory " + dataDir_.string() + ": " + ec.message();
    Debug::SetFile(dataDir_ / "log.txt");
    world_ = std::make_unique<World>();
    world_->prefs().Open(dataDir_ / "prefs.json", [](const std::string& l) { Debug::Log(l); });
    if (auto err = InstallPlatformModules(*this)) return err;
    if (game_.install) game_.install(*world_, cmd_);
    if (!cmd_.scene.empty() && !world_->scenes().Exists(cmd_.scene))
        return "--scene " + cmd_.scene + ": there is no scene of that name";
    if (!game_.startScene.empty()) world_->LoadSceneNow(game_.startScene);
    // Another scene starts after the start scene's first frame, so that what the start scene
    // brings up (the long-lived managers and services) is there for it as on a normal start.
    if (!cmd_.scene.empty() && cmd_.scene != game_.startScene) {
        if (game_.startScene.empty())
            world_->LoadSceneNow(cmd_.scene);
        else
            world_->scenes().LoadScene(cmd_.scene);
    }
    return std::nullopt;
}

void App::Frame(double realDt) {
    world_->Frame(realDt);
}

void App::Pause(bool paused) {
    world_->ApplicationPause(paused);
}

void App::Quit() {
    if (quit_ || !world_) return;
    quit_ = true;
    world_->ApplicationQuit();
}

}  // namespace pr
