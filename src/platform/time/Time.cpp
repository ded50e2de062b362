/*
 * Free functions over the TimeState of the current world, which is looked up again on each call,
 * so one must be current. During a fixed step, deltaTime() and time() answer from the fixed clock.
 */
#include "platform/time/Time.h"

#include <algorithm>

#include "platform/object/World.h"

namespace pr::Time {

namespace {
TimeState& T() {
    return World::Current()->time();
}
}  // namespace

float deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float time() {
    return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
float unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
float fixedDeltaTime() {
    return T().fixedDeltaTime;
}
float timeScale() {
    return T().timeScale;
}
void SetTimeScale(float scale) {
    // Negative scales become 0, so game time can stop but not run backwards.
    T().timeScale = std::max(0.0f, scale);
}
int targetFrameRate() {
    return T().targetFrameRate;
}
void SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}
uint64_t frameCount() {
    return T().frameCount;
}

}  // namespace pr::Time
