#pragma once
// The contact sheet tool: every level of the set (or the chosen ones) played with pictures of
// its start and its win, gathered into one PNG.
#include <iosfwd>

#include "levels/ToolOptions.h"

namespace pr {

class LevelSheet {
  public:
    static constexpr int kDefaultWidth = 2160;

    // Exit code: 0 when the sheet was written (failed levels are marked on it and listed),
    // 1 when it could not be written, 2 when the set cannot be read.
    static int Run(const ToolOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace pr
