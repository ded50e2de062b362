#pragma once
#include "platform/time/Routine.h"
#include "puzzles/PlayMode.h"

namespace pr {

// Drag the item onto its target (or away from it); the item itself reports the success. The
// hint is a hand that travels from the item to the target every five seconds.
class DragMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
    void Won(PlayScreen& screen) const override;
    void Hint(PlayScreen& screen, LevelManager* level) const override;
    void Prepare(LevelManager& level) const override;
    void Success(LevelManager& level) const override;

  private:
    // The hand's loop; a screen routine, so it runs on over the level it was started on only
    // until that level is replaced.
    static Routine ShowTutDrag(PlayScreen& screen);
};

}  // namespace pr
