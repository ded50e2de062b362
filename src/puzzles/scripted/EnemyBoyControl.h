#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// A piece of level templates without behaviour of its own.
class EnemyBoyControl : public Behaviour {
  public:
    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
