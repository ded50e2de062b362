#include "platform/host/App.h"
#include "platform/ui/EventSystem.h"

namespace pr {

std::optional<std::string> InstallPlatformModules(App& app) {
    World& world = app.world();
    world.AddModule(std::make_unique<EventSystem>());
    return std::nullopt;
}

}  // namespace pr
