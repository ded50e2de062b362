/*
 * Finds the first live object of a type, choosing between two searches at compile time. Types
 * derived from Behaviour are looked up in the world's flat list, in that list's order. Other types
 * are found by walking the loaded scenes' trees depth-first, active scene before persistent one.
 * Without a current world or a match the result is null.
 */
#pragma once
// Included by World.h: FindObjectOfType over the current world.
#include <type_traits>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace pr {

namespace detail {
template <class T>
T* FindInTree(GameObject* go) {
    // An inactive or dying object hides its whole subtree, since its children are not visited.
    if (!go->activeInHierarchy() || go->pendingDestroy()) return nullptr;
    for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get())) {
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                if (!t->enabled()) continue;
            }
            return t;
        }
    for (auto& ch : go->children())
        if (auto* t = FindInTree<T>(ch.get())) return t;
    return nullptr;
}
}  // namespace detail

template <class T>
T* FindObjectOfType() {
    World* w = World::Current();
    if (!w) return nullptr;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        for (Behaviour* b : w->behaviours()) {
            if (!b || b->pendingDestroy() || !b->isActiveAndEnabled()) continue;
            if (auto* t = dynamic_cast<T*>(b)) return t;
        }
        return nullptr;
    } else {
        for (Scene* s : w->scenes().loaded())
            for (auto& root : s->roots())
                if (auto* t = detail::FindInTree<T>(root.get())) return t;
        return nullptr;
    }
}

}  // namespace pr
