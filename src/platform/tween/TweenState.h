#pragma once
#include <cstdint>
#include <functional>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace pr {

// One tween as the module runs it. A factory fills in what it animates (begin, apply); the
// handle sets the rest. Progress is measured on the world's clock from `startClock`, so a
// tween made during a frame starts at that frame's time.
struct TweenState {
    uint64_t id = 0;
    Ref<Object> target;  // the tween ends silently once this is gone (when hasTarget)
    bool hasTarget = false;
    double startClock = 0;
    float duration = 0;
    float delay = 0;
    int loops = 1;  // < 0: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    EaseFunction ease = Ease::OutQuad;
    std::function<void()> begin;       // when the delay is over: capture the start value
    std::function<void(float)> apply;  // eased progress (0 = start value, 1 = end value)
    std::function<void()> onComplete;
    bool begun = false;
    bool done = false;  // completed or killed: dropped by the module
};

}  // namespace pr
