#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class GamePlayManager;

// The back key of the gameplay screen (Escape on the desktop, the phone's back button): it
// closes the popup or panel in front, and with nothing in front opens the quit popup. It sits
// on the object of the screen's GamePlayManager.
class BackKey : public Behaviour {
  public:
    void Update() override;
    // What one press does now.
    void Press();

    template <class B>
    static void Reflect(B& t);
};

}  // namespace pr
