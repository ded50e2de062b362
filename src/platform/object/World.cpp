/*
 * Drives the frame loop and the life cycle of objects: waking, starting, updating, destroying and
 * scene changes. Behaviours sit in one list in creation order, and a removed one leaves a null
 * hole, so callbacks may add or remove behaviours while a loop walks it by index. Destroy only
 * marks and queues; the queue is emptied late in the frame, before a requested scene loads and the
 * holes are closed.
 */
#include "platform/object/World.h"

#include <algorithm>

#include "platform/base/Debug.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/store/PrefStore.h"

namespace pr {

namespace {
World* current = nullptr;
// Forgives rounding: 0.0199999996 in the accumulator still counts as a full step of 0.02.
constexpr double kStepEpsilon = 1e-9;
// Destruction may cause more destruction (OnDestroy destroying others); this bounds the rounds.
constexpr int kMaxDestroyRounds = 64;
}  // namespace

// Worlds nest: the newest becomes current and remembers the one before it.
World::World() : prefs_(std::make_unique<PrefStore>()) {
    previous_ = current;
    current = this;
}

// Makes itself current during teardown, so that OnDestroy code using the free functions reaches
// this world and not another. Objects go before the modules, which still have to hear
// OnDestroying.
World::~World() {
    World* saved = current;
    current = this;
    DestroyAll();
    routines_.Clear();
    invokes_.Clear();
    modules_.clear();
    moduleByType_.clear();
    current = saved == this ? previous_ : saved;
}

World* World::Current() {
    return current;
}

// The order matters: fixed steps precede Update, and destruction follows Render, so an object
// destroyed during Update is still there when modules render. With a realDt of 0.02 and a
// timeScale of 0.5, deltaTime is 0.01 while the unscaled clocks advance by 0.02.
void World::Frame(double realDt) {
    TimeState& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = static_cast<float>(realDt);
    t.deltaTime = static_cast<float>(realDt * t.timeScale);
    t.unscaledTime += realDt;
    t.realtimeSinceStartup += realDt;
    t.time += realDt * t.timeScale;

    input_.Sample();
    for (auto& m : modules_) m->BeginFrame();
    RunFixedSteps();
    RunStartAndUpdate();
    routines_.Step(time_);
    invokes_.Step(time_);
    for (auto& m : modules_) m->AfterUpdate(t.deltaTime);
    for (auto& m : modules_) m->Advance(t.deltaTime);
    RunLateUpdate();
    for (auto& m : modules_) m->Render();
    FlushDestroyed();
    LoadPendingScene();
    // Indices shift here, so this must stay outside the loops over behaviours.
    CompactBehaviours();
    prefs_->SaveIfDirty();
    for (auto& m : modules_) m->EndFrame();
}

// The size is read again on each pass, so behaviours created by a Start are started in the same
// sweep. A disabled one is passed over and gets its Start once it is enabled.
void World::RunPendingStarts() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || b->pendingDestroy() || !b->gameObject()->live()) continue;
        if (!b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->Start();
    }
}

void World::RunFixedSteps() {
    TimeState& t = time_;
    t.fixedAccumulator += t.deltaTime;
    while (t.fixedAccumulator + kStepEpsilon >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        // Repeated before each step, so that behaviours created in the previous step have started
        // before their first FixedUpdate.
        RunPendingStarts();
        t.inFixedStep = true;
        for (size_t i = 0; i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->isActiveAndEnabled()) b->FixedUpdate();
        }
        for (auto& m : modules_) m->FixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
    }
}

void World::RunStartAndUpdate() {
    RunPendingStarts();
    size_t n = behaviours_.size();  // behaviours made during Update start next frame
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->Update();
    }
}

void World::RunLateUpdate() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
    }
}

void World::RegisterBehaviour(Behaviour* b) {
    b->registryIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
}

// Leaves a hole instead of erasing, which would shift later entries under a running loop. The
// identity check keeps a stale index from clearing another behaviour's slot.
void World::UnregisterBehaviour(Behaviour* b) {
    int i = b->registryIndex_;
    if (i >= 0 && i < static_cast<int>(behaviours_.size()) && behaviours_[i] == b)
        behaviours_[i] = nullptr;
    b->registryIndex_ = -1;
}

// Closes the holes in place and keeps creation order: [A, null, B] becomes [A, B], and B's
// registryIndex_ changes from 2 to 1.
void World::CompactBehaviours() {
    size_t out = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[i]->registryIndex_ = static_cast<int>(out);
        behaviours_[out++] = behaviours_[i];
    }
    behaviours_.resize(out);
}

// Both flags are set before their callbacks, so a nested call cannot repeat them. Awake runs even
// when the behaviour is disabled.
void World::WakeBehaviour(Behaviour* b) {
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
    }
    // Tested after Awake, which may itself have disabled or destroyed the behaviour.
    if (b->enabled_ && !b->onEnableCalled_ && b->gameObject()->activeInHierarchy() &&
        !b->pendingDestroy()) {
        b->onEnableCalled_ = true;
        b->OnEnable();
    }
}

// OnDisable is called only to match an earlier OnEnable, but routines are stopped either way.
// Delayed calls are left alone; the destroy paths cancel those.
void World::SleepBehaviour(Behaviour* b) {
    if (b->onEnableCalled_) {
        b->onEnableCalled_ = false;
        b->OnDisable();
    }
    routines_.StopAll(b);
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (auto& ch : go->children_) CollectTree(ch.get(), out);
}

