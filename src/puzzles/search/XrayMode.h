#pragma once
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "puzzles/PlayMode.h"

namespace pr {

class SpriteRenderer;

// Look through the covers with the X-ray glass: the first item found wins; the glass glides
// to its place, the covers fade and the solved picture follows.
class XrayMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
    bool FollowsThePress() const override { return true; }
    void Won(PlayScreen& screen) const override;
    void Hint(PlayScreen& screen, LevelManager* level) const override;
    void Prepare(LevelManager& level) const override;
    void Success(LevelManager& level) const override;
    void ItemFound(LevelManager& level, PlayScreen& screen, Transform* item) const override;

    // Every cover blinks (shown and hidden) while the screen's hint blink is on.
    static void ShowHint(LevelManager& level);

  private:
    static Routine ShowItemXray(Ref<SpriteRenderer> sprite);
    static Routine SuccessModeXray(Ref<LevelManager> level);
};

}  // namespace pr
