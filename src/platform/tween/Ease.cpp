/*
 * Stateless easing formulas, interchangeable through EaseFunction. The InOut curves other than
 * InOutSine switch formula at t = 0.5, where both halves meet at 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace pr::Ease {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;             // the usual overshoot of back curves
constexpr float kBackInOut = kBack * 1.525f;  // scaled so each half overshoots alike
// The sine's argument is t * 10, so one swing takes 3/10 = 0.3 of the progress.
constexpr float kElasticPeriod = 2 * kPi / 3;
}  // namespace

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
    // For example 0.25 gives 0.125 and 0.75 gives 0.875, mirrored about the centre.
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - std::pow(1 - t, 3.0f);
}
float InOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}
float InQuart(float t) {
    return t * t * t * t;
}
float OutQuart(float t) {
    return 1 - std::pow(1 - t, 4.0f);
}
float InOutQuart(float t) {
    return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
}
float InExpo(float t) {
    // The power is still 2^-10, about 0.001, at t = 0, so the start is returned exactly.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float InOutExpo(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}
float InBack(float t) {
    // Dips below zero first: t = 0.5 gives about -0.088.
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
    float u = 2 * t - 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}
float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The first overshoot is the largest: t = 0.15 gives about 1.354.
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
}
// Four parabolas that touch 1 where they join. Each shift of t centres the next one on its lowest
// point: the second bottoms at 0.75 when t = 1.5 / 2.75, and the later ones at 0.9375 and
// 0.984375, so the bounces get smaller.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    // Each half is squeezed to half height: t = 0.75 gives (1 + OutBounce(0.5)) / 2, about 0.883.
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

}  // namespace pr::Ease
