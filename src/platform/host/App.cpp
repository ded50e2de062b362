#include "platform/host/App.h"

#include <SDL.h>

#include <iostream>
#include <system_error>

#include "platform/base/Debug.h"
#include "platform/render/Screen.h"
#include "platform/services/ServicesModule.h"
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

namespace {
constexpr const char* kInUseToast =
    "The game is open in another window: progress here is not saved";
}  // namespace

// The folder must exist and be a folder; any file-system error (a link loop, a name too long) is
// a refusal with its message, never an exception.
std::optional<std::string> App::PrepareDataDir() {
    dataDir_ = cmd_.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(cmd_.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    std::error_code typeEc;
    if (!std::filesystem::is_directory(dataDir_, typeEc)) {
        const std::error_code& shown = ec ? ec : typeEc;
        return "cannot use the data directory " + dataDir_.string() + ": " +
               (shown ? shown.message() : std::string("not a directory"));
    }
    lock_ = std::make_unique<FolderLock>(dataDir_);
    return std::nullopt;
}

std::optional<std::string> App::Init() {
    if (auto err = PrepareDataDir()) return err;
    const bool writer = writesDataDir();
    if (writer) Debug::SetFile(dataDir_ / "log.txt");
    if (lock_->state() == FolderLock::State::Failed)
        Debug::Log("[app] " + lock_->why() + "; another copy could write the data folder too");
    // A headless run without --size keeps the reference screen; the window host corrects its
    // size to the drawable's once the window exists.
    if (!cmd_.headless || cmd_.sizeGiven) Screen::SetResolution(cmd_.width, cmd_.height);
    if (!writer) {
        const std::string line = "[app] the data folder " + dataDir_.string() +
                                 " is in use by another copy of the game: this copy writes " +
                                 "nothing there and keeps its progress in memory only";
        Debug::Log(line);
        std::cerr << "pocket-riddles: " << line.substr(6) << "\n";
    }
    world_ = std::make_unique<World>();
    world_->prefs().Open(
        dataDir_ / "prefs.json", [](const std::string& l) { Debug::Log(l); },
        writer ? PrefStore::Access::Writer : PrefStore::Access::ReadOnly);
    if (auto err = InstallPlatformModules(*this)) return err;
    if (!writer) {
        if (auto* services = world_->GetModule<ServicesModule>())
            services->services().Device().ShowToast(kInUseToast);
    }
    if (game_.install) game_.install(*world_, cmd_);
    if (game_.start)
        if (auto err = game_.start(*world_, cmd_)) return err;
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

bool App::writesDataDir() const {
    return !lock_ || lock_->state() != FolderLock::State::InUse;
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
