#pragma once
// Builds objects from the scene/template format (docs/levels.md). Everything it makes stays
// dormant until Finish: references are resolved once the whole tree exists, then Awake runs.
// Any error destroys everything built, at once and without lifecycle calls. A tree deeper than
// kMaxDepth, or an object whose world position, rotation or scale is not finite or beyond 1e18,
// is an error.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Ref.h"

namespace pr {

class GameObject;

class TreeBuilder {
  public:
    // Deeper trees are refused: the objects' own operations walk them recursively. The game's
    // files nest a few levels.
    static constexpr int kMaxDepth = 100;

    // Turns the text of a {"ref": ...} into an object; the default finds paths in the file.
    using Resolver = std::function<GameObject*(const std::string& ref)>;

    explicit TreeBuilder(Resolver resolver = {});
    ~TreeBuilder();  // destroys what was built unless Finish succeeded
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // Builds one root object of the file under parent (nullptr: a root of the active scene);
    // where is its place in the file ("/objects/2"; "" for a template's root). nullptr on error.
    GameObject* Build(const nlohmann::json& object, GameObject* parent, const std::string& where);
    // Resolves the references, then wakes what was built. False (all destroyed) on error.
    bool Finish();
    // Resolves the references and destroys everything: whether the file would load.
    bool Check();
    // The first error: "place: what is wrong".
    const std::string& error() const { return error_; }

  private:
    class Scope;
    struct Fixup {
        std::string where;
        std::function<std::optional<std::string>()> run;
    };
    struct Placement {
        bool top;        // its parent is not one of ours
        bool scopeRoot;  // paths in its file start here
    };

    GameObject* BuildObject(const nlohmann::json& j, GameObject* parent, Scope& scope,
                            const std::string& where, Placement place);
    GameObject* BuildPrefabUse(const nlohmann::json& j, GameObject* parent, Scope& scope,
                               const std::string& where, Placement place);
    bool ApplyObject(GameObject* go, const nlohmann::json& j, Scope& scope,
                     const std::string& where, bool prefabUse);
    bool ApplyHeader(GameObject* go, const nlohmann::json& j, const std::string& where);
    bool ApplyTransform(GameObject* go, const nlohmann::json& j, const std::string& where);
    bool ApplyComponents(GameObject* go, const nlohmann::json& list, Scope& scope,
                         const std::string& where, bool prefabUse);
    bool ApplyComponent(GameObject* go, const nlohmann::json& c, Scope& scope,
                        const std::string& where, bool prefabUse);
    bool BuildChildren(GameObject* go, const nlohmann::json& list, Scope& scope,
                       const std::string& where);
    bool RunFixups();
    void DestroyAll();
    bool Fail(const std::string& where, const std::string& what);
    GameObject* FailObject(const std::string& where, const std::string& what);

    std::unique_ptr<Scope> fileScope_;
    std::vector<std::unique_ptr<Scope>> prefabScopes_;
    std::vector<Ref<GameObject>> tops_;
    std::vector<Fixup> fixups_;
    std::vector<std::string> prefabStack_;
    std::string where_;  // the field being read, for the fixups it adds
    int depth_ = 0;      // of the children lists being built
    std::string error_;
    bool done_ = false;
};

}  // namespace pr
