#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// Marks a search item of a level template (tagged "ObjectSearch", with a collider); `done`
// once the lens has found it.
class ItemSearch : public Behaviour {
  public:
    bool done = false;

    template <class B>
    static void Reflect(B& t) {
        t.Field("done", &ItemSearch::done);
    }
};

}  // namespace pr
