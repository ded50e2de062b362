/*
 * Makes live copies by feeding a JSON tree to TreeBuilder: a prefab brings its stored tree, while
 * a live object is first written out to one. In that written tree a reference can be an instance
 * id instead of a path, and a resolver turns it back into the original target or that target's
 * counterpart in the copy. Build creates the objects dormant and Finish runs the queued reference
 * lookups and wakes them, so the map from originals to copies has to be filled between the two.
 */
#include "platform/scene/Instantiate.h"

#include <charconv>
#include <unordered_map>

#include "platform/assets/HeldAssets.h"
#include "platform/base/Debug.h"
#include "platform/object/FieldCodec.h"
#include "platform/object/World.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/TreeBuilder.h"
#include "platform/scene/TreeWriter.h"

namespace pr {

using nlohmann::json;

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    TreeBuilder builder;
    GameObject* go = builder.Build(prefab.root(), parent, "");
    // When Finish fails the builder has already destroyed the tree, so go must not be used on this
    // path.
    if (!go || !builder.Finish()) {
        Debug::LogError("Cannot instantiate \"" + prefab.path() + "\" (" + prefab.file().string() +
                        "): " + builder.error());
        return nullptr;
    }
    return go;
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, GameObject* parent) {
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

namespace {

// Writes an original with its references as "#<instance id>", remembering their targets, so
// the copy can tell references inside the tree from those outside.
class IdentityRefs {
  public:
    std::optional<json> Write(const GameObject& original, std::string& error) {
        // The lambda captures this, so it must not stay installed after the call. The catch below
        // lets an exception from WriteTree reach the line that puts the previous writer back.
        RefWriter previous = SetRefWriter([this](const GameObject* target) {
            targets_[target->instanceId()] = const_cast<GameObject*>(target);
            return json{{"ref", "#" + std::to_string(target->instanceId())}};
        });
        std::optional<json> tree;
        try {
            tree = WriteTree(original, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        SetRefWriter(std::move(previous));
        return tree;
    }
    GameObject* Target(uint64_t id) const {
        auto it = targets_.find(id);
        return it == targets_.end() ? nullptr : it->second.get();
    }

  private:
    std::unordered_map<uint64_t, Ref<GameObject>> targets_;
};

// Pairs the trees by child position, not by name, so duplicate names do no harm but the copy must
// have its children in the original's order. If the original's second child has id 9, out[9] is
// the copy's second child.
void MapCopies(GameObject* original, GameObject* copy,
               std::unordered_map<uint64_t, GameObject*>& out) {
    out[original->instanceId()] = copy;
    int n = std::min(original->childCount(), copy->childCount());
    for (int i = 0; i < n; ++i) MapCopies(original->GetChild(i), copy->GetChild(i), out);
}

// A path reference written by a codec that does not go through the reference writer: found
// among the loaded scenes' objects.
GameObject* FindInScenes(const std::string& path) {
    std::vector<GameObject*> roots;
    for (Scene* s : World::Current()->scenes().loaded())
        for (auto& r : s->roots()) roots.push_back(r.get());
    // The added "/" makes the first step a root's name even when a single root is loaded:
    // "Hint/P1" is looked up as root "Hint", then child "P1".
    return FindObjectByPath(roots, "/" + path);
}

}  // namespace

GameObject* Instantiate(GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    // Assets travel by identity from the writing until the copy's fields are read.
    std::optional<HeldAssets> held(std::in_place);
    IdentityRefs refs;
    std::string error;
    std::optional<json> tree = refs.Write(*original, error);
    if (!tree) {
        Debug::LogError("Cannot copy \"" + original->name + "\": " + error);
        return nullptr;
    }
    std::unordered_map<uint64_t, GameObject*> copies;
    auto resolve = [&](const std::string& ref) -> GameObject* {
        GameObject* target = nullptr;
        uint64_t id = 0;
        if (ref.size() > 1 && ref[0] == '#') {
            auto [p, ec] = std::from_chars(ref.data() + 1, ref.data() + ref.size(), id);
            // The digits must reach the end of the text: "#42" gives id 42, while "#42x" stops
            // early and resolves to nothing.
            if (ec != std::errc() || p != ref.data() + ref.size()) return nullptr;
            target = refs.Target(id);
        } else {
            target = FindInScenes(ref);
        }
        if (!target) return nullptr;
        auto it = copies.find(target->instanceId());
        return it == copies.end() ? target : it->second;
    };
    TreeBuilder builder(resolve);
    GameObject* copy = builder.Build(*tree, parent, "");
    held.reset();
    // Finish runs the fixups that call resolve, so the map must be complete first; with an empty
    // map, references inside the tree would still lead to the originals.
    if (copy) MapCopies(original, copy, copies);
    if (!copy || !builder.Finish()) {
        Debug::LogError("Cannot copy \"" + original->name + "\": " + builder.error());
        return nullptr;
    }
    return copy;
}

}  // namespace pr
