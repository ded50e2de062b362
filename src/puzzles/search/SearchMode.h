#pragma once
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "puzzles/PlayMode.h"

namespace pr {

class SpriteRenderer;

// Find every item with the magnifier: each found item grows, flies to its slot and shrinks;
// the last landing wins the level and the covers fade away.
class SearchMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
    bool FollowsThePress() const override { return true; }
    void Won(PlayScreen& screen) const override;
    void Hint(PlayScreen& screen, LevelManager* level) const override;
    void Prepare(LevelManager& level) const override;
    void Success(LevelManager& level) const override;
    void ItemFound(LevelManager& level, PlayScreen& screen, Transform* item) const override;

    // Every item blinks (sorting order 3 and 7) while the screen's hint blink is on.
    static void ShowHint(LevelManager& level);

  private:
    static Routine ShowItemSearch(Ref<SpriteRenderer> sprite);
};

}  // namespace pr
