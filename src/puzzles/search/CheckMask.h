#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

class Collider2D;

// The lens of a glass: reports each search item it touches for the first time to the level
// rules; anything else, and an item already found, is ignored.
class CheckMask : public Behaviour {
  public:
    void OnTriggerEnter2D(Collider2D* other) override;

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
