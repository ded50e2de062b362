#include <gtest/gtest.h>

#include "gameplay/GameState.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/drag/ItemDrag.h"
#include "puzzles/drag/PlayArea.h"

namespace pr::test {
namespace {

// A drag level: the item at the origin, its destination at `goal`.
class Drag : public ::testing::Test {
  protected:
    void Build(Vec2 goal, bool moveOut = false, Vec2 itemAt = {0, 0}) {
        json fields{
            {"itemDrag", RefTo("Item")}, {"posSuccessDrag", RefTo("Goal")}, {"moveOut", moveOut}};
        w.assets.Write("Levels/Level1",
                       LevelTemplate("Drag", fields,
                                     json::array({Obj("Item", json::array({{{"type", "ItemDrag"}}}),
                                                      json::array(), {itemAt.x, itemAt.y, 0}),
                                                  Obj("Goal", {}, {}, {goal.x, goal.y, 0})})));
        w.Frame(2);
        item = w.Level()->itemDrag->GetComponent<ItemDrag>();
    }
    Vec2 at() { return item->transform()->position().xy(); }
    float angle() { return item->transform()->rotation(); }
    GameState state() { return w.screen->gameState; }

    ModesWorld w;
    ItemDrag* item = nullptr;
};

// The press lands on the world origin exactly (the screen's centre), so the distances are exact.
TEST_F(Drag, PicksUpAtOneAndAHalfUnitsFromItsPivot) {
    Build({4, 4}, false, {1.5f, 0});
    w.Down({0, 0});
    w.Frame();
    EXPECT_TRUE(item->move);
}

TEST_F(Drag, IgnoresAPressOneAndFiftyOneHundredthsAway) {
    Build({4, 4}, false, {1.51f, 0});
    w.Down({0, 0});
    w.Frame();
    EXPECT_FALSE(item->move);
    w.Slide({0, 0}, {-2, 0}, 5);
    EXPECT_EQ(at(), (Vec2{1.51f, 0}));
}

TEST_F(Drag, FollowsWithTheGrabOffsetAndStaysInsideThePlayArea) {
    Build({4, 4});
    w.Down({0.5f, 0});
    w.Frame();
    w.Slide({0.5f, 0}, {1.5f, 0}, 1);
    // A quarter of the way from the item toward the finger minus the grab offset (1, 0).
    EXPECT_NEAR(at().x, 0.25f, 1e-4);
    w.Slide({1.5f, 0}, {40, -40}, 60);
    EXPECT_NEAR(at().x, 6, 1e-3);
    EXPECT_NEAR(at().y, -5.5f, 1e-3);
    EXPECT_EQ(ClampToPlayArea({-9, 12}), (Vec2{-6, 9.6f}));
}

TEST_F(Drag, MovingOutWinsAtOnceWithoutSnapping) {
    Build({0, 0}, true);
    w.Down({0, 0});
    w.Frame();
    w.Move({3, 0});
    int frames = 0;
    while (state() == GameState::Playing && frames++ < 30) w.Frame();
    ASSERT_EQ(state(), GameState::Success);
    EXPECT_GE(at().x, 2.5f);
    EXPECT_LT(at().x, 2.5f + 0.25f * 3) << "no more than one follow step past the line";
    const Vec2 won = at();
    w.Frame(20);
    EXPECT_EQ(at(), won) << "no tween toward the destination";
}

TEST_F(Drag, OnTheDestinationItSnapsThenWins) {
    Build({3, 0});
    w.Down({0, 0});
    w.Frame();
    w.Slide({0, 0}, {2, 0}, 30);
    EXPECT_FALSE(item->move);
    EXPECT_EQ(state(), GameState::Playing) << "the snap takes 0.25 s";
    w.Run(0.3);
    EXPECT_EQ(state(), GameState::Success);
    EXPECT_NEAR(at().x, 3, 1e-4);
}

TEST_F(Drag, APickUpNearTheDestinationSucceedsOnThePressFrame) {
    Build({1, 0});
    w.Down({0, 0});
    w.Frame();
    EXPECT_FALSE(item->move);
    w.Run(0.3);
    EXPECT_EQ(state(), GameState::Success);
}

TEST_F(Drag, APressDuringTheSnapDoesNotWinASecondTime) {
    Build({1, 0});
    w.Down({0, 0});
    w.Frame();
    w.Up();
    w.Frame();
    w.Down({0.5f, 0});
    w.Frame();
    EXPECT_FALSE(item->move);
    w.Run(1.0);
    EXPECT_EQ(state(), GameState::Win);
    auto finishes = 0;
    for (auto& e : w.LevelEvents()) finishes += e.find("_finish") != std::string::npos;
    EXPECT_EQ(finishes, 1);
}

// A drop away from the goal is a wrong drop: the item eases back to where it started (on its
// way after a few frames, home after the ease), wobbles once there and can be dragged again.
TEST_F(Drag, ReleasingAwayFromTheGoalEasesBackThenWobbles) {
    Build({4, 4});
    w.Down({0, 0});
    w.Frame();
    w.Slide({0, 0}, {-2, 0}, 20);
    const Vec2 dropped = at();
    ASSERT_LT(dropped.x, -1.5f);
    w.Up();
    w.Frame(5);
    EXPECT_GT(at().x, dropped.x) << "on its way back";
    EXPECT_LT(at().x, 0);
    w.Run(0.3);
    EXPECT_NEAR(at().x, 0, 1e-4);
    EXPECT_NEAR(at().y, 0, 1e-4);
    w.Frame(3);
    EXPECT_NE(angle(), 0) << "the wobble starts when it is back";
    w.Run(2.1);
    EXPECT_NEAR(angle(), 0, 1e-3) << "the wobble fades out";
    EXPECT_EQ(state(), GameState::Playing);
    w.Down({0, 0});
    w.Frame();
    EXPECT_TRUE(item->move);
}

TEST_F(Drag, TheWobbleWaitsWhileTheItemIsHeldAndStopsAfterTheWin) {
    Build({4, 4});
    w.Down({0, 0});
    w.Frame();
    w.Run(3.5);  // the first periodic wobble falls due at 3 s
    EXPECT_TRUE(item->move);
    EXPECT_EQ(angle(), 0);
    w.screen->gameState = GameState::Success;
    w.Up();
    w.Frame();
    w.Run(7);
    EXPECT_EQ(angle(), 0);
}

TEST_F(Drag, TheWobbleComesEverySixSecondsAfterThree) {
    Build({4, 4});
    w.Run(2.9);
    EXPECT_EQ(angle(), 0);
    w.Run(0.3);
    EXPECT_NE(angle(), 0);
    w.Run(2.5);  // 5.7 s: the first has ended
    EXPECT_NEAR(angle(), 0, 1e-3);
    w.Run(3.5);  // 9.2 s: the second runs
    EXPECT_NE(angle(), 0);
}

}  // namespace
}  // namespace pr::test
