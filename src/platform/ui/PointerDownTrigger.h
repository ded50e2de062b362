#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/ui/Binding.h"

namespace pr {

// Runs its bindings when the primary pointer goes down on this touch area. On an object with a
// UI graphic the area is that graphic, when it is the topmost one under the pointer (a button
// above it keeps the press for itself). On a world object it is the object's 2D collider, or
// with none the whole screen; a press over the UI never reaches a world object.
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

  private:
    // Whether the press lands on this world object's collider (true when it has none).
    bool PressOnCollider() const;
};

}  // namespace pr
