#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

class RectTransform;

// Something drawn in a canvas: it has a colour and may catch the pointer.
class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    template <class B>
    static void Reflect(B& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace pr
