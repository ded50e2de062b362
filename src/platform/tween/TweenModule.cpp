#include "platform/tween/TweenModule.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/base/Debug.h"
#include "platform/object/World.h"

namespace pr {

namespace {
// Same margin as routines and delayed calls: absorbs the rounding of 0.02 s steps.
constexpr double kTimeEpsilon = 1e-6;

// The raw progress at which a finished tween rests: a yoyo with an even loop count ends back
// at its start.
float EndProgress(const TweenState& s) {
    bool backwards = s.loopType == LoopType::Yoyo && s.loops > 0 && (s.loops - 1) % 2 == 1;
    return backwards ? 0.0f : 1.0f;
}

float Eased(const TweenState& s, float raw) {
    if (raw <= 0) return 0;
    if (raw >= 1) return 1;
    return s.ease ? s.ease(raw) : raw;
}
}  // namespace

TweenModule::TweenModule(World* world) : world_(world ? world : World::Current()) {}

TweenModule::~TweenModule() = default;

TweenModule* TweenModule::Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    if (auto* m = w->GetModule<TweenModule>()) return m;
    return w->AddModule(std::make_unique<TweenModule>(w));
}

double TweenModule::Clock(bool unscaled) const {
    World* w = world_ ? world_ : World::Current();
    if (!w) return 0;
    return unscaled ? w->time().unscaledTime : w->time().time;
}

uint32_t TweenModule::NextSeed() {
    seedState_ = seedState_ * 1664525u + 1013904223u;
    return seedState_ | 1u;
}

Tween TweenModule::Add(std::shared_ptr<TweenState> state) {
    state->id = nextId_++;
    state->startClock = Clock(state->unscaled);
    tweens_.push_back(state);
    return Tween(std::move(state));
}

size_t TweenModule::activeCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return !s->done; });
}

void TweenModule::AfterUpdate(float) {
    stepping_ = true;
    // Tweens made by completions during this pass start stepping next frame (their clock
    // already runs from now).
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> s = tweens_[i];  // a completion may grow the list
        if (!s->done) Step(*s);
    }
    stepping_ = false;
    Compact();
}

void TweenModule::Begin(TweenState& s) {
    s.begun = true;
    if (s.begin) s.begin();
}

void TweenModule::Step(TweenState& s) {
    if (s.hasTarget && !s.target) {
        s.done = true;
        return;
    }
    double elapsed = Clock(s.unscaled) - s.startClock - s.delay;
    if (elapsed + kTimeEpsilon < 0) return;
    if (!s.begun) Begin(s);
    if (s.done) return;  // the start value capture may find the target gone
    double loopLen = s.duration;
    if (s.loops >= 0 && elapsed + kTimeEpsilon >= loopLen * std::max(s.loops, 1)) {
        Finish(s);
        return;
    }
    if (loopLen <= 0) {
        if (s.apply) s.apply(1);
        return;
    }
    double loopIndex = std::floor((elapsed + kTimeEpsilon) / loopLen);
    float raw = static_cast<float>(std::max(0.0, elapsed - loopIndex * loopLen) / loopLen);
    if (s.loopType == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1) raw = 1 - raw;
    if (s.apply) s.apply(Eased(s, raw));
}

void TweenModule::Finish(TweenState& s) {
    s.done = true;
    if (s.apply) s.apply(Eased(s, EndProgress(s)));
    if (!s.onComplete) return;
    // The completion may start or kill tweens, or destroy the target; it runs last.
    std::function<void()> done = std::move(s.onComplete);
    s.onComplete = nullptr;
    try {
        done();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("A tween completion failed: ") + e.what());
    }
}

void TweenModule::Complete(TweenState& s) {
    if (s.done) return;
    if (s.hasTarget && !s.target) {
        s.done = true;
        return;
    }
    if (!s.begun) Begin(s);
    if (!s.done) Finish(s);
    if (!stepping_) Compact();
}

int TweenModule::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // Completions may add tweens: walk a snapshot.
    std::vector<std::shared_ptr<TweenState>> snapshot = tweens_;
    for (auto& s : snapshot) {
        if (s->done || !s->hasTarget || s->target.get() != target) continue;
        ++count;
        if (complete) {
            Complete(*s);
        } else {
            s->done = true;
        }
    }
    if (!stepping_) Compact();
    return count;
}

void TweenModule::KillAll() {
    for (auto& s : tweens_) s->done = true;
    if (!stepping_) Compact();
}

void TweenModule::OnDestroying(Object& obj) {
    for (auto& s : tweens_)
        if (s->hasTarget && s->target.get() == &obj) s->done = true;
}

void TweenModule::Compact() {
    std::erase_if(tweens_, [](const auto& s) { return s->done; });
}

}  // namespace pr
