#include "gameplay/TutorialRow.h"

#include <array>

#include "core/Constant.h"

namespace pr {

namespace {
// The flag names do not follow the level numbers; the table is the truth.
constexpr std::array<TutorialRow, 6> kRows{{
    {Constant::FIRST_TUT_LV1, 1, 1, TutorialOverlay::Lv1, true},
    {Constant::FIRST_TUT_LV2, 2, 0, TutorialOverlay::Lv2, false},
    {Constant::FIRST_TUT_LV3, 3, 1, TutorialOverlay::Lv3, false},
    {Constant::FIRST_TUT_LV7, 6, 1, TutorialOverlay::Lv7, true},
    {Constant::FIRST_TUT_LV8, 7, 1, TutorialOverlay::Lv8, false},
    {Constant::FIRST_TUT_LV11, 11, 1, TutorialOverlay::Lv13, true},
}};
}  // namespace

std::span<const TutorialRow> TutorialRows() {
    return kRows;
}

const TutorialRow* FindTutorialRow(int level, const std::function<bool(const char*)>& hasFlag) {
    for (const TutorialRow& row : kRows)
        if (row.level == level && !hasFlag(row.flag)) return &row;
    return nullptr;
}

}  // namespace pr
