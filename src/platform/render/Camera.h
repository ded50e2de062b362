#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

// An orthographic camera. orthographicSize is half the height of the play picture in world
// units: the picture of the 1080×1920 reference screen, which stays whole on every screen
// shape while the view grows on the long side (Screen::fit()). Screen points are canvas units,
// origin bottom-left, y up.
class Camera : public Behaviour {
  public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    float orthographicSize = 9.6f;
    Color backgroundColor = {0.93f, 0.95f, 0.98f, 1};

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    float pixelsPerUnit() const { return kReferenceHeight / (2 * orthographicSize); }
    // What the current screen shows of the world.
    Rect VisibleWorldRect() const;

    // The camera tagged "MainCamera" (or the first live one).
    static Camera* main();

    template <class B>
    static void Reflect(B& t) {
        t.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor);
    }
};

}  // namespace pr
