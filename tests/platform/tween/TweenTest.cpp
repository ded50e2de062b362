/*
 * Steps a world through frames of fixed length and checks what tweens have done to transforms,
 * components and plain floats after exact frame counts. The Tween calls take no world; they
 * register work that moves on when world.Frame runs. Setters such as SetEase and SetDelay are
 * chained straight after creation, before the next frame. Callbacks capture locals of the test
 * body by reference, and those die before the fixture's world does, so no frame may run once a
 * body has returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenModule.h"

namespace pr::test {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    // The world owns the module; tweens is a plain pointer to it, kept for reading activeCount.
    TweenTest() { tweens = world.AddModule(std::make_unique<TweenModule>(&world)); }
    // Frames of 0.01 s land exactly on the quarter-second edges.
    void Run(int frames, double dt = 0.01) {
        for (int i = 0; i < frames; ++i) world.Frame(dt);
    }
    World world;
    TweenModule* tweens;
};

TEST_F(TweenTest, CompletesInTheFrameThatReachesItsEndAndOnlyOnce) {
    // Idle frames first, so that the clock is not at zero when the tween is made. Its 0.25 s must
    // count from its own creation: measured from the start of the world it would end after 22 more
    // frames instead of 25.
    Run(3);
    Transform* t = GameObject::Create("Panel")->transform();
    int completions = 0;
    Tween::Scale(t, 2.0f, 0.25f).OnComplete([&] { ++completions; });
    Run(24);  // t + 0.24
    EXPECT_EQ(completions, 0);
    EXPECT_LT(t->localScale.x, 2.0f);
    Run(1);  // t + 0.25
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->localScale, (Vec3{2, 2, 2}));
    Run(30);
    EXPECT_EQ(completions, 1);
    // A finished tween has to leave the module, or the active count would keep growing while the
    // world lives.
    EXPECT_EQ(tweens->activeCount(), 0u);
}

TEST_F(TweenTest, StartsFromTheValueAtTheFrameItWasMadeIn) {
    Transform* t = GameObject::Create("Coin")->transform();
    t->localPosition = {1, 0, 0};
    // Linear from 1 to 3, so at 0.5 s x is 1 + 2 * 0.5 = 2. A start taken from 0 would give 1.5.
    Tween::MoveLocal(t, {3, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Run(50);
    EXPECT_NEAR(t->localPosition.x, 2.0f, 1e-4);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = -1;
    Tween::Float(0, 1, 1.0f, [&](float v) { value = v; });
    Run(50);
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75 where linear gives 0.5, so a single
    // sample tells the two apart.
    EXPECT_NEAR(value, 0.75f, 1e-4);
    float linear = -1;
    Tween::Float(0, 1, 1.0f, [&](float v) { linear = v; }).SetEase(Ease::Linear);
    Run(50);
    EXPECT_NEAR(linear, 0.5f, 1e-4);
}

TEST_F(TweenTest, TargetDestroyedMidwayEndsSilently) {
    GameObject* go = GameObject::Create("Item");
    bool completed = false;
    Tween::Move(go->transform(), {5, 5, 0}, 0.5f).OnComplete([&] { completed = true; });
    Run(20);
    // Destroyed 0.2 s into the 0.5 s. The 60 frames that follow outlast the remaining 0.3 s, so a
    // completion that still fired would show.
    Destroy(go);
    Run(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens->activeCount(), 0u);
}

TEST_F(TweenTest, ColourTweenOfADestroyedComponentEndsSilently) {
    struct Tinted : Behaviour {
        Color color = Color::white();
    };
    GameObject* go = GameObject::Create("Cover");
    auto* tint = go->AddComponent<Tinted>();
    bool completed = false;
    Tween::Color(tint, Color{1, 1, 1, 0}, 0.3f).OnComplete([&] { completed = true; });
    Run(10);
    EXPECT_LT(tint->color.a, 1.0f);
    // From here on tint is not read again, because the component goes with its object. What is
    // left to check is that the callback stays silent.
    Destroy(go);
    Run(40);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DelayPostponesStartAndStartValue) {
    Transform* t = GameObject::Create("Hand")->transform();
    bool completed = false;
    // Delay and duration make 0.7 s, or 70 frames: 10 + 10 in the delay, 49 more without
    // completion, and the 70th completes.
    Tween::MoveLocal(t, {10, 0, 0}, 0.5f).SetDelay(0.2f).OnComplete([&] { completed = true; });
    Run(10);
    t->localPosition = {4, 0, 0};  // moved during the delay: the tween starts from here
    Run(10);
    EXPECT_EQ(t->localPosition.x, 4.0f);
    Run(49);
    EXPECT_FALSE(completed);
    Run(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(t->localPosition.x, 10.0f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Where the value rests after the last loop. A yoyo runs backwards on its even loops, so 2
    // loops end at 0 and 3 loops at 1; a restart ends at 1 for either count.
    float valueAtEnd;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsThenCompletesOnce) {
    const LoopCase& c = GetParam();
    float value = -1;
    int completions = 0;
    Tween::Float(0, 1, 0.5f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completions; });
    Run(50);
    Run(10);  // 0.1 s into the second loop
    // 0.1 s is a fifth of a 0.5 s loop: the restart has climbed to 0.2, the yoyo has come down
    // from 1 to 0.8.
    float expectSecond = c.type == LoopType::Yoyo ? 0.8f : 0.2f;
    EXPECT_NEAR(value, expectSecond, 1e-4);
    // Stops one frame short of the end. For 3 loops that is 150 - 60 - 1 = 89 frames, 149 in
    // total. A case needs at least 2 loops: with 1 the count is negative and Run does nothing.
    Run(50 * c.loops - 60 - 1);
    EXPECT_EQ(completions, 0);
    Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(value, c.valueAtEnd, 1e-6);
    Run(50);
    EXPECT_EQ(completions, 1);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"yoyo2", 2, LoopType::Yoyo, 0},
                                           LoopCase{"yoyo3", 3, LoopType::Yoyo, 1},
                                           LoopCase{"restart2", 2, LoopType::Restart, 1},
                                           LoopCase{"restart3", 3, LoopType::Restart, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween tw =
        Tween::Float(0, 1, 0.1f, [](float) {}).SetLoops(-1).OnComplete([&] { completed = true; });
    // 3 s is 30 loops of 0.1 s. The later Kill must show on the handle at once, with no frame in
    // between.
    Run(300);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tw.IsActive());
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, ShakeReturnsToTheStartAndFades) {
    Transform* t = GameObject::Create("Popup")->transform();
    t->localScale = {1, 1, 1};
    bool completed = false;
    Tween::ShakeScale(t, 1.0f, 1.0f, 10, 90, true).OnComplete([&] { completed = true; });
    float earlyMax = 0, lateMax = 0;
    for (int i = 0; i < 99; ++i) {
        Run(1);
        float off = std::fabs(t->localScale.x - 1) + std::fabs(t->localScale.y - 1);
        // Takes the maximum over a stretch of frames at either end, since a shake passes through
        // its rest value and one frame could read near zero by chance.
        if (i < 25) earlyMax = std::max(earlyMax, off);
        if (i >= 75) lateMax = std::max(lateMax, off);
    }
    EXPECT_FALSE(completed);
    EXPECT_GT(earlyMax, 0.3f);
    EXPECT_LT(lateMax, earlyMax * 0.5f);
    Run(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(t->localScale, (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, RotationShakeTurnsAboutTheViewAxisOnly) {
    Transform* t = GameObject::Create("ItemDrag")->transform();
    t->localRotation = 15;
    t->localScale = {2, 2, 1};
    float maxTurn = 0;
    // The rest angle of 15 shows that the shake is added to what was there: the angle stays
    // between 5 and 25, and frame 200 brings back exactly 15.
    Tween::ShakeRotation(t, 2.0f, Vec3{0, 0, 10}, 5, 50, true);
    for (int i = 0; i < 199; ++i) {
        Run(1);
        maxTurn = std::max(maxTurn, std::fabs(t->localRotation - 15));
        ASSERT_LE(std::fabs(t->localRotation - 15), 10.0f + 1e-4f);
    }
    EXPECT_GT(maxTurn, 2.0f);
    Run(1);
    EXPECT_EQ(t->localRotation, 15.0f);
    EXPECT_EQ(t->localScale, (Vec3{2, 2, 1}));
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    Transform* t = GameObject::Create("Glass")->transform();
    int completions = 0;
    Tween a = Tween::MoveLocal(t, {3, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Run(10);
    a.Kill();
    Run(200);
    EXPECT_EQ(completions, 0);
    // Starts from wherever the killed tween left x. Kill(true) sets the end value and runs the
    // completion inside the call; repeating it on the ended tween does nothing.
    Tween b = Tween::MoveLocal(t, {7, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Run(10);
    b.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->localPosition.x, 7.0f);
    b.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillAllEndsOnlyThatTargetsTweens) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    int doneA = 0, doneB = 0;
    Tween::Scale(a, 0.0f, 0.5f).OnComplete([&] { ++doneA; });
    Tween::MoveLocal(a, {1, 1, 0}, 0.5f).OnComplete([&] { ++doneA; });
    Tween::Scale(b, 0.0f, 0.5f).OnComplete([&] { ++doneB; });
    // No frame has run yet, so tweens count as belonging to their target from the moment they are
    // made.
    EXPECT_EQ(Tween::KillAll(a), 2);
    Run(60);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
}

TEST_F(TweenTest, GameTimeTweensHoldWhileTimeStandsStillUnscaledOnesRun) {
    float scaled = 0, unscaled = 0;
    Tween::Float(0, 1, 0.5f, [&](float v) { scaled = v; });
    // SetUpdate(true) puts this one on unscaled time: 0.1 s + 0.6 s takes it past its 0.5 s end,
    // while the other keeps its value from 0.1 s.
    Tween::Float(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUpdate(true);
    Run(10);
    world.time().timeScale = 0;
    float held = scaled;
    Run(60);
    EXPECT_EQ(scaled, held);
    EXPECT_EQ(unscaled, 1.0f);
}

// Two-phase popup entrance: 1.1 after 0.25 s, then 1.0 from a tween made by the completion.
TEST_F(TweenTest, CompletionMayStartTheNextPhase) {
    Transform* panel = GameObject::Create("contentPopRate")->transform();
    panel->localScale = {};
    // The completion runs during a frame, so the module must accept a new tween while it is
    // stepping the old ones.
    Tween::Scale(panel, 1.1f, 0.25f).OnComplete([panel] { Tween::Scale(panel, 1.0f, 0.1f); });
    Run(25);
    EXPECT_NEAR(panel->localScale.x, 1.1f, 1e-6);
    // 0.09 s into the 0.1 s phase out-quad has covered 0.99 of the way: 1.1 - 0.1 * 0.99 = 1.001,
    // still above 1. The end comes one frame later, and the last Run adds a frame of slack.
    Run(9);
    EXPECT_GT(panel->localScale.x, 1.0f);
    Run(2);
    EXPECT_EQ(panel->localScale.x, 1.0f);
}

// A plain TEST, so no fixture adds the module beforehand. Five frames of 0.02 s make up the 0.1 s.
TEST(TweenWithoutModule, AWorldWithoutTheModuleGetsOne) {
    World world;
    float value = 0;
    Tween::Float(0, 1, 0.1f, [&](float v) { value = v; });
    for (int i = 0; i < 5; ++i) world.Frame(0.02);
    EXPECT_EQ(value, 1.0f);
    EXPECT_NE(world.GetModule<TweenModule>(), nullptr);
}

}  // namespace
}  // namespace pr::test
