#include "platform/host/HeadlessHost.h"

#include <fstream>
#include <iostream>

#include "platform/host/App.h"
#include "platform/host/AutomationDriver.h"
#include "platform/host/Debug.h"

namespace pr {

namespace {
constexpr double kFrame = 1.0 / 50.0;

int RunScript(App& app, const std::string& script) {
    AutomationDriver driver(app, std::cout, std::cerr);
    if (script == "-") return driver.Run(std::cin);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "script: cannot open " << script << "\n";
        return 2;
    }
    return driver.Run(in);
}
}  // namespace

int RunHeadless(App& app) {
    const CommandLine& cmd = app.commandLine();
    int code = 0;
    if (!cmd.script.empty()) {
        code = RunScript(app, cmd.script);
    } else {
        long frames = cmd.frames.value_or(250);
        for (long i = 0; i < frames && !app.quitRequested(); ++i) app.Frame(kFrame);
    }
    app.Quit();
    return code;
}

}  // namespace pr
