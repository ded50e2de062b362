#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/host/AutomationScript.h"

namespace pr {

class App;

// Reads and checks the automation script named by --script ("-": standard input) before the
// game starts, so that a refused script runs nothing and writes nothing. An error text means
// the run must not start (exit 2).
std::optional<std::string> LoadScript(const std::string& path, std::vector<ScriptCommand>& out);

// Runs the game without a window on a simulated clock: exactly 1/50 s of game and real time
// a frame, the script's commands when one is given, else --frames frames. Returns the process
// exit code.
int RunHeadless(App& app, const std::vector<ScriptCommand>* script = nullptr);

}  // namespace pr
