#include "platform/host/HeadlessHost.h"

#include "platform/host/App.h"
#include "platform/host/Debug.h"

namespace pr {

namespace {
constexpr double kFrame = 1.0 / 50.0;
}

int RunHeadless(App& app) {
    const CommandLine& cmd = app.commandLine();
    long frames = cmd.frames.value_or(cmd.script.empty() ? 250 : 0);
    for (long i = 0; i < frames && !app.quitRequested(); ++i) app.Frame(kFrame);
    app.Quit();
    return 0;
}

}  // namespace pr
