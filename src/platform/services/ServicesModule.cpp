#include "platform/services/ServicesModule.h"

#include <filesystem>

#include "platform/assets/Assets.h"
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
// The configuration of the asset folders (the --assets folder, then the shipped one beside the
// executable), so that an installed copy reads its own.
std::string ConfigFile() {
    const std::string path = "config/services.json";
    if (auto file = Assets::Find(path, {})) return file->string();
    return (Assets::ShippedRoot() / path).string();
}
}  // namespace

std::optional<std::string> ServicesModule::Install(App& app) {
    const CommandLine& cmd = app.commandLine();
    std::string error;
    auto config = ServicesConfig::LoadFile(ConfigFile(), error);
    if (!config) return "services configuration: " + error;
    SimConfig sim;
    if (!cmd.simFile.empty()) {
        auto loaded = SimConfig::LoadFile(cmd.simFile, error);
        if (!loaded) return error;
        sim = *loaded;
    }
    ServicesOptions options;
    options.dataDir = app.dataDir().string();
    options.readOnlyDataDir = !app.writesDataDir();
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
