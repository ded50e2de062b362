#pragma once
// The level checker: every level of the set (or the chosen ones) checked and played, one line
// each, then the count.
#include <iosfwd>
#include <string>
#include <vector>

#include "levels/LevelRunner.h"
#include "levels/ToolOptions.h"

namespace pr {

class LevelCatalog;

class LevelCheck {
  public:
    // Exit code: 0 when every level passed, 1 when one failed, 2 when the set cannot be read.
    static int Run(const ToolOptions& options, std::ostream& out, std::ostream& err);

    // "ok Levels/Level23 (drag) 2/2 solutions won, 3/3 wrong attempts refused" or
    // "FAIL Levels/Level12 (draw) 0/1 solutions won, no wrong attempts: why; why".
    static std::string Line(const LevelRunner::Result& result, const LevelCatalog& catalog);
    // "2/2 solutions won, 3/3 wrong attempts refused" (or "..., no wrong attempts").
    static std::string Counts(const LevelReport& report);
    // The checked levels by sequence: "main sequence 74 levels; Circle 15, Cut 15".
    static std::string CheckedLine(const std::vector<LevelRunner::Result>& results);
    // "main sequence 8 levels; Circle 3, Human 3, Around 3, Cut 3; 2 more beyond the sizes".
    static std::string SetLine(const LevelCatalog& catalog);
};

}  // namespace pr
