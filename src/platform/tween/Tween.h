#pragma once
// The tween library: short animations of transforms, colours and numbers on the world's
// clock. A factory starts a tween at once and returns a handle for its settings:
//
//   Tween::Scale(panel, 1.1f, 0.25f).OnComplete([=] { Tween::Scale(panel, 1.0f, 0.1f); });
//
// Defaults: out-quad ease (linear for shakes), no delay, one loop, game time. A tween of a
// target ends silently, without its completion, once the target is destroyed.
#include <functional>
#include <memory>

#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenState.h"

namespace pr {

class Object;
class Transform;

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Settings; each does nothing on an empty or finished handle.
    Tween& SetEase(EaseFunction ease);
    // Runs once, in the step in which the tween reaches its end (not when killed or when its
    // target is destroyed).
    Tween& OnComplete(std::function<void()> action);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
    // True: real time, unaffected by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // Ties a tween made from setters to an object's life.
    Tween& SetTarget(Object* target);
    // Ends the tween; with complete, first jumps to the end and runs the completion.
    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t id() const { return state_ ? state_->id : 0; }

    static Tween Move(Transform* t, Vec3 to, float duration);  // world position
    static Tween MoveLocal(Transform* t, Vec3 to, float duration);
    static Tween Scale(Transform* t, Vec3 to, float duration);  // local scale
    static Tween Scale(Transform* t, float to, float duration);
    static Tween Rotate(Transform* t, float degrees, float duration);  // world rotation
    // Shakes add a random offset that returns to zero at the end; rotation uses strength.z.
    static Tween ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float degrees = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // A colour through a getter and a setter; `target` (may be null) bounds its life.
    static Tween Color(Object* target, std::function<pr::Color()> get,
                       std::function<void(pr::Color)> set, pr::Color to, float duration);
    // Any component with a `color` member (sprite renderers, UI graphics).
    template <class T>
    requires requires(T& c) { c.color = pr::Color{}; }
    static Tween Color(T* c, pr::Color to, float duration) {
        Ref<T> ref(c);
        return Color(
            c, [ref] { return ref ? ref->color : pr::Color{}; },
            [ref](pr::Color v) {
                if (ref) ref->color = v;
            },
            to, duration);
    }
    // Only the alpha of a component's `color`.
    template <class T>
    requires requires(T& c) { c.color.a = 1.0f; }
    static Tween Fade(T* c, float alpha, float duration) {
        Ref<T> ref(c);
        pr::Color to = c ? c->color : pr::Color{};
        to.a = alpha;
        return Color(
            c, [ref] { return ref ? ref->color : pr::Color{}; },
            [ref](pr::Color v) {
                if (ref) ref->color.a = v.a;
            },
            to, duration);
    }

    // A fill amount (or any number) from `from` to `to`.
    static Tween Fill(std::function<void(float)> set, float from, float to, float duration);
    // Any component with a `fillAmount` member, from its current value.
    template <class T>
    requires requires(T& c) { c.fillAmount = 1.0f; }
    static Tween Fill(T* c, float to, float duration) {
        Ref<T> ref(c);
        return Fill(
                   [ref](float v) {
                       if (ref) ref->fillAmount = v;
                   },
                   c ? c->fillAmount : 0.0f, to, duration)
            .SetTarget(c);
    }
    static Tween Float(float from, float to, float duration, std::function<void(float)> set);

    // Ends every tween of a target; returns how many.
    static int KillAll(const Object* target, bool complete = false);

  private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace pr
