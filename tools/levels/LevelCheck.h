#pragma once
// The level checker: every level of the set (or the chosen ones) checked and played, one line
// each, then the count.
#include <iosfwd>
#include <string>

#include "levels/LevelRunner.h"
#include "levels/ToolOptions.h"

namespace pr {

class LevelCatalog;

class LevelCheck {
  public:
    // Exit code: 0 when every level passed, 1 when one failed, 2 when the set cannot be read.
    static int Run(const ToolOptions& options, std::ostream& out, std::ostream& err);

    // "ok Levels/Level12 (draw) won in 3.4 s" or "FAIL Levels/Level12 (draw): why; why".
    static std::string Line(const LevelRunner::Result& result, const LevelCatalog& catalog);
    // "main sequence 8 levels; Circle 3, Human 3, Around 3, Cut 3; 2 more beyond the sizes".
    static std::string SetLine(const LevelCatalog& catalog);
};

}  // namespace pr
