#pragma once
#include "puzzles/PlayMode.h"

namespace pr {

class PlayScreen;

// Draw one line through every hint point without touching the walls around them. The level
// makes its invisible points and fences them when it starts; each release judges the stroke.
class DrawMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
    void Hint(PlayScreen& screen, LevelManager* level) const override;
    void Prepare(LevelManager& level) const override;
    bool Released(LevelManager& level) const override;
    void Success(LevelManager& level) const override;

    // The draw hint: the points light up one after another in child order, for ever.
    static void ShowHint(LevelManager& level);

  private:
    static void MakeHintPoints(LevelManager& level, const PlayScreen& screen);
    static void PlaceWalls(LevelManager& level);
};

}  // namespace pr
