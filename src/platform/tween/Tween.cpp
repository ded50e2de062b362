/*
 * Builds tweens as a TweenState with two closures and hands them to the current world's
 * TweenModule, which steps them. The begin closure captures the start value and apply writes the
 * value for an eased progress; both share that start value through a shared_ptr. A handle shares
 * the state with the module, so its setters affect a running tween until done is set.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Debug.h"
#include "platform/object/Transform.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenModule.h"

namespace pr {

namespace {

// The end value exactly at progress 1, whatever the rounding of a + (b - a).
template <class V>
V LerpTo(V a, V b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
pr::Color LerpColor(pr::Color a, pr::Color b, float t) {
    return t == 1.0f ? b : pr::Color::Lerp(a, b, t);
}

// hasTarget is kept apart from target so that the module can tell a destroyed target from a tween
// that never had one. A negative duration becomes 0.
std::shared_ptr<TweenState> NewState(Object* target, float duration) {
    auto s = std::make_shared<TweenState>();
    s->hasTarget = target != nullptr;
    s->target = target;
    s->duration = duration > 0 ? duration : 0;
    return s;
}

// Without a world the caller gets an empty handle, on which chained settings do nothing.
Tween Start(std::shared_ptr<TweenState> s) {
    TweenModule* m = TweenModule::Current();
    if (!m) {
        Debug::LogError("A tween was started with no running world; it does nothing.");
        return Tween();
    }
    return m->Add(std::move(s));
}

// A tween of a transform value from wherever it is when the tween begins to `to`.
template <class V>
Tween TransformTween(Transform* t, V to, float duration, V (*get)(const Transform&),
                     void (*set)(Transform&, V)) {
    if (!t) return Tween();
    auto s = NewState(t, duration);
    Ref<Transform> ref(t);
    auto from = std::make_shared<V>();
    // Reads the start value when the tween begins, after any delay, so changes made in the
    // meantime are respected. It runs once, and later loops reuse the same value.
    s->begin = [ref, from, get] {
        if (ref) *from = get(*ref);
    };
    s->apply = [ref, from, to, set](float e) {
        if (ref) set(*ref, LerpTo(*from, to, e));
    };
    return Start(std::move(s));
}

// A shake: the value at the start plus the path's offset; the end is the start value.
Tween ShakeTween(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                 bool fadeOut, Vec3 (*get)(const Transform&), void (*set)(Transform&, Vec3)) {
    if (!t) return Tween();
    TweenModule* m = TweenModule::Current();
    // Start finds no module either, so it logs the error and returns before touching the null
    // state.
    if (!m) return Start(nullptr);
    auto s = NewState(t, duration);
    // Progress runs evenly along the path; an ease would bunch the kicks together.
    s->ease = Ease::Linear;
    // The path is made once, so further loops repeat the same kicks.
    auto path = std::make_shared<ShakePath>(
        ShakePath::Make(duration, strength, vibrato, randomness, fadeOut, m->NextSeed()));
    Ref<Transform> ref(t);
    auto base = std::make_shared<Vec3>();
    s->begin = [ref, base, get] {
        if (ref) *base = get(*ref);
    };
    s->apply = [ref, base, path, set](float e) {
        // The offset is added to the captured base, not to the current value, so it never
        // accumulates; other writes to the value during the shake are overwritten. At the end the
        // base itself is written.
        if (ref) set(*ref, e >= 1.0f ? *base : *base + path->Sample(e));
    };
    return m->Add(std::move(s));
}

Vec3 GetPosition(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, Vec3 v) {
    t.SetPosition(v);
}
Vec3 GetLocalPosition(const Transform& t) {
    return t.localPosition;
}
void SetLocalPosition(Transform& t, Vec3 v) {
    t.localPosition = v;
}
Vec3 GetScale(const Transform& t) {
    return t.localScale;
}
void SetScale(Transform& t, Vec3 v) {
    t.localScale = v;
}
float GetRotation(const Transform& t) {
    return t.rotation();
}
void SetRotation(Transform& t, float v) {
    t.SetRotation(v);
}
// Wraps the single angle in z so that ShakeTween, which works on vectors, can drive it.
Vec3 GetLocalRotation(const Transform& t) {
    return Vec3{0, 0, t.localRotation};
}
void SetLocalRotation(Transform& t, Vec3 v) {
    t.localRotation = v.z;
}

}  // namespace

Tween& Tween::SetEase(EaseFunction ease) {
    // A null ease means linear.
    if (state_ && !state_->done) state_->ease = ease ? ease : Ease::Linear;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    // Replaces an earlier action; only one is kept.
    if (state_ && !state_->done) state_->onComplete = std::move(action);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has begun, because the delay is subtracted from the elapsed time and
    // a change would make the progress jump.
    if (state_ && !state_->done && !state_->begun) state_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!state_ || state_->done) return *this;
    // Every negative count becomes -1, endless, and 0 counts as one loop.
    state_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    state_->loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (!state_ || state_->done || state_->unscaled == unscaledTime) return *this;
    // Keep the time already run, measured on the new clock.
    if (TweenModule* m = TweenModule::Current()) {
        // If the tween started at 8 and its clock shows 10, it ran for 2; with the new clock at 25
        // the start becomes 23. This must happen before the flag changes, as it selects the old
        // clock.
        double ran = m->Clock(state_->unscaled) - state_->startClock;
        state_->startClock = m->Clock(unscaledTime) - ran;
    }
    state_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (!state_ || state_->done) return *this;
    // Null unties the tween from its object, so it is no longer ended by that object's
    // destruction.
    state_->hasTarget = target != nullptr;
    state_->target = target;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state_ || state_->done) return;
    if (!complete) {
        // The value stays where the last step left it, and the module drops the state when it next
        // compacts its list.
        state_->done = true;
        return;
    }
    // Complete begins the tween first if it is still waiting, so the start value is captured
    // before the end is applied.
    if (TweenModule* m = TweenModule::Current()) m->Complete(*state_);
}

bool Tween::IsActive() const {
    return state_ && !state_->done;
}

Tween Tween::Move(Transform* t, Vec3 to, float duration) {
    return TransformTween<Vec3>(t, to, duration, GetPosition, SetPosition);
}

Tween Tween::MoveLocal(Transform* t, Vec3 to, float duration) {
    return TransformTween<Vec3>(t, to, duration, GetLocalPosition, SetLocalPosition);
}

Tween Tween::Scale(Transform* t, Vec3 to, float duration) {
    return TransformTween<Vec3>(t, to, duration, GetScale, SetScale);
}

Tween Tween::Scale(Transform* t, float to, float duration) {
    return Scale(t, Vec3{to, to, to}, duration);
}

Tween Tween::Rotate(Transform* t, float degrees, float duration) {
    return TransformTween<float>(t, degrees, duration, GetRotation, SetRotation);
}

Tween Tween::ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakeTween(t, duration, strength, vibrato, randomness, fadeOut, GetLocalPosition,
                      SetLocalPosition);
}

Tween Tween::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    // The z strength is 0, so a shake by a single number leaves the z scale alone.
    return ShakeScale(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween Tween::ShakeScale(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    return ShakeTween(t, duration, strength, vibrato, randomness, fadeOut, GetScale, SetScale);
}

Tween Tween::ShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    // Only z is passed on, since x and y have no effect on the angle.
    return ShakeTween(t, duration, Vec3{0, 0, strength.z}, vibrato, randomness, fadeOut,
                      GetLocalRotation, SetLocalRotation);
}

Tween Tween::ShakeRotation(Transform* t, float duration, float degrees, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vec3{0, 0, degrees}, vibrato, randomness, fadeOut);
}

Tween Tween::Color(Object* target, std::function<pr::Color()> get,
                   std::function<void(pr::Color)> set, pr::Color to, float duration) {
    if (!get || !set) return Tween();
    auto s = NewState(target, duration);
    auto from = std::make_shared<pr::Color>();
    // The getter needs no target check here: the module ends a tween whose target is gone before
    // it calls begin or apply.
    s->begin = [get, from] { *from = get(); };
    s->apply = [set, from, to](float e) { set(LerpColor(*from, to, e)); };
    return Start(std::move(s));
}

Tween Tween::Fill(std::function<void(float)> set, float from, float to, float duration) {
    return Float(from, to, duration, std::move(set));
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> set) {
    if (!set) return Tween();
    // The start value is given, so there is nothing to capture and no begin closure. No target is
    // set either; a caller can add one with SetTarget, as the component form of Fill does.
    auto s = NewState(nullptr, duration);
    s->apply = [set, from, to](float e) { set(LerpTo(from, to, e)); };
    return Start(std::move(s));
}

int Tween::KillAll(const Object* target, bool complete) {
    TweenModule* m = TweenModule::Current();
    // Gives 0 without a world. Tweens already done are not counted.
    return m ? m->Kill(target, complete) : 0;
}

}  // namespace pr