void World::Wake(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // The whole tree goes live before the first Awake, so no Awake sees a half-live tree. Inactive
    // objects become live too, but are not woken here.
    for (GameObject* g : tree) g->live_ = true;
    for (GameObject* g : tree) {
        if (!g->activeInHierarchy_ || g->pendingDestroy()) continue;
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get())) WakeBehaviour(b);
    }
}

// Moves the whole tree under obj's root, since scenes own only roots. Null, an already persistent
// root or one without an owner changes nothing.
void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj->root();
    if (root->scene_ == scenes_.persistent_.get()) return;
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    if (!owned) return;
    root->SetSceneRecursive(scenes_.persistent_.get());
    scenes_.persistent_->roots_.push_back(std::move(owned));
}

void World::Destroy(Object* obj) {
    if (!obj || obj->pendingDestroy_) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogWarning("A transform cannot be destroyed on its own; destroy its object.");
        return;
    }
    obj->pendingDestroy_ = true;
    // Queued as a Ref, so if the object is destroyed earlier by another path the entry reads null
    // and is skipped.
    destroyQueue_.emplace_back(obj);
}

void World::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogWarning("A transform cannot be destroyed on its own; destroy its object.");
        return;
    }
    DestroyNow(obj);
}

void World::FlushDestroyed() {
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        // Swapping the queue out lets OnDestroy queue more objects safely; they form the next
        // round. Whatever is left after the last round waits for the next flush.
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& r : batch)
            if (Object* o = r.get()) DestroyNow(o);
    }
}

void World::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    }
}

// Modules and callbacks run while the component is still whole. Its Refs are then cleared, and
// erasing it from the owner's list frees it.
void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    for (auto& m : modules_) m->OnDestroying(*c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        SleepBehaviour(b);
        invokes_.Cancel(b);
        if (b->awoken_) b->OnDestroy();
    }
    c->control_->ptr = nullptr;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyObjectNow(GameObject* go) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    // Marked first, so a Destroy call on any of these objects from a callback is ignored.
    for (GameObject* g : tree) g->pendingDestroy_ = true;
    // Disable first (as switching off would), then tell everything it is going.
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get())) SleepBehaviour(b);
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            for (auto& m : modules_) m->OnDestroying(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                invokes_.Cancel(b);
                if (b->awoken_) b->OnDestroy();
            }
        }
        for (auto& m : modules_) m->OnDestroying(*g);
    }
    // Refs to the whole tree read null before any part of it is freed.
    for (GameObject* g : tree) {
        g->control_->ptr = nullptr;
        for (auto& c : g->components_) c->control_->ptr = nullptr;
    }
    std::unique_ptr<GameObject> owned = go->DetachFromOwner();
    owned.reset();
}

void World::LoadPendingScene() {
    if (!scenes_.pending_) return;
    std::string name = *scenes_.pending_;
    // Cleared before the work begins, so a scene requested by a callback during the load is kept
    // for later.
    scenes_.pending_.reset();
    if (!scenes_.Exists(name)) {
        Debug::LogError("Scene \"" + name + "\" does not exist; the current scene stays.");
        return;
    }
    std::unique_ptr<Scene> old = std::move(scenes_.active_);
    // The new scene is in place before the old objects' callbacks run, so there is an active scene
    // throughout. It also stays active if the builder fails.
    scenes_.active_ = std::make_unique<Scene>(name);
    // The old scene's objects go first, so the new scene's Awake finds only survivors.
    std::vector<GameObject*> roots;
    // Copied because destroying a root detaches it from roots_.
    for (auto& r : old->roots_) roots.push_back(r.get());
    for (GameObject* r : roots) DestroyObjectNow(r);
    FlushDestroyed();
    old.reset();
    if (!scenes_.builder_ || !scenes_.builder_(name, *scenes_.active_))
        Debug::LogError("Scene \"" + name + "\" could not be loaded.");
    FlushDestroyed();
}

void World::LoadSceneNow(const std::string& name) {
    scenes_.pending_ = name;
    LoadPendingScene();
}

// Preferences are saved last, so changes made in the callbacks are included. Resuming does not
// save.
void World::ApplicationPause(bool paused) {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled() && b->gameObject()->live()) b->OnApplicationPause(paused);
    }
    for (auto& m : modules_) m->OnApplicationPause(paused);
    if (paused) prefs_->SaveDurable();
}

void World::ApplicationQuit() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled() && b->gameObject()->live()) b->OnApplicationQuit();
    }
    for (auto& m : modules_) m->OnApplicationQuit();
    prefs_->SaveDurable();
}

void World::DestroyAll() {
    for (Scene* s : scenes_.loaded()) {
        std::vector<GameObject*> roots;
        for (auto& r : s->roots_) roots.push_back(r.get());
        for (GameObject* r : roots) DestroyObjectNow(r);
    }
    FlushDestroyed();
    CompactBehaviours();
}

void Destroy(Object* obj) {
    if (World* w = World::Current()) w->Destroy(obj);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (World* w = World::Current()) w->DontDestroyOnLoad(obj);
}

}  // namespace pr
