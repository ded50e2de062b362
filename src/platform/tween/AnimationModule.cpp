/*
 * Steps the current world's animators and then its particle systems. The lists hold raw pointers,
 * and an entry that leaves is set to nullptr instead of erased, so the index loops in Advance keep
 * their places. Compact drops those gaps once a pass is over.
 */
#include "platform/tween/AnimationModule.h"

#include <algorithm>
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace pr {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    // Null is ignored, and so is a duplicate, which would be advanced twice a frame.
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Clear(std::vector<T*>& list, const Object* item) {
    for (auto& p : list)
        if (p == item) p = nullptr;
}
template <class T>
bool Runs(const T* item) {
    return item && !item->pendingDestroy() && item->isActiveAndEnabled() &&
           item->gameObject()->live();
}
}  // namespace

AnimationModule* AnimationModule::Current(bool create) {
    World* w = World::Current();
    if (!w) return nullptr;
    if (auto* m = w->GetModule<AnimationModule>()) return m;
    if (!create) return nullptr;
    return w->AddModule(std::make_unique<AnimationModule>());
}

void AnimationModule::Add(Animator* a) {
    AddOnce(animators_, a);
}
void AnimationModule::Remove(Animator* a) {
    Clear(animators_, a);
    // Erasing during a pass would shift later entries under the loop index and skip one.
    if (!advancing_) Compact(animators_);
}
void AnimationModule::Add(ParticleSystem* p) {
    AddOnce(particles_, p);
}
void AnimationModule::Remove(ParticleSystem* p) {
    Clear(particles_, p);
    if (!advancing_) Compact(particles_);
}

size_t AnimationModule::animatorCount() const {
    return std::count_if(animators_.begin(), animators_.end(), [](auto* a) { return a; });
}
size_t AnimationModule::particleSystemCount() const {
    return std::count_if(particles_.begin(), particles_.end(), [](auto* p) { return p; });
}

template <class T>
void AnimationModule::Compact(std::vector<T*>& list) {
    std::erase(list, nullptr);
}

void AnimationModule::Advance(float dt) {
    advancing_ = true;
    // Those that join during the pass (an event enabling another animator) start next frame.
    for (size_t i = 0, n = animators_.size(); i < n; ++i)
        if (Runs(animators_[i])) animators_[i]->Advance(dt);
    // This count is read after the animators ran, so a particle system added by one of them is
    // simulated in the same pass.
    for (size_t i = 0, n = particles_.size(); i < n; ++i)
        if (Runs(particles_[i])) particles_[i]->Simulate(dt);
    advancing_ = false;
    Compact(animators_);
    Compact(particles_);
}

// Only blanks the slots, so it can run in the middle of a pass; the next Compact removes them.
void AnimationModule::OnDestroying(Object& obj) {
    Clear(animators_, &obj);
    Clear(particles_, &obj);
}

}  // namespace pr
