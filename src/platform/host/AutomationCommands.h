#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/host/AutomationScript.h"

namespace pr {

class AutomationDriver;

// How the script reader checks and reads one word after a command's name.
enum class ParamKind {
    Text,     // any word: a path, a key, a file name, a knob, a text
    Dotted,   // TYPE.MEMBER
    Choice,   // one of the '|'-separated words of `words`
    Number,   // a number the driver can compute with: finite, zero or normal
    Frames,   // a Number of frames the frame counter holds
    Seconds,  // a Number of seconds (50 frames each) the frame counter holds
    Value,    // a whole number, a number or a text (into ScriptCommand::value)
};

struct ScriptParam {
    ParamKind kind = ParamKind::Text;
    const char* words = nullptr;  // Choice: the words it takes
    bool optional = false;        // only the last params of a form may be optional
    const char* usage = nullptr;  // the message when the word does not fit (else the form's)
};

// An error text means the command could not be carried out (exit 1).
using ScriptOutcome = std::optional<std::string>;

// One form of a command: what the reader takes and what the driver does with it. Forms of one
// name are told apart by their first word (`sub`).
struct ScriptVerb {
    const char* name;                   // '|'-separated names that share the form ("pointer|touch")
    const char* sub = nullptr;          // '|'-separated first words of this form; null: any
    const char* noSub = nullptr;        // the message for a first word no form of the name takes
    std::vector<ScriptParam> params{};  // the words after the name (and after `sub`)
    const char* usage = nullptr;        // the message for a word that does not fit
    ScriptOutcome (*run)(AutomationDriver&, const ScriptCommand&) = nullptr;
};

// The command table: every command a script may use, in one place.
const std::vector<ScriptVerb>& ScriptVerbs();

}  // namespace pr
