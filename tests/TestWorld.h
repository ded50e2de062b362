#pragma once
// A headless engine for tests: a world advanced by whole 1/50 s frames.
#include <chrono>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace pr::test {

class TestWorld {
  public:
    static constexpr double kFrame = 0.02;
    World world;

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    // Runs frames until that much game time has passed (rounded to whole frames).
    void Run(std::chrono::duration<double> d) {
        Frame(static_cast<int>(std::llround(d.count() / kFrame)));
    }
    double now() const { return const_cast<World&>(world).time().time; }
};

}  // namespace pr::test
