#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"

namespace pr {

class Scene;
struct TypeInfo;

// A node of a scene: name, tag, layer, active flag, components (the Transform first) and
// children. The scene owns its roots; each object owns its children and components.
class GameObject : public Object {
  public:
    // Makes a live object under parent (or a root of the active scene): components added to
    // it wake at once when it is active.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr,
                              bool rectTransform = false);
    // Makes an object whose components get no lifecycle calls until World::Wake(root) runs
    // them for the whole tree, so a template is complete before its first Awake.
    static GameObject* CreateDormant(const std::string& name, GameObject* parent = nullptr,
                                     bool rectTransform = false);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // False while a template is still being built (no lifecycle calls yet).
    bool live() const { return live_; }

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    Scene* scene() const { return scene_; }
    GameObject* root();

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Takes ownership of a component, attaches it and (for a live active object) wakes it.
    Component* Attach(std::unique_ptr<Component> component);

  private:
    friend class World;
    friend class Scene;
    friend class Transform;
    GameObject() = default;
    static GameObject* Make(const std::string& name, GameObject* parent, bool rect, bool live);
    void PropagateActive(bool parentActive);
    std::unique_ptr<GameObject> DetachFromOwner();
    void SetSceneRecursive(Scene* s);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = true;  // false while a template is being built
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace pr
