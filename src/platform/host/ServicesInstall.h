#pragma once
#include <optional>
#include <string>

namespace pr {

class App;

// Reads the configuration and simulation files named by the command line, adds the services
// module to the app's world and wires the automation hooks that reach the services; an error
// text stops the start.
std::optional<std::string> InstallServices(App& app);

}  // namespace pr
