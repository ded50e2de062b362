#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

class Collider2D;

// A boundary wall of a draw level: a stroke that touches it fails.
class Wall : public Behaviour {
  public:
    void OnTriggerEnter2D(Collider2D* other) override;

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
