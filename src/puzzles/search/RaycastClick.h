#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// A diagnostic of search levels: logs what a tap lands on ("Hit " and the object's name, and
// "Click Imposter" for an object tagged "Imposter"). It changes nothing.
class RaycastClick : public Behaviour {
  public:
    void FixedUpdate() override;

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
