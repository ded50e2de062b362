// pocket-riddles: parses the command line and hands the game to a host.
#include <iostream>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "platform/host/App.h"
#include "platform/host/CommandLine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pr::CommandLine cmd;
    if (auto err = pr::CommandLine::Parse(args, cmd)) {
        std::cerr << "pocket-riddles: " << *err << "\n\n" << pr::CommandLine::Usage();
        return 2;
    }
    if (cmd.help) {
        std::cout << pr::CommandLine::Usage();
        return 0;
    }
    // A script is read and checked before anything starts: a refused one writes nothing.
    std::vector<pr::ScriptCommand> script;
    if (!cmd.script.empty()) {
        if (auto err = pr::LoadScript(cmd.script, script)) {
            std::cerr << "script: " << *err << "\n";
            return 2;
        }
    }
    pr::GameConfig game = pr::MakeGameConfig();
    pr::App app(cmd, game);
    if (auto err = app.Init()) {
        std::cerr << "pocket-riddles: " << *err << "\n";
        return 2;
    }
    if (cmd.headless) return pr::RunHeadless(app, cmd.script.empty() ? nullptr : &script);
    return pr::RunWindow(app);
}
