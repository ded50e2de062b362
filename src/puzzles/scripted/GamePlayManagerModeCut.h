#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// A developer aid of cut levels: a key that pauses the editor's play mode. The game has no
// editor and the engine no such key, so in the game it does nothing.
class GamePlayManagerModeCut : public Behaviour {
  public:
    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
