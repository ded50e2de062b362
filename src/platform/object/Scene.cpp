/*
 * Finds a root by exact name, first match winning, and destroys scenes where GameObject is
 * complete.
 */
#include "platform/object/Scene.h"

#include "platform/object/GameObject.h"

namespace pr {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name == name) return r.get();
    return nullptr;
}

}  // namespace pr
