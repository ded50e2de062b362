#pragma once
#include "core/Singleton.h"
#include "core/TypePopup.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/time/Routine.h"

namespace pr {

class GameObject;

// Plays the entrance and exit motions of popup content panels. A screen switches the popup
// root on and calls ShowPopup on its panel; HidePopup switches the panel and its parent off
// when the motion ends. A type outside 0..8 does nothing.
class AnimationPopup : public Singleton<AnimationPopup> {
  public:
    TypePopup typeShowPopup = TypePopup::Scale;
    TypePopup typeHidePopup = TypePopup::Scale;

    void ShowPopup(Transform* panel, TypePopup typeShow, float time);
    void HidePopup(Transform* panel, TypePopup typeHide, float time);
    void Show();
    void Hide();
    // Loops for ever: a scale shake of the target, then 3 s of waiting.
    Routine ShowTest(Ref<GameObject> target, TypePopup typeShow, float time);

    float timeExtra() const { return timeExtra_; }
    void SetTimeExtra(float seconds) { timeExtra_ = seconds; }

    template <class B>
    static void Reflect(B& t);

  private:
    // The animator's timeExtra as a short phase starts; the initial value once it has gone.
    static float TimeExtraOf(const Ref<AnimationPopup>& animator);

    // Length of the settle after a show and of the back-step before a hide.
    float timeExtra_ = 0.1f;
};

}  // namespace pr
