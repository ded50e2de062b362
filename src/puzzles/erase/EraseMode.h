#pragma once
#include "puzzles/PlayMode.h"

namespace pr {

// Rub the target parts of the picture away and leave the protected ones. After each release
// the brush tells whether every erasable sprite met its goal.
class EraseMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
    bool FollowsThePress() const override { return true; }
    void Won(PlayScreen& screen) const override;
    void Hint(PlayScreen& screen, LevelManager* level) const override;
    void Prepare(LevelManager& level) const override;
    bool Released(LevelManager& level) const override;
    void Success(LevelManager& level) const override;
};

}  // namespace pr
