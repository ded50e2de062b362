#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// A holder that tutorial templates carry; it has no behaviour of its own.
class TutorialControl : public Behaviour {
  public:
    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
