/*
 * Watches for a primary press each frame, decides whether it belongs to this object, and invokes
 * the bindings. A Graphic on the object selects the UI path; without one, the press must miss
 * every UI graphic that catches the pointer and then pass PressOnCollider.
 */
#include "platform/ui/PointerDownTrigger.h"

#include "platform/base/Debug.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace pr {

namespace {
const bool registered = RegisterType<PointerDownTrigger, Behaviour>("PointerDownTrigger");
}

void PointerDownTrigger::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    Graphic* hit = EventSystem::Raycast(Input::mousePosition());
    if (!GetComponent<Graphic>()) {
        if (!hit && PressOnCollider()) Press();
        return;
    }
    // A press on a graphic further down this object's tree counts as well, so the walk goes up
    // from the hit until it meets this object.
    for (GameObject* go = hit ? hit->gameObject() : nullptr; go; go = go->parent()) {
        if (go != gameObject()) continue;
        Press();
        return;
    }
}

bool PointerDownTrigger::PressOnCollider() const {
    auto* own = GetComponent<Collider2D>();
    if (!own) return true;
    Camera* cam = Camera::main();
    // Without a main camera the pointer has no world position to test.
    if (!cam) return false;
    return own->OverlapPoint(cam->ScreenToWorldPoint(Input::mousePosition()).xy());
}

void PointerDownTrigger::Press() {
    // A binding that fails is logged and the ones after it still run.
    for (const Binding& b : onPointerDown)
        if (auto error = b.Invoke(gameObject())) Debug::LogError("PointerDownTrigger: " + *error);
}

}  // namespace pr
