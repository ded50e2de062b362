/*
 * Checks delayed calls, coroutines and calls by name by stepping a test world frame by frame, 0.02
 * s each, so no test waits on a real clock. A small behaviour counts its ticks and sets flags when
 * its routines resume or finish; the tests advance the world and compare. The counts of pending
 * calls and routines show that finished or orphaned work is also released.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "TestWorld.h"
#include "platform/object/TypeRegistry.h"
#include "platform/time/Time.h"

using namespace std::chrono_literals;

namespace pr::test {

// A behaviour with operations to call by name and routines to run.
class Ticker : public Behaviour {
  public:
    int ticks = 0;
    std::vector<float> tickTimes;
    bool resumed = false;
    bool reachedEnd = false;
    void Tick() {
        ++ticks;
        tickTimes.push_back(Time::time());
    }
    void Add(int n) { ticks += n; }

    Routine WaitGame(float s) {
        co_await WaitForSeconds(s);
        resumed = true;
    }
    Routine WaitReal(float s) {
        co_await WaitForSecondsRealtime(s);
        resumed = true;
    }
    // Holds a shared_ptr while waiting so a test can see when the frame's locals are gone.
    Routine HoldWhileWaiting(std::shared_ptr<int> token) {
        // The parameter and this local both live in the coroutine frame, so the caller's use_count
        // falls back to 1 only once the frame is destroyed.
        std::shared_ptr<int> local = token;
        co_await WaitForSeconds(1.0f);
        resumed = true;
        co_await WaitForSeconds(1.0f);
        reachedEnd = true;
    }
    Routine SwitchSelfOff() {
        co_await NextFrame{};
        gameObject()->SetActive(false);
        co_await NextFrame{};
        // Reached only if the routine is resumed after it has switched its own object off.
        reachedEnd = true;
    }
    template <class B>
    static void Reflect(B& t) {
        // Invoke and CallOperation find methods by these strings, so a method left out here can't
        // be called by name.
        t.Operation("Tick", &Ticker::Tick).Operation("Add", &Ticker::Add);
    }
};
// Initialising this constant registers the type before the tests run.
static const bool tickerRegistered = RegisterType<Ticker, Behaviour>("TestTicker");

namespace {

Ticker* MakeTicker() {
    return GameObject::Create("Ticker")->AddComponent<Ticker>();
}

TEST(DelayedCall, DueAtHalfSecondRunsInTheFrameThatReachesIt) {
    TestWorld w;
    Ticker* t = MakeTicker();
    t->Invoke("Tick", 0.5f);
    w.Frame(24);  // 0.48 s
    // Frame 24 stands at 0.48 s and must not fire; frame 25 reaches 0.50 s and must. The 50 frames
    // after that show that a plain Invoke runs once.
    EXPECT_EQ(t->ticks, 0);
    w.Frame();  // 0.50 s
    EXPECT_EQ(t->ticks, 1);
    w.Frame(50);
    EXPECT_EQ(t->ticks, 1);
}

TEST(DelayedCall, RepeatsUntilCancelled) {
    TestWorld w;
    Ticker* t = MakeTicker();
    t->InvokeRepeating("Tick", 0.1f, 0.2f);
    w.Run(1s);  // 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(t->ticks, 5);
    EXPECT_TRUE(t->IsInvoking("Tick"));
    t->CancelInvoke("Tick");
    w.Run(1s);
    EXPECT_EQ(t->ticks, 5);
    EXPECT_FALSE(t->IsInvoking("Tick"));
}

TEST(DelayedCall, RunsWhileSwitchedOffAndEndsWithDestruction) {
    TestWorld w;
    Ticker* t = MakeTicker();
    t->InvokeRepeating("Tick", 0.0f, 0.1f);
    t->gameObject()->SetActive(false);
    w.Run(0.5s);
    int seen = t->ticks;
    // A lower bound, since up to six calls (0.0 to 0.5 s) could fit and the exact number is not
    // the point.
    EXPECT_GE(seen, 4);
    Destroy(t->gameObject());
    w.Run(1s);  // must not touch the destroyed behaviour
    EXPECT_EQ(w.world.invokes().count(), 0u);
}

TEST(DelayedCall, UnknownOperationIsLoggedNotCalled) {
    TestWorld w;
    Ticker* t = MakeTicker();
    t->Invoke("NoSuchThing", 0.0f);
    w.Frame(2);
    EXPECT_EQ(t->ticks, 0);
    // The unknown name is dropped once due and does not stay queued.
    EXPECT_EQ(w.world.invokes().count(), 0u);
}

TEST(TimeScale, ZeroStopsGameTimeButNotRealTime) {
    TestWorld w;
    Ticker* game = MakeTicker();
    Ticker* real = MakeTicker();
    // Set before either wait begins, so the game wait makes no progress in the first second and
    // needs its full 0.3 s after the scale returns to 1.
    Time::SetTimeScale(0);
    game->StartCoroutine(game->WaitGame(0.3f));
    real->StartCoroutine(real->WaitReal(0.3f));
    w.Run(1s);
    EXPECT_FALSE(game->resumed);
    EXPECT_TRUE(real->resumed);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4);
    Time::SetTimeScale(1);
    w.Run(0.3s);
    EXPECT_TRUE(game->resumed);
}

TEST(Routine, GameWaitEdge) {
    TestWorld w;
    Ticker* t = MakeTicker();
    t->StartCoroutine(t->WaitGame(0.34f));
    w.Frame(16);  // 0.32 s
    EXPECT_FALSE(t->resumed);
    w.Frame();  // 0.34 s
    EXPECT_TRUE(t->resumed);
}

TEST(Routine, OwnerDestroyedMidWaitNeverResumesAndLocalsAreDestroyed) {
    TestWorld w;
    Ticker* t = MakeTicker();
    auto token = std::make_shared<int>(7);
    t->StartCoroutine(t->HoldWhileWaiting(token));
    EXPECT_EQ(token.use_count(), 3);  // ours, the parameter and the local
    w.Run(0.5s);
    // Taken while the behaviour is alive; it must read as empty once the object is destroyed,
    // where the raw pointer would dangle.
    Ref<Ticker> ref(t);
    Destroy(t->gameObject());
    w.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(token.use_count(), 1);
    w.Run(3s);
    EXPECT_EQ(w.world.routines().count(), 0u);
}

TEST(Routine, SwitchingOwnObjectOffFromInsideEndsIt) {
    TestWorld w;
    Ticker* t = MakeTicker();
    t->StartCoroutine(t->SwitchSelfOff());
    w.Frame(3);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    // Switching the object on again must not revive the routine: it was ended, not paused.
    t->gameObject()->SetActive(true);
    w.Frame(3);
    EXPECT_FALSE(t->reachedEnd);
    EXPECT_EQ(w.world.routines().count(), 0u);
}

TEST(Routine, StopCoroutineDestroysItsFrame) {
    TestWorld w;
    Ticker* t = MakeTicker();
    auto token = std::make_shared<int>(1);
    RoutineId id = t->StartCoroutine(t->HoldWhileWaiting(token));
    t->StopCoroutine(id);
    // The frame is gone as soon as StopCoroutine returns, with no world frame in between.
    EXPECT_EQ(token.use_count(), 1);
    w.Run(3s);
    EXPECT_FALSE(t->resumed);
}

TEST(Operations, CallByNameChecksTheArgument) {
    TestWorld w;
    Ticker* t = MakeTicker();
    // The result is an error, so false means success. A wrong argument type or an unknown name
    // gives a true result and leaves ticks at 3.
    EXPECT_FALSE(CallOperation(*t, "Add", OpArg{3}));
    EXPECT_EQ(t->ticks, 3);
    EXPECT_TRUE(CallOperation(*t, "Add", OpArg{std::string("x")}));
    EXPECT_TRUE(CallOperation(*t, "Missing", OpArg{}));
    EXPECT_EQ(t->ticks, 3);
}

}  // namespace
}  // namespace pr::test
