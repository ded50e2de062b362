/*
 * Steps a world in 0.02 s frames and checks how a particle system emits, ages, moves and removes
 * its particles. A helper builds a system with a burst of 25 and a lifetime of 0.5 s and wakes it;
 * tests then adjust fields and start it where needed. The burst appears in the first frame at age
 * 0, so an age of n frames is seen after n + 1 of them, which the frame counts rely on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/AnimationModule.h"

namespace pr::test {
namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystemTest() { world.AddModule(std::make_unique<AnimationModule>()); }
    ParticleSystem* Make(const char* name, bool playOnAwake = false) {
        GameObject* go = GameObject::CreateDormant(name);
        auto* ps = go->AddComponent<ParticleSystem>();
        // Set before Wake because waking decides whether the system starts by itself.
        ps->playOnAwake = playOnAwake;
        ps->burstCount = 25;
        ps->startLifetime = 0.5f;
        world.Wake(go);
        return ps;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame(0.02);
    }
    World world;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenThePlayEnds) {
    ParticleSystem* ps = Make("fxWin");
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    Run(1);
    EXPECT_EQ(ps->particleCount(), 25u);
    EXPECT_TRUE(ps->isPlaying());
    Run(24);  // 0.48 s old
    EXPECT_EQ(ps->particleCount(), 25u);
    Run(1);  // 0.5 s
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_TRUE(ps->isPlaying());  // its 1 s cycle is not over
    // 26 frames so far put the cycle at 0.5 s; 25 more bring it to its end at 1 s, well after the
    // last particle died.
    Run(25);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayWhileEmittingDoesNotBurstAgain) {
    ParticleSystem* ps = Make("fx_emoji", true);
    Run(1);
    // Already playing, so this adds nothing; a second burst would make 50.
    ps->Play();
    Run(1);
    EXPECT_EQ(ps->particleCount(), 25u);
}

TEST_F(ParticleSystemTest, MotionFollowsSpeedDirectionGravityAndLife) {
    ParticleSystem* ps = Make("Jet");
    ps->burstCount = 1;
    ps->startLifetime = 1;
    ps->direction = {1, 0};
    ps->spreadAngle = 0;
    ps->startSpeed = 5;
    ps->gravity = {0, -10};
    ps->startSize = 1;
    ps->endSize = 0;
    ps->startColor = Color{1, 1, 1, 1};
    ps->endColor = Color{1, 1, 1, 0};
    ps->Play();
    Run(1);
    ASSERT_EQ(ps->particleCount(), 1u);
    EXPECT_EQ(ps->particles()[0].position, (Vec2{0, 0}));
    // Over 0.5 s, x = 5 x 0.5 = 2.5, and size and alpha are halfway to 0. The fall is about 10 x
    // 0.25 / 2 = 1.25, checked loosely because stepwise motion need not match the formula.
    Run(25);  // 0.5 s
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 2.5f, 1e-3);
    EXPECT_LT(p.position.y, -1.0f);
    EXPECT_NEAR(p.size, 0.5f, 1e-3);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsTheSameParticles) {
    ParticleSystem* a = Make("A");
    ParticleSystem* b = Make("B");
    ParticleSystem* c = Make("C");
    a->seed = b->seed = 7;
    // Make has already woken the systems, so Awake is called again to take up the new seed; c
    // keeps its own, and its first particle differs.
    a->Awake();
    b->Awake();
    for (auto* ps : {a, b, c}) ps->Play();
    Run(5);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (size_t i = 0; i < a->particleCount(); ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    EXPECT_NE(a->particles()[0].position, c->particles()[0].position);
}

TEST_F(ParticleSystemTest, LoopRepeatsBurstsAndRateUntilStopped) {
    ParticleSystem* ps = Make("Sparkle");
    ps->loop = true;
    ps->duration = 0.2f;
    ps->burstCount = 5;
    ps->rateOverTime = 50;  // one a frame
    ps->startLifetime = 10;
    ps->Play();
    Run(1);
    EXPECT_EQ(ps->particleCount(), 5u);
    // The 10 s lifetime keeps every particle alive: 5 + 5 + 10 = 20. That tells Stop, which ends
    // emission and leaves them, from Clear, which removes them.
    Run(10);  // 0.2 s: a second burst, and ten from the rate
    EXPECT_EQ(ps->particleCount(), 20u);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Run(10);
    EXPECT_EQ(ps->particleCount(), 20u);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = Make("Capped");
    ps->maxParticles = 10;
    ps->Play();
    Run(1);
    EXPECT_EQ(ps->particleCount(), 10u);
}

TEST_F(ParticleSystemTest, SwitchingOffClearsSwitchingOnReplays) {
    ParticleSystem* ps = Make("fx_emoji", true);
    Run(3);
    EXPECT_EQ(ps->particleCount(), 25u);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
    Run(3);
    ps->gameObject()->SetActive(true);
    Run(1);
    EXPECT_EQ(ps->particleCount(), 25u);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
    ParticleSystem* local = Make("Local");
    ParticleSystem* world_ = Make("World");
    world_->worldSpace = true;
    for (auto* ps : {local, world_}) {
        ps->burstCount = 1;
        // With no start speed, the emitter's move is what separates the two: local particles are
        // placed relative to it, world ones stay where they were born.
        ps->startSpeed = 0;
        ps->Play();
    }
    Run(1);
    local->transform()->SetPosition({3, 0, 0});
    world_->transform()->SetPosition({3, 0, 0});
    Run(1);
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), (Vec2{3, 0}));
    EXPECT_EQ(world_->WorldPosition(world_->particles()[0]), (Vec2{0, 0}));
}

}  // namespace
}  // namespace pr::test
