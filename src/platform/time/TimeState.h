#pragma once
#include <cstdint>

namespace pr {

// The clocks of one world. Game time advances by deltaTime = unscaled dt × timeScale; real
// time always advances. All in seconds.
struct TimeState {
    double time = 0;  // game time at the start of this frame's updates
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 50;
    uint64_t frameCount = 0;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
};

}  // namespace pr
