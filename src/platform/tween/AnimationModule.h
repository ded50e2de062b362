#pragma once
#include <cstddef>
#include <vector>

#include "platform/object/Module.h"

namespace pr {

class Animator;
class ParticleSystem;
class World;

// Advances animators, then particle systems, once a frame after tweens, on game time. They
// join while active and enabled, and each frame goes in the order they joined.
class AnimationModule : public Module {
  public:
    // The current world's module, added on first use (when create); null without a world.
    static AnimationModule* Current(bool create = true);

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    size_t animatorCount() const;
    size_t particleSystemCount() const;

    void Advance(float dt) override;
    void OnDestroying(Object& obj) override;

  private:
    template <class T>
    static void Compact(std::vector<T*>& list);

    std::vector<Animator*> animators_;  // nullptr where one left during a frame
    std::vector<ParticleSystem*> particles_;
    bool advancing_ = false;
};

}  // namespace pr
