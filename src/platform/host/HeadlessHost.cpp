/*
 * Loads an automation script completely before the run, then drives the app frame by frame on a
 * fixed time step. With a script the exit code is the driver's; without one it is 0.
 */
#include "platform/host/HeadlessHost.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "platform/base/Debug.h"
#include "platform/host/App.h"
#include "platform/host/AutomationDriver.h"

namespace pr {

namespace {
constexpr double kFrame = 1.0 / 50.0;

std::optional<std::string> Parse(std::istream& in, const std::string& name,
                                 std::vector<ScriptCommand>& out) {
    ScriptParseResult parsed = ParseScript(in);
    // Checked before the parse error: a failed read ends the line loop just as the end of the file
    // does, so the commands may be only part of the script.
    if (in.bad()) return "cannot read " + name;
    if (parsed.error) return *parsed.error;
    out = std::move(parsed.commands);
    return std::nullopt;
}
}  // namespace

std::optional<std::string> LoadScript(const std::string& path, std::vector<ScriptCommand>& out) {
    if (path == "-") return Parse(std::cin, "standard input", out);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return path + " is a folder, not a script";
    std::ifstream in(path);
    if (!in) return "cannot open " + path;
    return Parse(in, path, out);
}

int RunHeadless(App& app, const std::vector<ScriptCommand>* script) {
    const CommandLine& cmd = app.commandLine();
    int code = 0;
    if (script) {
        AutomationDriver driver(app, std::cout, std::cerr);
        code = driver.Run(*script);
    } else {
        // Without --frames the run lasts 250 frames, which is 5 simulated seconds, or less if the
        // game asks to quit.
        long frames = cmd.frames.value_or(250);
        for (long i = 0; i < frames && !app.quitRequested(); ++i) app.Frame(kFrame);
    }
    app.Quit();
    return code;
}

}  // namespace pr
