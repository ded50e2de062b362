#include "platform/services/ServicesModule.h"

#include <filesystem>

#include "platform/host/App.h"
#include "platform/host/Debug.h"
#include "platform/object/World.h"
#include "platform/services/MaskSecret.h"

namespace pr {

void ServicesModule::BeginFrame() {
    World* w = World::Current();
    services_->Tick(w->time().realtimeSinceStartup, w->time().time);
}

void ServicesModule::OnApplicationPause(bool) {}

void ServicesModule::EndFrame() {
    if (services_->Application().QuitRequested()) World::Current()->RequestQuit();
}

Services* GameServices() {
    World* w = World::Current();
    ServicesModule* m = w ? w->GetModule<ServicesModule>() : nullptr;
    return m ? &m->services() : nullptr;
}

namespace {
// The shipped configuration: beside the executable's assets, or in the source tree.
std::filesystem::path ConfigFile(const CommandLine& cmd) {
    std::vector<std::filesystem::path> candidates;
    if (!cmd.assetsDir.empty())
        candidates.push_back(std::filesystem::path(cmd.assetsDir) / "config/services.json");
    candidates.push_back(std::filesystem::path(PR_SOURCE_DIR) / "assets/config/services.json");
    for (auto& c : candidates)
        if (std::filesystem::exists(c)) return c;
    return candidates.back();
}
}  // namespace

std::optional<std::string> ServicesModule::Install(App& app) {
    const CommandLine& cmd = app.commandLine();
    std::string error;
    auto config = ServicesConfig::LoadFile(ConfigFile(cmd).string(), error);
    if (!config) return "services configuration: " + error;
    SimConfig sim;
    if (!cmd.simFile.empty()) {
        auto loaded = SimConfig::LoadFile(cmd.simFile, error);
        if (!loaded) return error;
        sim = *loaded;
    }
    ServicesOptions options;
    options.dataDir = app.dataDir().string();
    options.log = [](const std::string& line) { Debug::Log(line); };
    options.autoCloseAds = cmd.headless;
    if (!cmd.headless) options.urlOpener = &SimApplication::OpenUrlWithSdl;
    if (cmd.seedGiven) sim.seed = cmd.seed;
    // Account values never reach the log whole, whoever writes the line.
    Debug::SetFilter([secrets = config->AccountValues()](const std::string& line) {
        return MaskSecretsIn(line, secrets);
    });
    auto services = std::make_unique<Services>(*config, sim, options);
    auto* module = app.world().AddModule(std::make_unique<ServicesModule>(std::move(services)));
    AutomationHooks& hooks = app.hooks();
    hooks.takeEvents = [module] {
        nlohmann::json out = nlohmann::json::array();
        for (auto& d : module->services().Analytics().TakeNewDeliveries())
            out.push_back(nlohmann::json::parse(d.ToJsonLine()));
        return out;
    };
    hooks.setKnob = [module](const std::string& knob, const std::string& value) {
        return module->services().SetKnob(knob, value);
    };
    return std::nullopt;
}

}  // namespace pr
