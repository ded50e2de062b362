#pragma once
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/AutomationCommands.h"
#include "platform/object/Math.h"

namespace pr {

class App;
class GameObject;

// Runs an automation script against a headless game. Printing commands write one line of
// JSON each to `out`. Exit codes: 0 when the script ran to its end, 1 when a command could not
// be carried out (a path that finds nothing, a wait that timed out, a call refused), 2 for a
// malformed script. Messages go to `err` with the line number.
class AutomationDriver {
  public:
    AutomationDriver(App& app, std::ostream& out, std::ostream& err);
    int Run(std::istream& script);
    int Run(const std::vector<ScriptCommand>& commands);

  private:
    friend const std::vector<ScriptVerb>& ScriptVerbs();  // the commands run the driver's steps

    // Each command's step; an error text means the command failed (exit 1).
    ScriptOutcome Pointer(const ScriptCommand& c);
    ScriptOutcome Drag(const ScriptCommand& c);
    ScriptOutcome Click(const std::string& path);
    ScriptOutcome WaitUntil(const ScriptCommand& c);
    ScriptOutcome Call(const ScriptCommand& c);
    ScriptOutcome Get(const std::vector<std::string>& w);
    ScriptOutcome Text(const std::string& path);
    ScriptOutcome Pref(const std::string& key);
    ScriptOutcome Tree(const std::vector<std::string>& w);
    ScriptOutcome AppCommand(const std::string& what);
    ScriptOutcome Key(const std::string& name);
    ScriptOutcome Frames(long n);
    // The whole frames that make up `seconds` (a part of a frame counts as one).
    static long FramesOf(double seconds);
    ScriptOutcome Print(const nlohmann::json& j);
    // The audio events since the last "audio" command.
    nlohmann::json TakeAudio();
    // The sounds started since the last "sounds" command: clip, source, volume, in order.
    nlohmann::json TakeSounds();
    // Script coordinates (reference pixels top-left y-down, or world units) to input space.
    Vec2 ToInput(double x, double y, bool world) const;

    App& app_;
    std::ostream& out_;
    std::ostream& err_;
};

nlohmann::json DescribeObject(const GameObject& go);
nlohmann::json DescribeTree(const GameObject& go);

}  // namespace pr
