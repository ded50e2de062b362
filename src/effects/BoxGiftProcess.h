#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// A panel that a binding can switch off.
class BoxGiftProcess : public Behaviour {
  public:
    void Hide();

    template <class B>
    static void Reflect(B& t) {
        t.Operation("Hide", &BoxGiftProcess::Hide);
    }
};

}  // namespace pr
