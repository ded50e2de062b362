/*
 * Resolves '/'-separated names from a list of roots or from one object, a step at a time and
 * without backtracking: once a name matches, a later sibling of the same name is not tried, even
 * if the rest of the path exists only there.
 */
#include "platform/scene/ObjectPath.h"

#include "platform/object/GameObject.h"

namespace pr {

namespace {
GameObject* FromRoots(const std::vector<GameObject*>& roots, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (!r || r->name != first) continue;
        return slash == std::string_view::npos ? r : FindDescendant(r, path.substr(slash + 1));
    }
    return nullptr;
}
}  // namespace

GameObject* FindDescendant(GameObject* from, std::string_view path) {
    GameObject* at = from;
    size_t start = 0;
    // An empty step fails the lookup: for "A/" the step after "A" starts at 2, the path's length,
    // and is empty. After a last step that is not empty, start is one past the length and the loop
    // ends.
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view step = path.substr(start, end - start);
        if (step.empty()) return nullptr;
        GameObject* next = nullptr;
        for (auto& child : at->children())
            if (child->name == step) {
                next = child.get();
                break;
            }
        at = next;
        start = end + 1;
    }
    return at;
}

GameObject* FindObjectByPath(const std::vector<GameObject*>& roots, std::string_view path) {
    if (path.empty()) return nullptr;
    if (path == "/") return roots.size() == 1 ? roots[0] : nullptr;
    if (path.front() == '/') return FromRoots(roots, path.substr(1));
    if (roots.size() == 1)
        if (GameObject* g = FindDescendant(roots[0], path)) return g;
    return FromRoots(roots, path);
}

}  // namespace pr
