#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace pr {

// One command of an automation script: its words (quotes removed) and its line number.
struct ScriptCommand {
    int line = 0;
    std::vector<std::string> words;
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;  // "line N: ..." for the first bad line
};

// Splits a script into commands and checks each command's name and argument count, so a
// malformed script fails before anything runs. '#' starts a comment; blank lines are skipped;
// an argument with spaces is double-quoted (\" and \\ escape inside quotes).
ScriptParseResult ParseScript(std::istream& in);

}  // namespace pr
