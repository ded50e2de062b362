#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

// Keeps what its object's sprite draws inside a world box, as a picture frame does: the part
// of the sprite outside the box is not drawn. The box (its lower-left and upper-right
// corners, world units) does not follow the object. Switched off, it clips nothing.
class FrameClip : public Behaviour {
  public:
    Vec2 min;
    Vec2 max;

    template <class B>
    static void Reflect(B& t) {
        t.Field("min", &FrameClip::min).Field("max", &FrameClip::max);
    }
};

}  // namespace pr
