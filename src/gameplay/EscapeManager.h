#pragma once
#include "core/Singleton.h"
#include "gameplay/CurrentPopup.h"

namespace pr {

// Records which popup of the gameplay screen is in front, for whoever reads it (the back key).
// It does nothing on its own.
class EscapeManager : public Singleton<EscapeManager> {
  public:
    CurrentPopup currentPopup = CurrentPopup::GamePlay;

    void ChangeCurrentPopup(CurrentPopup popup);

    template <class B>
    static void Reflect(B& t);
};

}  // namespace pr
