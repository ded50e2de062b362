#pragma once
#include <vector>

#include "platform/object/Math.h"
#include "puzzles/PlayMode.h"

namespace pr {

class GameObject;
class PlayScreen;
class Transform;

// Draw one line through every hint point without touching the walls around them. The level
// makes its invisible points and fences them when it starts; each release judges the stroke.
class DrawMode final : public PlayMode {
  public:
    void Setup(PlayScreen& screen) const override;
    bool FollowsThePress() const override { return true; }
    void Hint(PlayScreen& screen, LevelManager* level) const override;
    void Prepare(LevelManager& level) const override;
    bool Released(LevelManager& level) const override;
    void Success(LevelManager& level) const override;

    // The draw hint: the points light up one after another in child order, for ever.
    static void ShowHint(LevelManager& level);

  private:
    // Points at the markers of `markers` for answer `answer` (see Point::answer); the markers'
    // world positions are added to `positions`. Returns the points made.
    static std::vector<GameObject*> MakePoints(LevelManager& level, const PlayScreen& screen,
                                               Transform* markers, int answer,
                                               std::vector<Vec2>& positions);
    static void MakeHintPoints(LevelManager& level, const PlayScreen& screen);
    // The answer whose every point the stroke met (0 `hint`, k its k-th alternative), or -1.
    static int SolvedAnswer(const LevelManager& level);
    // The solved picture of the answer that won.
    static const Ref<GameObject>& SuccessPicture(const LevelManager& level);
    static void PlaceWalls(LevelManager& level);
};

}  // namespace pr
