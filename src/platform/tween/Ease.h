#pragma once
// Easing curves: each maps linear progress 0..1 to eased progress, with f(0) = 0 and
// f(1) = 1. Back and elastic curves leave 0..1 on the way.

namespace pr {

using EaseFunction = float (*)(float);

namespace Ease {
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);  // the default of every tween
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
}  // namespace Ease

}  // namespace pr
