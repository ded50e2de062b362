#pragma once
#include "puzzles/PlayMode.h"

namespace pr {

// Cut the items so that every piece falls to the win line or below it. Judged every frame,
// at most once a second while a piece is still above the line; replay stands in for the hint.
class CutMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
    bool ReplayInsteadOfHint() const override { return true; }
    void Prepare(LevelManager& level) const override;
    void EveryFrame(LevelManager& level) const override;
};

}  // namespace pr
