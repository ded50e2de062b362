#pragma once
// Live copies of templates and of objects. Awake and OnEnable of the copy run before these
// return; Start runs before the copy's first Update. A copy keeps the names of what it copies.
#include <memory>

namespace pr {

class GameObject;
class Prefab;

// Builds the template under parent (nullptr: a root of the active scene), its transform local
// to the parent. nullptr, with one log line when the template cannot be built.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
// A missing template (nullptr) gives nothing and says nothing.
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, GameObject* parent = nullptr);

// Copies a live tree through its components' registered fields. References to objects inside
// the copied tree point into the copy; references outside keep their targets; asset fields share
// the original's assets. State that is not a registered field is not copied.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);

}  // namespace pr
