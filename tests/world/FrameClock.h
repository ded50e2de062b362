#pragma once
// The simulated clock of a test world: whole 1/50 s frames. A world derives from
// FrameClock<itself> and says how it steps one frame (StepFrame) and whose time it keeps
// (ClockWorld).
#include <chrono>
#include <cmath>

#include "platform/object/World.h"

namespace pr::test {

template <class Self>
class FrameClock {
  public:
    static constexpr double kFrame = 0.02;

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) self().StepFrame(kFrame);
    }
    // Runs frames until that much game time has passed (rounded to whole frames).
    void Run(std::chrono::duration<double> d) {
        Frame(static_cast<int>(std::llround(d.count() / kFrame)));
    }
    void Run(double seconds) { Run(std::chrono::duration<double>(seconds)); }
    double now() { return self().ClockWorld().time().time; }

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace pr::test
