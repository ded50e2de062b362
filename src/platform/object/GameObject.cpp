/*
 * Builds game objects, moves them between owners and keeps their effective active state in step
 * with their ancestors. An object is held by exactly one list, either its parent's children or its
 * scene's roots, and reparenting moves that ownership. Attaching a component registers behaviours
 * with the current world, and activity changes wake or sleep them there.
 */
#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/object/Behaviour.h"
#include "platform/object/Scene.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr {

// The Transform is pushed directly instead of through Attach, so it is the first component and
// gets no OnAttached call. Without a parent a current world must exist, as the object joins its
// active scene.
GameObject* GameObject::Make(const std::string& name, GameObject* parent, bool rect, bool live) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->name = name;
    go->live_ = live;
    // Kept because go is moved into the owner's list before the return.
    GameObject* raw = go.get();
    std::unique_ptr<Transform> t = rect ? MakeRectTransform() : std::make_unique<Transform>();
    t->gameObject_ = raw;
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(go));
    } else {
        Scene* scene = World::Current()->scenes().activeScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(go));
    }
    return raw;
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent, bool rect) {
    return Make(name, parent, rect, true);
}

GameObject* GameObject::CreateDormant(const std::string& name, GameObject* parent, bool rect) {
    return Make(name, parent, rect, false);
}

// Children go first, while this object's Transform and other components still exist.
GameObject::~GameObject() {
    children_.clear();
    components_.clear();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

// The owner is set before OnAttached so the hook can reach its object. A behaviour is registered
// even on a dormant or inactive object; only the wake is held back. The component must not be
// null.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    c->OnAttached();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        World* w = World::Current();
        w->RegisterBehaviour(b);
        if (live_ && activeInHierarchy_) w->WakeBehaviour(b);
    }
    return c;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    return Attach(type.create());
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Stops where the effective state does not change, because everything below depends only on that
// state. Switching off a child of an inactive parent therefore makes no calls, yet its own flag
// keeps it off when the parent returns.
void GameObject::PropagateActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World* w = World::Current();
    if (live_) {
        // Indexing with a fresh size check keeps the loop valid if a call adds components.
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(components_[i].get());
            if (!b) continue;
            if (now) {
                w->WakeBehaviour(b);
            } else {
                w->SleepBehaviour(b);
            }
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(now);
}

// Hands ownership to the caller; dropping the result destroys this object. parent_ and scene_
// still name the old place afterwards.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values must be read before parent_ changes, since they are derived through the parent
    // chain.
    Vec3 worldPos = transform_->position();
    float worldRot = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    parent_ = newParent;
    if (newParent) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        Scene* s = scene_ ? scene_ : World::Current()->scenes().activeScene();
        SetSceneRecursive(s);
        s->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->transform_->lossyScale() : Vec3::one();
        // A world scale of 4 under a parent scale of 2 gives a local scale of 2. On an axis where
        // the parent's scale is 0, the world value is stored undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                                  div(worldScale.z, ps.z)};
    }
    // Runs last, so behaviours woken or put to sleep by the new parent's state see the final
    // placement.
    PropagateActive(newParent ? newParent->activeInHierarchy_ : true);
}

}  // namespace pr
