/*
 * Turns JSON into dormant objects and wakes them once their references are resolved. Build is
 * called once per root and recurses through BuildObject, ApplyObject and BuildChildren; field
 * readers may queue fixups, which Finish or Check runs when every root exists. The first failure
 * is kept as the error, and a failed Build, Finish or Check destroys everything built so far. Each
 * of these also closes the builder, so one builder serves one file or one copy.
 */
#include "platform/scene/TreeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/LoadContext.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/scene/Layers.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectLayout.h"

namespace pr {

using nlohmann::json;

// The objects of one file (the file being built, or a prefab used inside it): references in
// that file's fields resolve against its roots.
class TreeBuilder::Scope : public LoadContext {
  public:
    Scope(TreeBuilder& owner, Resolver resolver) : owner_(owner), resolver_(std::move(resolver)) {}
    void AddFixup(std::function<std::optional<std::string>()> fixup) override {
        // The location is copied now, because where_ will name another field by the time the fixup
        // runs.
        owner_.fixups_.push_back({owner_.where_, std::move(fixup)});
    }
    GameObject* FindByPath(const std::string& path) override {
        // A resolver replaces the path lookup completely. The file's scope can have one; scopes
        // made for prefabs get none and search their own roots.
        return resolver_ ? resolver_(path) : FindObjectByPath(roots, path);
    }
    std::vector<GameObject*> roots;

