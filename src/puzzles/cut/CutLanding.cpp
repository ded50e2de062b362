#include "puzzles/cut/CutLanding.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "puzzles/LevelManager.h"

namespace pr {

namespace {

const bool registered = RegisterType<CutLanding, Behaviour>("CutLanding");

// Where a piece is: the middle of its collider (a piece keeps the pose of the item it was cut
// from, so its position can lie outside it), else its position.
Vec2 Where(GameObject& piece) {
    if (const auto* c = piece.GetComponent<Collider2D>()) return c->bounds().center();
    return piece.transform()->position().xy();
}

bool AtRest(GameObject& piece, float restSpeed) {
    const auto* body = piece.GetComponent<Rigidbody2D>();
    return !body || body->velocity.Length() < restSpeed;
}

}  // namespace

void CutLanding::Start() {
    named_.clear();
    for (const Ref<GameObject>& lander : landers)
        if (lander) named_.push_back({lander->name, Ref<Transform>(lander->transform()->parent())});
}

bool CutLanding::Landed() const {
    const auto* zone = GetComponent<BoxCollider2D>();
    if (!zone || named_.empty()) return false;
    const Bounds box = zone->bounds();
    for (const Lander& lander : named_) {
        if (!lander.parent) return false;
        int found = 0;
        for (int i = 0; i < lander.parent->childCount(); ++i) {
            GameObject* piece = lander.parent->GetChild(i)->gameObject();
            if (piece->name != lander.name || !piece->activeInHierarchy() ||
                piece->pendingDestroy())
                continue;
            ++found;
            if (!box.Contains(Where(*piece)) || !AtRest(*piece, restSpeed)) return false;
        }
        if (found == 0) return false;
    }
    return true;
}

bool CutLanding::Decides(LevelManager& level, bool& landed) {
    std::vector<CutLanding*> zones;
    // A zone switched off takes no part (it never started).
    level.gameObject()->GetComponentsInChildren<CutLanding>(zones, false);
    if (zones.empty()) return false;
    landed = true;
    for (const CutLanding* zone : zones) landed = landed && zone->Landed();
    return true;
}

}  // namespace pr
