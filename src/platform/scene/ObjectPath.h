#pragma once
#include <string_view>
#include <vector>

namespace pr {

class GameObject;

// Finds an object of a file by path (docs/levels.md): "Hint/P1" from the file's single root
// (or, when that finds nothing, with the root's own name first: "Level12/Hint/P1"); "/Name/..."
// from the file's roots by name; "/" alone is the single root. Each step takes the first child
// of that name. nullptr when nothing is there.
GameObject* FindObjectByPath(const std::vector<GameObject*>& roots, std::string_view path);

// A descendant by '/'-separated names; nullptr when a step finds nothing.
GameObject* FindDescendant(GameObject* from, std::string_view path);

}  // namespace pr
