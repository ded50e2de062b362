// pocket-riddles in the browser: the command line comes from the page address (web-pre.js);
// the game then runs on the page's animation frames.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "platform/host/App.h"
#include "platform/host/CommandLine.h"
#include "platform/web/WebHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pr::CommandLine cmd;
    if (auto err = pr::CommandLine::Parse(args, cmd)) {
        std::cerr << "pocket-riddles: " << *err << "\n";
        return 2;
    }
    auto app = std::make_unique<pr::App>(cmd, pr::MakeGameConfig());
    if (auto err = app->Init()) {
        std::cerr << "pocket-riddles: " << *err << "\n";
        return 2;
    }
    return pr::StartWeb(std::move(app));
}
