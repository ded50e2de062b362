/*
 * Assembles the engine for one app: it sets up the asset folders and scene building, then adds the
 * modules to the world and fills the automation hooks that need them. An error text from the asset
 * folders or the services stops the installation halfway, with later modules not added.
 */
#include "platform/assets/Assets.h"
#include "platform/audio/AudioModule.h"
#include "platform/host/App.h"
#include "platform/host/ServicesInstall.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/ServicesModule.h"
#include "platform/tween/AnimationModule.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScreenLayout.h"

namespace pr {

std::optional<std::string> InstallPlatformModules(App& app) {
    World& world = app.world();
    // Has to precede InstallServices, which looks up its configuration file through Assets.
    if (auto err = Assets::ConfigureRoots(app.commandLine().assetsDir)) return err;
    world.scenes().SetBuilder(SceneLoader::Builder());
    world.scenes().SetExists(&SceneLoader::Exists);
    if (auto err = InstallServices(app)) return err;
    world.AddModule(std::make_unique<ScreenLayout>(world));
    auto* events = world.AddModule(std::make_unique<EventSystem>());
    // The hook holds a plain pointer to a module handed over to the world, so it must not be
    // called once the world has dropped that module. The same goes for the screenshot hook below.
    app.hooks().typeText = [events](const std::string& text) -> std::string {
        if (!events->focused()) return "no input field is focused";
        events->TypeText(text);
        return "";
    };
    world.AddModule(std::make_unique<PhysicsModule>());
    world.AddModule(std::make_unique<TweenModule>(&world));
    world.AddModule(std::make_unique<AnimationModule>());
    world.AddModule(app.commandLine().headless ? AudioModule::CreateSilent(&world)
                                               : AudioModule::CreateForWindow(&world));
    // SVG rasters are kept across runs of the window; headless runs start fresh each time, and
    // so does a copy that must not write the data folder.
    if (!app.commandLine().headless)
        RenderAssets::Register(app.writesDataDir() ? app.dataDir() / "raster-cache"
                                                   : std::filesystem::path());
    auto* render = world.AddModule(std::make_unique<RenderModule>(world));
    app.hooks().screenshot = [render](const std::string& file) {
        // Capture gives an optional error text, while the hook reports success as "".
        return render->Capture(file).value_or("");
    };
    return std::nullopt;
}

}  // namespace pr
