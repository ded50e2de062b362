#pragma once
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Routine.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayMode.h"
#include "puzzles/PlayScreen.h"

namespace pr {

// The two modes played with a glass, the magnifier (search) and the X-ray glass: the glass
// follows every press and goes when the level is won, and the hint makes sprites of the level
// blink every half second while the screen's hint is on.
class GlassMode : public PlayMode {
  public:
    // What tells the two apart: the input row's switch for the glass, the glass on the screen
    // and the level's hint operation.
    struct Parts {
        bool ModeInputRow::*input;
        Ref<GameObject> PlayScreen::*glass;
        void (LevelManager::*showHint)();
    };
    explicit constexpr GlassMode(Parts parts) : parts_(parts) {}

    void Setup(PlayScreen& screen) const override;
    bool FollowsThePress() const final { return true; }
    void Won(PlayScreen& screen) const final;
    void Hint(PlayScreen& screen, LevelManager* level) const final;

  protected:
    // Starts a blink on the sprite of each of `objects`: `step` every half second while the
    // screen plays with its hint on, then `end` once. A template, so that each mode's file
    // builds its own routine.
    template <class Step, class End>
    static void BlinkWhileHinted(LevelManager& level, const std::vector<Ref<GameObject>>& objects,
                                 Step step, End end) {
        for (const Ref<GameObject>& object : objects)
            if (object)
                if (auto* sprite = object->GetComponent<SpriteRenderer>())
                    level.StartCoroutine(Blink(Ref<SpriteRenderer>(sprite), step, end));
    }

  private:
    template <class Step, class End>
    static Routine Blink(Ref<SpriteRenderer> sprite, Step step, End end) {
        while (sprite) {
            PlayScreen* screen = PlayScreen::Current();
            if (!screen || screen->gameState != GameState::Playing || !screen->isShowHint) {
                end(*sprite);
                co_return;
            }
            co_await WaitForSeconds(0.5f);
            if (!sprite) co_return;
            step(*sprite);
        }
    }

    Parts parts_;
};

}  // namespace pr
