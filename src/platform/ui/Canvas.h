#pragma once
#include "platform/object/Behaviour.h"

namespace pr {

// The root of a UI tree, drawn above the world at the 1080×1920 reference size (scaled to
// the window and letterboxed). Canvases draw in sortingOrder, then scene order.
class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;

    template <class B>
    static void Reflect(B& t) {
        t.Field("sortingOrder", &Canvas::sortingOrder);
    }
};

}  // namespace pr
