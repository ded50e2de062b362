/*
 * Waits for mouse button 0 to go down, turns the pointer's screen position into a world point,
 * casts a short downward ray from it and logs the object whose collider the ray reports.
 */
#include "puzzles/search/RaycastClick.h"

#include <string>

#include "platform/base/Debug.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace pr {

namespace {
const bool registered = RegisterType<RaycastClick, Behaviour>("RaycastClick");
}

void RaycastClick::FixedUpdate() {
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vec2 at = cam->ScreenToWorldPoint(Input::mousePosition()).xy();
    // At 0.1 units the ray reaches only a collider at the point or just under it.
    RaycastHit2D hit = Physics2D::Raycast(at, Vec2{0, -1}, 0.1f);
    if (!hit || !hit.collider->gameObject()) return;
    Debug::Log("Hit " + hit.collider->gameObject()->name);
    if (hit.collider->CompareTag("Imposter")) Debug::Log("Click Imposter");
}

}  // namespace pr
