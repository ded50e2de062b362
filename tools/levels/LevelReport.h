#pragma once
// What checking one level found; travels from the worker process as one line of JSON.
#include <optional>
#include <string>
#include <vector>

namespace pr {

struct LevelReport {
    std::string kind = "?";  // see LevelKind; "?" when no level was built
    std::vector<std::string> problems;
    bool won = false;     // by its first solution
    double wonAfter = 0;  // game seconds from that solution's first command to the win
    int solutions = 0, solutionsWon = 0;
    int attempts = 0, attemptsRefused = 0;  // the wrong attempts, and those that did not win

    // Every solution won, every wrong attempt was refused, and nothing else is wrong: each
    // failed play also leaves a problem.
    bool passed() const { return won && problems.empty(); }

    std::string ToJson() const;
    // Nothing when the text is not a report.
    static std::optional<LevelReport> FromJson(const std::string& text);
};

}  // namespace pr
