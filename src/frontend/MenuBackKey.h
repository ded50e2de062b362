#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// The back key of the chapter menu (Escape on the desktop, the phone's back button): it closes
// the popup in front, the unlock popup or the settings popup, as their close buttons do. With
// no popup open it does nothing: the menu has no quit popup. It sits on the object of the
// menu's MenuManager.
class MenuBackKey : public Behaviour {
  public:
    void Update() override;
    // What one press does now.
    void Press();

    template <class B>
    static void Reflect(B& t);
};

}  // namespace pr
