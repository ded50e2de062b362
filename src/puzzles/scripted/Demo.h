#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// A developer aid that read a key and did nothing with it; kept so templates naming it load.
class Demo : public Behaviour {
  public:
    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
