#pragma once
#include <cstdint>

namespace pr {

// The current world's clocks, in the engine's style (Time::deltaTime()).
namespace Time {
float deltaTime();  // inside FixedUpdate: the fixed step
float unscaledDeltaTime();
float time();
float unscaledTime();
float realtimeSinceStartup();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);
int targetFrameRate();
void SetTargetFrameRate(int fps);
uint64_t frameCount();
}  // namespace Time

}  // namespace pr
