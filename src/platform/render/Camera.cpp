/*
 * Maps points between canvas units and world units around the camera, and picks the main camera of
 * the current world. Both conversions place the camera at the canvas centre and share the scale
 * from pixelsPerUnit(), so in x and y one undoes the other.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr {

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    const Vec3 c = transform()->position();
    const float ppu = pixelsPerUnit();
    const Vec2 mid = Screen::fit().canvas * 0.5f;
    // At orthographicSize 9.6 the scale is 1920 / 19.2 = 100, so a point 200 units right of the
    // canvas centre lands 2 world units right of the camera.
    return {c.x + (s.x - mid.x) / ppu, c.y + (s.y - mid.y) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
    const Vec3 c = transform()->position();
    const float ppu = pixelsPerUnit();
    const Vec2 mid = Screen::fit().canvas * 0.5f;
    return {mid.x + (w.x - c.x) * ppu, mid.y + (w.y - c.y) * ppu};
}

Rect Camera::VisibleWorldRect() const {
    const Vec3 c = transform()->position();
    const Vec2 size = Screen::fit().canvas * (1.0f / pixelsPerUnit());
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

// Null without a world or a live camera. The first live one is only a fallback, because a tagged
// camera later in the list still wins.
Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    Camera* first = nullptr;
    for (Behaviour* b : w->behaviours()) {
        auto* cam = dynamic_cast<Camera*>(b);
        if (!cam || !cam->isActiveAndEnabled() || cam->pendingDestroy()) continue;
        if (cam->CompareTag("MainCamera")) return cam;
        if (!first) first = cam;
    }
    return first;
}

static const bool registered = RegisterType<Camera, Behaviour>("Camera");

}  // namespace pr
