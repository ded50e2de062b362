#pragma once
// A burst emitter of simple particles. Each emission cycle of `duration` seconds starts with a
// burst of `burstCount` and adds `rateOverTime` a second; `loop` repeats the cycle. Particles
// fly from the emitter within a cone around `direction`, fall with `gravity`, and go from
// start to end size and colour over their life. The simulation uses its own seeded generator
// (`seed`, or one made from the object's name), so a run repeats exactly.
//
// The renderer draws `particles()` with `texture` and `material` (both asset paths, and the
// material may change at run time); positions are in the system's local space unless
// `worldSpace` (WorldPosition() maps either).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

class ParticleSystem : public Behaviour {
  public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
        float rotation = 0;  // degrees
        float angularVelocity = 0;
    };

    bool playOnAwake = true;  // also each time it is switched on
    bool loop = false;
    float duration = 1;
    int burstCount = 30;
    float rateOverTime = 0;
    int maxParticles = 1000;
    float startLifetime = 1;
    float lifetimeVariance = 0;  // ± this fraction, at random
    float startSpeed = 5;
    float speedVariance = 0;  // ± this fraction, at random
    Vec2 direction{0, 1};
    float spreadAngle = 360;  // full width of the cone, degrees
    float shapeRadius = 0;    // emit from a disc of this radius
    Vec2 gravity{0, 0};       // units per second squared
    float startSize = 0.3f;
    float endSize = 0.3f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startRotation = 0;  // ± degrees, at random
    float angularSpeed = 0;   // ± degrees per second, at random
    bool worldSpace = false;
    int seed = 0;  // 0: from the object's name
    std::string texture;
    std::string material;
    int sortingOrder = 0;

    // Starts a cycle with its burst; does nothing while already emitting.
    void Play();
    // Stops emitting; the particles already out live their lives.
    void Stop();
    void Clear();
    // Adds particles now (up to maxParticles).
    void Emit(int count);
    // From Play until Stop, or until a single cycle has ended and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vec2 WorldPosition(const Particle& p) const;

    // One step of dt seconds: particles age and move, then new ones are emitted.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("loop", &ParticleSystem::loop)
            .Field("duration", &ParticleSystem::duration)
            .Field("burstCount", &ParticleSystem::burstCount)
            .Field("rateOverTime", &ParticleSystem::rateOverTime)
            .Field("maxParticles", &ParticleSystem::maxParticles)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("lifetimeVariance", &ParticleSystem::lifetimeVariance)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("speedVariance", &ParticleSystem::speedVariance)
            .Field("direction", &ParticleSystem::direction)
            .Field("spreadAngle", &ParticleSystem::spreadAngle)
            .Field("shapeRadius", &ParticleSystem::shapeRadius)
            .Field("gravity", &ParticleSystem::gravity)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("endSize", &ParticleSystem::endSize)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("endColor", &ParticleSystem::endColor)
            .Field("startRotation", &ParticleSystem::startRotation)
            .Field("angularSpeed", &ParticleSystem::angularSpeed)
            .Field("worldSpace", &ParticleSystem::worldSpace)
            .Field("seed", &ParticleSystem::seed)
            .Field("texture", &ParticleSystem::texture)
            .Field("material", &ParticleSystem::material)
            .Field("sortingOrder", &ParticleSystem::sortingOrder)
            .Operation("Play", &ParticleSystem::Play)
            .Operation("Stop", &ParticleSystem::Stop)
            .Operation("Clear", &ParticleSystem::Clear);
    }

  private:
    float Random01();   // [0, 1)
    float RandomSym();  // [-1, 1)
    void Restart();
    void Age(float dt);

    std::vector<Particle> particles_;
    uint32_t rng_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;  // the cycle's burst goes out at the next step
    float cycleTime_ = 0;
    float rateDebt_ = 0;  // fractional particles owed by the rate
};

}  // namespace pr