  private:
    TreeBuilder& owner_;
    Resolver resolver_;
};

namespace {

const char* const kObjectKeys[] = {"name",      "tag",  "layer",      "active",
                                   "transform", "rect", "components", "children"};

bool IsObjectKey(const std::string& key, bool prefabUse) {
    if (!key.empty() && key[0] == '_') return true;  // a comment
    if (prefabUse && key == "prefab") return true;
    return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

// Gives the root of a file or prefab a visible path: "" becomes "/", and a location ending in " at
// ", as made for a prefab's root, gets a "/" after it. Deeper locations already end in their own
// path.
std::string Shown(const std::string& where) {
    if (where.empty()) return "/";
    if (where.size() >= 4 && where.compare(where.size() - 4, 4, " at ") == 0) return where + "/";
    return where;
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

const TypeInfo* TransformType() {
    return TypeRegistry::Get().Find(typeid(Transform));
}

// The component of exactly this type already on the object (a prefab's own, being overridden).
Component* ExistingOfType(GameObject* go, const TypeInfo& type) {
    // Registry entries are compared by address, so a component of a derived type does not match.
    // With several of the same type the first is taken, so two overrides of that type both land on
    // it.
    for (auto& c : go->components())
        if (TypeRegistry::Get().TypeOf(*c) == &type) return c.get();
    return nullptr;
}

// Physics works in floats: a world coordinate whose square overflows cannot be placed, so nothing
// beyond this (or not finite) reaches a body.
constexpr float kMaxWorldValue = 1e18f;

// At the limit the square is 1e36, still below the float maximum of about 3.4e38, and a sum of
// three such squares fits too. NaN and infinity fail the first test.
bool Placeable(float v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxWorldValue;
}

std::string ObjectPathOf(const GameObject* go) {
    std::string path = go->name;
    for (const Transform* p = go->transform()->parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

// The first object of the tree (depth first, without recursion) whose world position, rotation
// or scale cannot be placed, described; nothing when all can.
std::optional<std::string> UnplaceableTransform(GameObject* root) {
    std::vector<GameObject*> todo{root};
    while (!todo.empty()) {
        GameObject* go = todo.back();
        todo.pop_back();
        const Transform* t = go->transform();
        // World values are tested because harmless local ones can combine: a scale of 1e10 under a
        // parent scaled by 1e10 comes to 1e20. The parent passed to Build counts as well.
        const Vec3 p = t->position(), s = t->lossyScale();
        for (float v : {p.x, p.y, p.z, s.x, s.y, s.z, t->rotation()})
            if (!Placeable(v))
                return "the world transform of " + Quoted(ObjectPathOf(go)) +
                       " is beyond the float range (position or scale beyond 1e18)";
        for (const auto& child : go->children()) todo.push_back(child.get());
    }
    return std::nullopt;
}

}  // namespace

TreeBuilder::TreeBuilder(Resolver resolver)
    : fileScope_(std::make_unique<Scope>(*this, std::move(resolver))) {}

// Finish, Check and a failed Build have settled the fate of the objects and set done_; what is
// left here is a build that was abandoned halfway, whose dormant objects would otherwise stay in
// the world.
TreeBuilder::~TreeBuilder() {
    if (!done_) DestroyAll();
}

// Keeps the first error, so a caller further up may fail again without hiding the precise cause.
// Returning false lets callers report and leave in one statement.
bool TreeBuilder::Fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = Shown(where) + ": " + what;
    return false;
}

GameObject* TreeBuilder::FailObject(const std::string& where, const std::string& what) {
    Fail(where, what);
    return nullptr;
}

// The where text is the prefix of error locations, "/objects/2" for a scene's third root. A
// failure here also removes roots from earlier calls, and the caller's pointers to them are then
// no longer valid.
GameObject* TreeBuilder::Build(const json& object, GameObject* parent, const std::string& where) {
    if (done_ || !error_.empty()) return nullptr;
    GameObject* go = nullptr;
    // JSON conversions and field readers can throw. The objects made before the throw are below an
    // entry in tops_, so DestroyAll finds them; depth_ and prefabStack_ are not unwound, which no
    // longer matters once the builder is closed.
    try {
        go = BuildObject(object, parent, *fileScope_, where, {true, true});
        if (go) {
            // Checked before Finish wakes anything, so no physics body is made from it.
            if (auto bad = UnplaceableTransform(go)) go = FailObject(where, *bad);
        }
    } catch (const std::exception& e) {
        Fail(where, std::string("unreadable data (") + e.what() + ")");
        go = nullptr;
    }
    if (!go) {
        DestroyAll();
        done_ = true;
    }
    return go;
}

// The placement says which lists the object joins: top objects are those that waking and
// destroying start from, and scope roots are those where a path lookup starts. A root passed to
// Build is both, a plain child is neither, and a prefab's root is a scope root even when it is
// used as a child.
GameObject* TreeBuilder::BuildObject(const json& j, GameObject* parent, Scope& scope,
                                     const std::string& where, Placement place) {
    if (!j.is_object()) return FailObject(where, "expected an object");
    if (j.contains("prefab")) return BuildPrefabUse(j, parent, scope, where, place);
    std::string name = "GameObject";
    if (j.contains("name")) {
        if (!j["name"].is_string()) return FailObject(where + "/name", "expected a string");
        name = j["name"].get<std::string>();
    }
    if (j.contains("rect") && j.contains("transform"))
        return FailObject(where, "an object has \"transform\" or \"rect\", not both");
    // Whether there is a "rect" has to be known at creation, since ApplyTransform only fills in
    // the transform the object already has.
    GameObject* go = GameObject::CreateDormant(name, parent, j.contains("rect"));
    // Listed before its contents are applied, so a failure partway through still finds the object
    // to destroy.
    if (place.top) tops_.emplace_back(go);
    if (place.scopeRoot) scope.roots.push_back(go);
    return ApplyObject(go, j, scope, where, false) ? go : nullptr;
}

// Builds the prefab's own tree first, then applies the keys of the using object on top. Name, tag,
// transform values and fields given here therefore win, while listed children are added to those
// of the prefab.
GameObject* TreeBuilder::BuildPrefabUse(const json& j, GameObject* parent, Scope& scope,
                                        const std::string& where, Placement place) {
    if (!j["prefab"].is_string()) return FailObject(where + "/prefab", "expected a path");
    std::string path = j["prefab"].get<std::string>();
    // The stack holds only prefabs being built right now: using the same one twice side by side is
    // fine, but A using B using A is refused before it can recurse without end.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), path) != prefabStack_.end())
        return FailObject(where + "/prefab", "prefab " + Quoted(path) + " includes itself");
    std::string error;
    std::shared_ptr<Prefab> prefab = Assets::TryLoad<Prefab>(path, error);
    if (!prefab) return FailObject(where + "/prefab", error);
    // The scope is kept by the builder and not on the stack, because fixups queued by its fields
    // may still need it when Finish runs, long after this call.
    prefabScopes_.push_back(std::make_unique<Scope>(*this, Resolver{}));
    prefabStack_.push_back(path);
    GameObject* go = BuildObject(prefab->root(), parent, *prefabScopes_.back(),
                                 where + " in prefab " + Quoted(path) + " at ", {place.top, true});
    prefabStack_.pop_back();
    if (!go) return nullptr;
    // The object is also a root for the file that uses the prefab, so that file's paths can start
    // from it.
    if (place.scopeRoot) scope.roots.push_back(go);
    // The outer scope is passed, so references written in the overrides resolve in the using file,
    // not in the prefab.
    return ApplyObject(go, j, scope, where, true) ? go : nullptr;
}

bool TreeBuilder::ApplyObject(GameObject* go, const json& j, Scope& scope, const std::string& where,
                              bool prefabUse) {
    // Keys are checked before anything is applied, so a misspelling is reported ahead of errors in
    // the values.
    for (auto& [key, value] : j.items())
        if (!IsObjectKey(key, prefabUse)) return Fail(where + "/" + key, "unknown key");
    if (!ApplyHeader(go, j, where) || !ApplyTransform(go, j, where)) return false;
    if (j.contains("components") &&
        !ApplyComponents(go, j["components"], scope, where + "/components", prefabUse))
        return false;
    // Children come after components, so a component's field cannot find them while it is being
    // read; such a lookup has to wait for a fixup.
    if (j.contains("children") && !BuildChildren(go, j["children"], scope, where + "/children"))
        return false;
    return true;
}

// A missing key leaves the object as it is, which is how a prefab use keeps the prefab's own name,
// tag, layer and active state.
bool TreeBuilder::ApplyHeader(GameObject* go, const json& j, const std::string& where) {
    if (j.contains("name")) {
        if (!j["name"].is_string()) return Fail(where + "/name", "expected a string");
        std::string name = j["name"].get<std::string>();
        // Paths split at "/", so an object with one in its name could not be reached by any path.
        if (name.find('/') != std::string::npos)
            return Fail(where + "/name", "a name cannot contain \"/\"");
        go->name = name;
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) return Fail(where + "/tag", "expected a string");
        go->tag = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
        const json& l = j["layer"];
        std::optional<int> layer;
        // A number such as 32 or -1, and a value such as 2.5 or true, leaves layer empty and gets
        // the general message below; an unknown name gets its own message that quotes it.
        if (l.is_number_integer()) {
            int n = l.get<int>();
            if (n >= 0 && n < Layers::kCount) layer = n;
        } else if (l.is_string()) {
            layer = Layers::NameToLayer(l.get<std::string>());
            if (!layer) return Fail(where + "/layer", "unknown layer " + l.dump());
        }
        if (!layer) return Fail(where + "/layer", "expected a layer name or 0..31");
        go->layer = *layer;
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return Fail(where + "/active", "expected true or false");
        go->SetActive(j["active"].get<bool>());
    }
    return true;
}

bool TreeBuilder::ApplyTransform(GameObject* go, const json& j, const std::string& where) {
    if (j.contains("rect")) {
        const json& rect = j["rect"];
        if (!rect.is_object()) return Fail(where + "/rect", "expected an object");
        // An empty block asks for nothing beyond the rect transform made at creation, so it is
        // accepted even with no reader installed.
        if (rect.empty()) return true;
        const RectReader& reader = RectLayout::Reader();
        if (!reader) return Fail(where + "/rect", "rect layout is not available");
        if (auto err = reader(*go->transform(), rect)) return Fail(where + "/rect", *err);
        return true;
    }
    if (!j.contains("transform")) return true;
    const json& t = j["transform"];
    std::string at = where + "/transform";
    if (!t.is_object()) return Fail(at, "expected an object");
    Transform* tr = go->transform();
    for (auto& [key, value] : t.items()) {
        FieldError err;
        if (key == "position") {
            // The address of x serves as the start of two or three floats, so x, y and z must be
            // stored in that order. [3, 4] asks for x and y alone, leaving z at its default or the
            // prefab's value; another length is read as three.
            err = ReadFloats(value, &tr->localPosition.x, value.size() == 2 ? 2 : 3,
                             "expected [x, y, z]");
        } else if (key == "rotation") {
            // The range is tested before the conversion, because converting a double beyond the
            // float range is undefined in C++.
            if (!value.is_number())
                err = "expected degrees";
            else if (!FitsFloat(value))
                err = "beyond the float range";
            else
                tr->localRotation = value.get<float>();
        } else if (key == "scale") {
            err = ReadFloats(value, &tr->localScale.x, value.size() == 2 ? 2 : 3,
                             "expected [x, y, z]");
        } else {
            err = "unknown key";
        }
        if (err) return Fail(at + "/" + key, *err);
    }
    return true;
}

bool TreeBuilder::ApplyComponents(GameObject* go, const json& list, Scope& scope,
                                  const std::string& where, bool prefabUse) {
    if (!list.is_array()) return Fail(where, "expected a list");
    for (size_t i = 0; i < list.size(); ++i)
        if (!ApplyComponent(go, list[i], scope, where + "/" + std::to_string(i), prefabUse))
            return false;
    return true;
}

// Chooses the component to fill in one of three ways: a transform type means the transform the
// object already has, a prefab use overrides the prefab's component of exactly that type, and
// otherwise a new one is added. A type repeated in a plain object therefore adds a second
// component.
bool TreeBuilder::ApplyComponent(GameObject* go, const json& c, Scope& scope,
                                 const std::string& where, bool prefabUse) {
    if (!c.is_object()) return Fail(where, "expected a component object");
    if (!c.contains("type") || !c["type"].is_string())
        return Fail(where, "a component needs \"type\"");
    std::string typeName = c["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) return Fail(where + "/type", "unknown component type " + Quoted(typeName));
    Component* target = nullptr;
    if (const TypeInfo* tt = TransformType(); tt && type->IsA(*tt)) {
        // An object's transform is fixed at creation, so an entry for a transform type that it is
        // not an instance of is an error, not a request to replace it.
        if (!type->isInstance(*go->transform()))
            return Fail(where + "/type", "the object's transform is not a " + typeName);
        target = go->transform();
    } else if (Component* own = prefabUse ? ExistingOfType(go, *type) : nullptr) {
        target = own;
    } else {
        if (!type->create) return Fail(where + "/type", typeName + " cannot be added");
        target = go->AddComponent(*type);
    }
    // nlohmann::json sorts object keys, so fields are read in that order and not as written:
    // "enabled" comes before "speed" wherever it stands in the file. A field's reader must not
    // count on the file's order.
    for (auto& [key, value] : c.items()) {
        if (key == "type") continue;
        std::string at = where + "/" + key;
        if (key == "enabled") {
            auto* b = dynamic_cast<Behaviour*>(target);
            if (!b) return Fail(at, typeName + " cannot be switched off");
            if (!value.is_boolean()) return Fail(at, "expected true or false");
            b->SetEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) return Fail(at, typeName + " has no field " + Quoted(key));
        // Set before the read, since a fixup queued by the reader takes its error location from
        // here.
        where_ = at;
        if (auto err = field->read(*target, value, scope)) return Fail(at, *err);
    }
    return true;
}

bool TreeBuilder::BuildChildren(GameObject* go, const json& list, Scope& scope,
                                const std::string& where) {
    if (!list.is_array()) return Fail(where, "expected a list");
    // Nesting is counted across prefabs because they are built by the same builder. The limit
    // bounds the recursion, and it is tested before the list is looked at, so even an empty list
    // one level too deep fails.
    if (depth_ >= kMaxDepth)
        return Fail(where, "objects nested deeper than " + std::to_string(kMaxDepth) +
                               " levels (prefabs used inside count)");
    ++depth_;
    bool ok = true;
    // The loop stops through ok and not by returning, so that depth_ is lowered again on failure
    // too.
    for (size_t i = 0; ok && i < list.size(); ++i)
        ok = BuildObject(list[i], go, scope, where + "/" + std::to_string(i), {false, false});
    --depth_;
    return ok;
}

// Runs the fixups in the order they were queued and stops at the first failure. Those not yet run
// are dropped by the DestroyAll that both callers reach.
bool TreeBuilder::RunFixups() {
    try {
        for (size_t i = 0; i < fixups_.size(); ++i) {
            // Kept in the member because the catch is outside the loop and has no index to tell
            // which field threw.
            where_ = fixups_[i].where;
            if (auto err = fixups_[i].run()) return Fail(fixups_[i].where, *err);
        }
    } catch (const std::exception& e) {
        return Fail(where_, std::string("unreadable data (") + e.what() + ")");
    }
    fixups_.clear();
    return true;
}

bool TreeBuilder::Finish() {
    if (done_) return false;
    // Set before any object wakes, so a second Finish does nothing and the destructor leaves the
    // living objects alone.
    done_ = true;
    if (!error_.empty() || !RunFixups()) {
        DestroyAll();
        return false;
    }
    // Waking runs Awake and OnEnable, which may destroy another of the new objects, so each top is
    // tested just before its turn. Only tops are woken here; their children are reached through
    // them.
    std::vector<Ref<GameObject>> tops = tops_;
    for (auto& top : tops)
        if (top) World::Current()->Wake(top.get());
    return true;
}

// Resolves references just as Finish does, then destroys the objects without waking them, whatever
// the result. The error text stays readable afterwards.
bool TreeBuilder::Check() {
    if (done_) return false;
    done_ = true;
    bool ok = error_.empty() && RunFixups();
    DestroyAll();
    return ok;
}

// Fixups go first, since they may refer to the objects about to be destroyed. Trees are then
// destroyed in reverse order of building, skipping those already gone; with no world, only the
// lists are emptied.
void TreeBuilder::DestroyAll() {
    fixups_.clear();
    World* world = World::Current();
    for (auto it = tops_.rbegin(); it != tops_.rend(); ++it)
        if (*it && world) world->DestroyImmediate(it->get());
    tops_.clear();
}

}  // namespace pr
