#pragma once
#include <cstdint>

#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

// Answers a tap on the level's picture that nothing else answered with a soft tick
// (Feedback::Touch), so no touch goes unheard. A tap is a press and a release inside the
// picture, over no UI, that moves less than kSlop world units while the level is played; it
// is answered when a tap target of the level (a PointerDownTrigger's collider) is under the
// press, or when any sound starts from the press to the release (a pick-up, a knock, a key).
// The modes whose press itself draws, rubs or moves the glass are answered by that and are
// left alone. Placed once in the gameplay scene; it reads the screen and the level live.
class PictureTap : public Behaviour {
  public:
    static constexpr float kSlop = 0.3f;

    // The press is looked at before the level's own objects update (the scene's objects
    // update before the level built later), while its tap targets are as the player saw them;
    // the rest once everything has answered.
    void Update() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B&) {}

  private:
    // A press that may still become an unanswered tap.
    bool pending_ = false;
    Vec2 pressedAt_;
    std::uint64_t pressFrame_ = 0;

    void Press();
};

}  // namespace pr
