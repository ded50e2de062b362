#pragma once
#include <functional>
#include <span>
#include <string>

namespace pr {

// Which tutorial overlay a row switches on.
enum class TutorialOverlay { Lv1, Lv2, Lv3, Lv7, Lv8, Lv13 };

// One row of the main sequence's once-only tutorials: shown on `level` while the stored flag
// is absent; showing it stores `writes` under the flag.
struct TutorialRow {
    const char* flag;
    int level;
    int writes;
    TutorialOverlay overlay;
    // The tutorial comes with a free hint.
    bool freeHint;
};

// The rows in table order.
std::span<const TutorialRow> TutorialRows();

// The first row for this level whose flag is absent; at most one applies.
const TutorialRow* FindTutorialRow(int level, const std::function<bool(const char*)>& hasFlag);

}  // namespace pr
