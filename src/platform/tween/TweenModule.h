#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/Module.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenState.h"

namespace pr {

class World;

// Runs the tweens of one world after routines and delayed calls, in the order they were made.
// A tween completes in the frame whose clock reaches start + delay + duration × loops.
class TweenModule : public Module {
  public:
    explicit TweenModule(World* world = nullptr);  // null: the current world
    ~TweenModule() override;

    // The current world's module; a world without one gets one here, so game code never
    // loses its tweens. Null only when there is no world at all.
    static TweenModule* Current();

    Tween Add(std::shared_ptr<TweenState> state);
    // Ends the tweens of a target (with complete: at their end value, completions run).
    int Kill(const Object* target, bool complete);
    void KillAll();
    // Jumps a tween to its end and runs its completion (Tween::Kill(true)).
    void Complete(TweenState& s);
    size_t activeCount() const;
    // Seeds for shakes, from one fixed sequence so runs repeat.
    uint32_t NextSeed();
    double Clock(bool unscaled) const;

    void AfterUpdate(float dt) override;
    void OnDestroying(Object& obj) override;

  private:
    void Step(TweenState& s);
    void Begin(TweenState& s);
    void Finish(TweenState& s);
    void Compact();

    World* world_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    uint64_t nextId_ = 1;
    uint32_t seedState_ = 0x2545F491u;
    bool stepping_ = false;
};

}  // namespace pr
