#pragma once
// What checking one level found; travels from the worker process as one line of JSON.
#include <optional>
#include <string>
#include <vector>

namespace pr {

struct LevelReport {
    std::string kind = "?";  // see LevelKind; "?" when no level was built
    std::vector<std::string> problems;
    bool won = false;
    double wonAfter = 0;  // game seconds from the solution's first command to the win

    bool passed() const { return won && problems.empty(); }

    std::string ToJson() const;
    // Nothing when the text is not a report.
    static std::optional<LevelReport> FromJson(const std::string& text);
};

}  // namespace pr
