#pragma once
#include "puzzles/PlayMode.h"

namespace pr {

// Pull-pin levels: their own scripts decide the win; the screen shows the cut panel.
class PullPinMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
};

// Dual-cut levels: their own scripts decide the win, and their set-up switches nothing, so the
// inputs of the previous mode stay as they are.
class CutDualMode final : public PlayMode {};

}  // namespace pr
