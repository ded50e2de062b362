#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

// An orthographic camera over the 1080×1920 portrait reference screen. orthographicSize is
// half the visible height in world units; screen points are reference pixels, origin
// bottom-left, y up.
class Camera : public Behaviour {
  public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    float orthographicSize = 9.6f;
    Color backgroundColor = {0.93f, 0.95f, 0.98f, 1};

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    float pixelsPerUnit() const { return kReferenceHeight / (2 * orthographicSize); }

    // The camera tagged "MainCamera" (or the first live one).
    static Camera* main();

    template <class B>
    static void Reflect(B& t) {
        t.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor);
    }
};

}  // namespace pr
