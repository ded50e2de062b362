#include "platform/render/Camera.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr {

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    return {c.x + (s.x - kReferenceWidth / 2) / ppu, c.y + (s.y - kReferenceHeight / 2) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    return {kReferenceWidth / 2 + (w.x - c.x) * ppu, kReferenceHeight / 2 + (w.y - c.y) * ppu};
}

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
