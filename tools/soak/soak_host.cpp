// soak-host: the headless game (the same command line as `pocket-riddles --headless`, without
// --script) driven one automation command at a time from standard input, so that a driver can
// look at the game before it chooses its next input. After each line it prints
// {"done": EXIT, "error": TEXT}, with EXIT as the whole script would have exited (0, 1, 2);
// the extra line `state` prints the screen's state as one JSON line (see GameStateProbe.h).
// It ends, as the game does, at the end of its input or when the game quits.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "GameStateProbe.h"
#include "game/GameSetup.h"
#include "platform/host/App.h"
#include "platform/host/AutomationDriver.h"
#include "platform/host/AutomationScript.h"
#include "platform/host/CommandLine.h"

namespace {

int Serve(pr::App& app) {
    std::ostringstream errors;
    pr::AutomationDriver driver(app, std::cout, errors);
    std::string line;
    while (!app.quitRequested() && std::getline(std::cin, line)) {
        if (line == "state") {
            std::cout << pr::soak::ProbeGameState(app).dump() << "\n" << std::flush;
            continue;
        }
        std::istringstream in(line);
        pr::ScriptParseResult parsed = pr::ParseScript(in);
        int code = 2;
        std::string error = parsed.error.value_or("");
        if (!parsed.error) {
            code = driver.Run(parsed.commands);
            error = errors.str();
        }
        errors.str("");
        std::cout << nlohmann::json{{"done", code}, {"error", error}}.dump() << "\n" << std::flush;
    }
    app.Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pr::CommandLine cmd;
    if (auto err = pr::CommandLine::Parse(args, cmd)) {
        std::cerr << "soak-host: " << *err << "\n";
        return 2;
    }
    if (!cmd.headless || !cmd.script.empty()) {
        std::cerr << "soak-host: runs --headless and reads its commands from standard input\n";
        return 2;
    }
    pr::App app(cmd, pr::MakeGameConfig());
    if (auto err = app.Init()) {
        std::cerr << "soak-host: " << *err << "\n";
        return 2;
    }
    return Serve(app);
}
