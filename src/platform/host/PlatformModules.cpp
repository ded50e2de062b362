#include "platform/host/App.h"

namespace pr {

std::optional<std::string> InstallPlatformModules(App& /*app*/) {
    return std::nullopt;
}

}  // namespace pr
