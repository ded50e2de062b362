/*
 * Holds the table that ties each script command's name and argument shape to the code that carries
 * it out. Each row describes one form: its names, an optional first word, the words after it and a
 * small function. Checking happens against the row before its function runs, so the functions
 * index words and numbers without testing them again. Larger commands go on to AutomationDriver
 * methods, while short ones are done in place through the world, the log or the app's hooks. A
 * hook may be unset, so each row that uses one tests it first.
 */
#include "platform/host/AutomationCommands.h"

#include <cmath>

#include "platform/base/Debug.h"
#include "platform/host/App.h"
#include "platform/host/AutomationDriver.h"
#include "platform/object/World.h"
#include "platform/store/PrefStore.h"

namespace pr {

namespace {
using D = AutomationDriver;
using C = ScriptCommand;
using K = ParamKind;

// With every member at its default this is a required word of any text, with no message of its
// own.
constexpr ScriptParam kText{};
// Carries its own message, which takes the place of the form's usage text when the word is not a
// number.
constexpr ScriptParam kPoint{K::Number, nullptr, false, "X and Y must be numbers"};
// Optional, so it has to stay last in a form. The driver detects it by the word count alone, so
// another optional word there would be taken for it.
constexpr ScriptParam kWorld{K::Choice, "world", true};
// Shared by both pointer forms, so a wrong first word gets the same message whichever form reports
// it.
const char* const kPointerAction = "expects down, move or up";

// A hook's error text (empty when it worked) as the outcome of a command.
ScriptOutcome Outcome(const std::string& err) {
    // The two conventions differ: a hook reports success with an empty string, a command with an
    // empty optional. Wrapping an empty string directly would count as a failure and end the
    // script.
    return err.empty() ? std::nullopt : ScriptOutcome(err);
}
}  // namespace

// Adding a command: one form here (one per first word, for a command that has several). The
// reader checks each line against the forms of its name and the driver runs the form's `run`
// with what the reader read.
const std::vector<ScriptVerb>& ScriptVerbs() {
    // Being static, the table is built on the first call and pointers to its rows stay valid
    // afterwards. The functions index by word position, with the command name at 0: `frames 10` is
    // read from numbers[1], while `pointer down 30 40` has its point in numbers[2] and numbers[3]
    // because `down` takes position 1.
    static const std::vector<ScriptVerb> verbs = {
        {.name = "frames",
         .params = {{K::Frames}},
         .usage = "frames takes a number",
         .run = [](D& d, const C& c) { return d.Frames(std::lround(c.numbers[1])); }},
        {.name = "wait",
         .params = {{K::Seconds}},
         .usage = "wait takes a number",
         .run = [](D& d, const C& c) { return d.Frames(D::FramesOf(c.numbers[1])); }},
        {.name = "wait-until",
         .params = {kText, {K::Choice, "active"}, {K::Choice, "true|false"}, {K::Number}},
         .usage = "expects PATH active true|false TIMEOUT",
         .run = [](D& d, const C& c) { return d.WaitUntil(c); }},
        {.name = "pointer|touch",
         .sub = "down|move",
         .noSub = kPointerAction,
         .params = {kPoint, kPoint, kWorld},
         .usage = "expects X Y [world]",
         .run = [](D& d, const C& c) { return d.Pointer(c); }},
        {.name = "pointer|touch",
         .sub = "up",
         .noSub = kPointerAction,
         .usage = "takes nothing after up",
         .run = [](D& d, const C& c) { return d.Pointer(c); }},
        {.name = "drag",
         .params = {{K::Number}, {K::Number}, {K::Number}, {K::Number}, {K::Frames}, kWorld},
         .usage = "drag takes X1 Y1 X2 Y2 FRAMES [world]",
         .run = [](D& d, const C& c) { return d.Drag(c); }},
        {.name = "click",
         .params = {kText},
         .run = [](D& d, const C& c) { return d.Click(c.words[1]); }},
        {.name = "call",
         .params = {kText, {K::Dotted}, {K::Value, nullptr, true}},
         .usage = "call takes PATH TYPE.OPERATION [ARG]",
         .run = [](D& d, const C& c) { return d.Call(c); }},
        {.name = "get",
         .params = {kText, {K::Dotted, nullptr, true}},
         .usage = "get takes PATH [TYPE.FIELD]",
         .run = [](D& d, const C& c) { return d.Get(c.words); }},
        {.name = "text",
         .params = {kText},
         .run = [](D& d, const C& c) { return d.Text(c.words[1]); }},
        {.name = "scene",
         .run =
             [](D& d, const C&) {
                 return d.Print({{"scene", d.app_.world().scenes().activeScene()->name()}});
             }},
        {.name = "pref",
         .params = {kText},
         .run = [](D& d, const C& c) { return d.Pref(c.words[1]); }},
        {.name = "prefs",
         .run =
             [](D& d, const C&) {
                 return d.Print({{"prefs", d.app_.world().prefs().ToJson()}});
             }},
        {.name = "events",
         .run = [](D& d, const C&) -> ScriptOutcome {
             // The return type is spelled out on this function because its branches return
             // different types, a literal and a ScriptOutcome, from which none could be deduced.
             if (!d.app_.hooks().takeEvents) return "no analytics service in this build";
             return d.Print({{"events", d.app_.hooks().takeEvents()}});
         }},
        {.name = "log",
         .run =
             [](D& d, const C&) {
                 return d.Print({{"log", Debug::TakeNew()}});
             }},
        {.name = "audio",
         .run =
             [](D& d, const C&) {
                 return d.Print({{"audio", d.TakeAudio()}});
             }},
        {.name = "sounds",
         .run =
             [](D& d, const C&) {
                 return d.Print({{"sounds", d.TakeSounds()}});
             }},
        {.name = "screenshot",
         .params = {kText},
         .run = [](D& d, const C& c) -> ScriptOutcome {
             // An unset hook fails the command, which ends the script with exit code 1.
             if (!d.app_.hooks().screenshot) return "screenshots are not available in this build";
             return Outcome(d.app_.hooks().screenshot(c.words[1]));
         }},
        {.name = "sim",
         .params = {kText, kText},
         .run = [](D& d, const C& c) -> ScriptOutcome {
             // Both words are handed on as written, so the hook has to interpret a numeric value
             // itself.
             if (!d.app_.hooks().setKnob) return "no simulated services in this build";
             return Outcome(d.app_.hooks().setKnob(c.words[1], c.words[2]));
         }},
        {.name = "app",
         .sub = "pause|resume|quit",
         .noSub = "app takes pause, resume or quit",
         .run = [](D& d, const C& c) { return d.AppCommand(c.words[1]); }},
        {.name = "tree",
         .params = {{K::Text, nullptr, true}},
         .run = [](D& d, const C& c) { return d.Tree(c.words); }},
        {.name = "key",
         .params = {kText},
         .run = [](D& d, const C& c) { return d.Key(c.words[1]); }},
        {.name = "type",
         .params = {kText},
         .run = [](D& d, const C& c) -> ScriptOutcome {
             if (!d.app_.hooks().typeText) return "no text input in this build";
             return Outcome(d.app_.hooks().typeText(c.words[1]));
         }},
    };
    return verbs;
}

}  // namespace pr
