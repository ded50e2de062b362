#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/OpArg.h"

namespace pr {

struct ScriptVerb;

// One command of an automation script as the reader checked and read it.
struct ScriptCommand {
    int line = 0;
    std::vector<std::string> words;    // quotes removed; words[0] is the command's name
    std::vector<double> numbers;       // numbers[i]: words[i] read as a number (0 for other words)
    OpArg value;                       // a value argument: a whole number, a number or a text
    const ScriptVerb* verb = nullptr;  // the form of the command table the line matched
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;  // "line N: ..." for the first bad line
};

// Splits a script into commands and checks each against the command table (AutomationCommands),
// so a malformed script fails before anything runs. '#' starts a comment; blank lines are
// skipped; an argument with spaces is double-quoted (\" and \\ escape inside quotes).
ScriptParseResult ParseScript(std::istream& in);

}  // namespace pr
