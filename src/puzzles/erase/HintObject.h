#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class Animator;
class SpriteRenderer;

// The hint of an erasable sprite: its animator (disabled in the template) plays the hint
// while it is enabled.
class HintObject : public Behaviour {
  public:
    Ref<Animator> _anim;
    Ref<SpriteRenderer> spriteHint;

    void Start() override;

    void CallHint();
    // Stops a running hint and undoes the tint it left; a hint that is not running is left
    // alone, colour included.
    void CancelHint();

    template <class B>
    static void Reflect(B& t) {
        t.Field("_anim", &HintObject::_anim)
            .Field("spriteHint", &HintObject::spriteHint)
            .Operation("CallHint", &HintObject::CallHint)
            .Operation("CancelHint", &HintObject::CancelHint);
    }

  private:
    void TakeComponents();
};

}  // namespace pr
