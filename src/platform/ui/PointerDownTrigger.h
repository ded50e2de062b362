#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/ui/Binding.h"

namespace pr {

// Runs its bindings when the primary pointer goes down over this object's UI graphic (the
// topmost one under the pointer, so a button above it keeps the press for itself).
class PointerDownTrigger : public Behaviour {
  public:
    std::vector<Binding> onPointerDown;

    void Update() override;
    // Runs what a press runs (also used by automation).
    void Press();

    template <class B>
    static void Reflect(B& t) {
        t.Field("onPointerDown", &PointerDownTrigger::onPointerDown);
        t.Operation("Press", &PointerDownTrigger::Press);
    }
};

}  // namespace pr
