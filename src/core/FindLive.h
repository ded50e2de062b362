#pragma once
// Lookups that treat an object marked for destruction (or under one) as gone already, so a
// level replaced in this frame is never handed out again.
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace pr {

inline bool IsGoing(const Component* c) {
    if (!c || c->pendingDestroy()) return true;
    for (const GameObject* go = c->gameObject(); go; go = go->parent())
        if (go->pendingDestroy()) return true;
    return !c->gameObject();
}

// The first active, enabled T in creation order that is not going.
template <class T>
T* FindLiveObjectOfType() {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Behaviour* b : w->behaviours()) {
        if (!b || !b->isActiveAndEnabled() || IsGoing(b)) continue;
        if (auto* t = dynamic_cast<T*>(b)) return t;
    }
    return nullptr;
}

}  // namespace pr
