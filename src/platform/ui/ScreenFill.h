#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// Stretches its object's rect over the whole screen, past the safe area and the UI column:
// for backgrounds, dimmers and overlays, which must leave no strip of another screen shape
// uncovered. Its children stay anchored to the covered rect.
class ScreenFill : public Behaviour {
  public:
    void Awake() override;

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
