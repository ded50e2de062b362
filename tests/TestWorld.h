#pragma once
// A headless engine for tests: a bare world advanced by whole 1/50 s frames.
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "world/FrameClock.h"

namespace pr::test {

class TestWorld : public FrameClock<TestWorld> {
  public:
    World world;

    void StepFrame(double dt) { world.Frame(dt); }
    World& ClockWorld() { return world; }
};

}  // namespace pr::test
