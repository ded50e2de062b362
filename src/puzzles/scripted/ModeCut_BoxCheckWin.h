#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

class Collider2D;

// A box of a cut level that notes when a cut item has left it. Nothing reads the note: the
// level rules decide the cut win by the heights of the pieces.
class ModeCut_BoxCheckWin : public Behaviour {
  public:
    bool check = false;

    void OnTriggerExit2D(Collider2D* other) override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("check", &ModeCut_BoxCheckWin::check);
    }
};

}  // namespace pr
