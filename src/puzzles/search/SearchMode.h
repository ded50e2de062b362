#pragma once
#include "puzzles/search/GlassMode.h"

namespace pr {

// Find every item with the magnifier: each found item grows, flies to its slot and shrinks;
// the last landing wins the level and the covers fade away.
class SearchMode final : public GlassMode {
  public:
    constexpr SearchMode()
        : GlassMode({&ModeInputRow::searchGlass, &PlayScreen::modeSearch_Glass,
                     &LevelManager::ShowHintSearch}) {}
    void Prepare(LevelManager& level) const override;
    void Success(LevelManager& level) const override;
    void ItemFound(LevelManager& level, PlayScreen& screen, Transform* item) const override;

    // Every item blinks (sorting order 3 and 7) while the screen's hint blink is on.
    static void ShowHint(LevelManager& level);
};

}  // namespace pr
