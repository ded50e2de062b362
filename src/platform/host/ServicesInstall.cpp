/*
 * Builds the game's services from the configuration file, the optional simulation settings and the
 * command line, then adds them to the world as a module. The log filter is set before the services
 * are constructed, so lines they log while starting already pass through it. The automation hooks
 * come last because they reach the services through the installed module.
 */
#include "platform/host/ServicesInstall.h"

#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/host/App.h"
#include "platform/render/Screen.h"
#include "platform/object/World.h"
#include "platform/services/MaskSecret.h"
#include "platform/services/ServicesModule.h"

namespace pr {

namespace {
// The simulated device's safe area is the screen's.
void ApplySafeArea(const SimConfig& sim) {
    // Called at installation and again after a knob change, since the screen holds its own copy of
    // these four margins.
    const SimConfig::SafeArea& a = sim.safeArea;
    Screen::SetSafeArea({float(a.left), float(a.right), float(a.top), float(a.bottom)});
}

// The configuration of the asset folders (the --assets folder, then the shipped one beside the
// executable), so that an installed copy reads its own.
std::string ConfigFile() {
    const std::string path = "config/services.json";
    if (auto file = Assets::Find(path, {})) return file->string();
    // Reached when no asset folder has the file; LoadFile is then given the shipped location to
    // try.
    return (Assets::ShippedRoot() / path).string();
}
}  // namespace

std::optional<std::string> InstallServices(App& app) {
    const CommandLine& cmd = app.commandLine();
    std::string error;
    auto config = ServicesConfig::LoadFile(ConfigFile(), error);
    if (!config) return "services configuration: " + error;
    // Without --sim the simulation keeps its default settings; a file that is named but fails to
    // load stops the installation.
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
    // Applied after the file is loaded, so --seed wins over the file's seed, and the file's seed
    // stands when the option was not given.
    if (cmd.seedGiven) sim.seed = cmd.seed;
    // Account values never reach the log whole, whoever writes the line.
    Debug::SetFilter([secrets = config->AccountValues()](const std::string& line) {
        // `secrets` is the lambda's own list, so the filter does not depend on `config`, which
        // ends with this function.
        return MaskSecretsIn(line, secrets);
    });
    ApplySafeArea(sim);
    auto services = std::make_unique<Services>(*config, sim, options);
    auto* module = app.world().AddModule(std::make_unique<ServicesModule>(std::move(services)));
    AutomationHooks& hooks = app.hooks();
    hooks.takeEvents = [module] {
        nlohmann::json out = nlohmann::json::array();
        // Each delivery is parsed back from its JSON line, so the script receives an array of
        // objects and not of strings.
        for (auto& d : module->services().Analytics().TakeNewDeliveries())
            out.push_back(nlohmann::json::parse(d.ToJsonLine()));
        return out;
    };
    hooks.setKnob = [module](const std::string& knob, const std::string& value) {
        std::string error = module->services().SetKnob(knob, value);
        // A refused knob leaves the screen's safe area untouched.
        if (error.empty()) ApplySafeArea(module->services().Sim());
        return error;
    };
    return std::nullopt;
}

}  // namespace pr
