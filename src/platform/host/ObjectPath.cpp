/*
 * Resolves a path in two stages: the first part picks a starting object among the roots or by a
 * depth-first search below them, and each further part steps to a direct child. Objects and
 * components waiting to be destroyed are passed over throughout. The first match is final at each
 * stage: if the first "X" has no child "Y", "//X/Y" gives nullptr even when a later "X" has one.
 */
#include "platform/host/ObjectPath.h"

#include <sstream>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr {

namespace {
// Gathered afresh for each lookup, in the order of the loaded scenes. The pointers are borrowed
// from the scenes, so they must not be kept across a frame that may destroy objects.
std::vector<GameObject*> Roots() {
    std::vector<GameObject*> out;
    for (Scene* s : World::Current()->scenes().loaded())
        for (auto& r : s->roots())
            if (!r->pendingDestroy()) out.push_back(r.get());
    return out;
}

// Tests the object before its children and finishes one branch before the next, so a deep match
// under the first child beats a shallow one under the second.
GameObject* FindNamed(GameObject* go, const std::string& name) {
    if (go->name == name) return go;
    for (auto& ch : go->children())
        if (ch->pendingDestroy())
            continue;
        else if (GameObject* f = FindNamed(ch.get(), name))
            return f;
    return nullptr;
}

GameObject* FindCarrier(GameObject* go, const TypeInfo& type) {
    for (auto& c : go->components())
        if (type.isInstance(*c) && !c->pendingDestroy()) return go;
    for (auto& ch : go->children())
        if (ch->pendingDestroy())
            continue;
        else if (GameObject* f = FindCarrier(ch.get(), type))
            return f;
    return nullptr;
}

GameObject* Child(GameObject* go, const std::string& name) {
    for (auto& ch : go->children())
        if (ch->name == name && !ch->pendingDestroy()) return ch.get();
    return nullptr;
}

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream ss(s);
    std::string p;
    // Empty parts are dropped, so "A//B/" reads as A, then B.
    while (std::getline(ss, p, '/'))
        if (!p.empty()) parts.push_back(p);
    return parts;
}
}  // namespace

GameObject* FindByPath(const std::string& path) {
    if (path.empty()) return nullptr;
    GameObject* cur = nullptr;
    std::vector<std::string> rest;
    if (path.rfind("//", 0) == 0) {
        rest = Split(path.substr(2));
        if (rest.empty()) return nullptr;
        for (GameObject* r : Roots())
            if ((cur = FindNamed(r, rest[0]))) break;
    } else if (path[0] == '@') {
        rest = Split(path.substr(1));
        if (rest.empty()) return nullptr;
        const TypeInfo* type = TypeRegistry::Get().Find(rest[0]);
        if (!type) return nullptr;
        for (GameObject* r : Roots())
            if ((cur = FindCarrier(r, *type))) break;
    } else {
        rest = Split(path);
        if (rest.empty()) return nullptr;
        for (GameObject* r : Roots())
            if (r->name == rest[0]) {
                cur = r;
                break;
            }
    }
    // Starts at 1 because part 0 already chose `cur`; a missing child makes `cur` null and ends
    // the loop.
    for (size_t i = 1; cur && i < rest.size(); ++i) cur = Child(cur, rest[i]);
    return cur;
}

}  // namespace pr
