/*
 * Runs a burst-and-rate particle simulation. Play, Stop and Restart only set flags and counters;
 * Simulate acts on them, first ageing and removing old particles and then emitting new ones, so a
 * particle made in a step first moves in the following one. Seed, emission and motion all hang on
 * one generator state, which makes the order of random draws part of the result.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistry.h"
#include "platform/tween/AnimationModule.h"

namespace pr {

namespace {
// Same margin as the rest of the frame's clocks.
constexpr float kTimeEpsilon = 1e-6f;

// A hash of 0 becomes 1, because the xorshift in Random01 can never leave 0 and because Play and
// Emit take 0 to mean "not seeded yet".
uint32_t SeedFromName(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h ? h : 1u;
}
}  // namespace

// A xorshift step on a non-zero state. The top 24 bits fit a float exactly, so the quotient cannot
// round up to 1.
float ParticleSystem::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::RandomSym() {
    return Random01() * 2 - 1;
}

void ParticleSystem::Awake() {
    rng_ = seed != 0 ? static_cast<uint32_t>(seed) : SeedFromName(name());
}

void ParticleSystem::OnEnable() {
    if (auto* m = AnimationModule::Current()) m->Add(this);
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    if (auto* m = AnimationModule::Current(false)) m->Remove(this);
    // A hidden effect does not come back half-played.
    Stop();
    Clear();
}

void ParticleSystem::OnDestroy() {
    if (auto* m = AnimationModule::Current(false)) m->Remove(this);
}

void ParticleSystem::Restart() {
    // Play returns early while emitting, so the flag must drop first for a new cycle to begin. The
    // generator is not reseeded, so a replay continues its sequence.
    emitting_ = false;
    Clear();
    Play();
}

void ParticleSystem::Play() {
    if (rng_ == 0) Awake();
    playing_ = true;
    if (emitting_) return;
    emitting_ = true;
    burstDue_ = true;
    cycleTime_ = 0;
    rateDebt_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
    burstDue_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform()->TransformPoint(p.position);
}

void ParticleSystem::Emit(int count) {
    if (rng_ == 0) Awake();
    // The room left is negative when maxParticles was lowered below the live count; nothing is
    // emitted then, and nothing removed.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    Vec2 origin = worldSpace ? transform()->position().xy() : Vec2{};
    float turn = worldSpace ? transform()->rotation() : 0.0f;
    float base = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg + turn;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The square root spreads points evenly over the disc: a quarter of the draws fall below
        // 0.25 and land within half the radius, which is a quarter of the area.
        float r = shapeRadius * std::sqrt(Random01());
        float a = Random01() * 2 * Mathf::PI;
        p.position = origin + Vec2{std::cos(a) * r, std::sin(a) * r};
        // Half the spread goes to each side: a base of 90 and a spread of 90 give 45 to 135
        // degrees.
        float angle = (base + RandomSym() * spreadAngle / 2) * Mathf::Deg2Rad;
        float speed = startSpeed * (1 + RandomSym() * speedVariance);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        // The floor keeps Age from dividing by zero.
        p.lifetime = std::max(0.001f, startLifetime * (1 + RandomSym() * lifetimeVariance));
        p.size = startSize;
        p.color = startColor;
        p.rotation = RandomSym() * startRotation;
        p.angularVelocity = RandomSym() * angularSpeed;
        particles_.push_back(p);
    }
}

void ParticleSystem::Age(float dt) {
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age + kTimeEpsilon >= p.lifetime) return true;
        // Velocity changes before position, so gravity already counts in the same step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        float t = p.age / p.lifetime;
        p.size = Mathf::Lerp(startSize, endSize, t);
        p.color = Color::Lerp(startColor, endColor, t);
        return false;
    });
}

void ParticleSystem::Simulate(float dt) {
    dt = std::max(dt, 0.0f);
    Age(dt);
    if (emitting_) {
        if (burstDue_) {
            // The cycle starts in this step: its burst leaves at age 0.
            burstDue_ = false;
            Emit(burstCount);
        } else {
            cycleTime_ += dt;
            // At 10 a second and steps of 0.25 the debt is 2.5: two leave and 0.5 stays, so the
            // next step reaches 3 and emits three.
            rateDebt_ += rateOverTime * dt;
            int n = static_cast<int>(rateDebt_);
            rateDebt_ -= static_cast<float>(n);
            Emit(n);
            if (cycleTime_ + kTimeEpsilon >= duration) {
                if (loop) {
                    // The overshoot carries into the next cycle: 1.1 of a 1 second cycle leaves
                    // 0.1. A long step still ends at most one cycle.
                    cycleTime_ = std::max(0.0f, cycleTime_ - duration);
                    Emit(burstCount);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

static const bool registered = RegisterType<ParticleSystem, Behaviour>("ParticleSystem");

}  // namespace pr
