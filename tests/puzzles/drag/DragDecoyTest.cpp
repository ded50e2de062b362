// Decoys of a drag level: dragged like the answer, never winning, back home when dropped.
#include <gtest/gtest.h>

#include "gameplay/GameState.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/drag/ItemDrag.h"

namespace pr::test {
namespace {

// The answer at (0, 3), a decoy at (-3, 0), the destination at (3, 0).
class DragDecoy : public ::testing::Test {
  protected:
    // Both objects carry an ItemDrag; the `decoy` flag and the level's `itemDrag` reference tell
    // them apart. They stand about 4.2 units from each other, so a press on one is well out of
    // reach of the other.
    void SetUp() override {
        json fields{{"itemDrag", RefTo("Item")}, {"posSuccessDrag", RefTo("Goal")}};
        json decoy{{"type", "ItemDrag"}, {"decoy", true}};
        w.assets.Write(
            "Levels/Level1",
            LevelTemplate(
                "Drag", fields,
                json::array(
                    {Obj("Item", json::array({{{"type", "ItemDrag"}}}), json::array(), {0, 3, 0}),
                     Obj("Decoy", json::array({decoy}), json::array(), {-3, 0, 0}),
                     Obj("Goal", {}, {}, {3, 0, 0})})));
        w.Frame(2);
        decoy_ = w.Level()->gameObject()->transform()->Find("Decoy");
    }
    Vec2 decoyAt() { return decoy_->position().xy(); }
    // Returns with the finger still down, so a test can check the held state and must call Up()
    // itself to drop the item.
    void DragTo(Vec2 from, Vec2 to) {
        w.Down(from);
        w.Frame();
        w.Slide(from, to, 40);
        w.Frame(20);  // the smoothed follow catches up with the finger
    }
    GameState state() { return w.screen->gameState; }

    ModesWorld w;
    Transform* decoy_ = nullptr;
};

TEST_F(DragDecoy, OnTheDestinationADecoyDoesNotWinAndGoesBackWhenDropped) {
    DragTo({-3, 0}, {3, 0});
    EXPECT_NEAR(decoyAt().x, 3, 0.05) << "it follows the finger onto the destination";
    // One second is far longer than the answer's snap onto the destination takes, so a win would
    // have shown by now.
    w.Run(1);
    EXPECT_EQ(state(), GameState::Playing) << "held on the destination, nothing happens";
    w.Up();
    w.Frame();
    w.Run(0.5);
    EXPECT_EQ(decoyAt(), (Vec2{-3, 0}));
    w.Run(2);
    EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(DragDecoy, DroppedAnywhereItGoesBackAndCanBeTakenAgainOnTheWay) {
    DragTo({-3, 0}, {-1, -3});
    w.Up();
    w.Frame(3);
    const Vec2 onTheWay = decoyAt();
    EXPECT_GT(Vec2::Distance(onTheWay, {-3, 0}), 0.2f) << "it glides back, not jumps";
    // Pressing on its current position leaves no grab offset to pull it along. Half a second is
    // enough for the glide to finish, so staying put proves that the catch stopped it.
    w.Down(onTheWay);
    w.Frame();
    w.Run(0.5);
    EXPECT_NEAR(Vec2::Distance(decoyAt(), onTheWay), 0, 0.05) << "caught, it stays in hand";
    w.Up();
    w.Frame();
    w.Run(0.5);
    EXPECT_EQ(decoyAt(), (Vec2{-3, 0}));
}

TEST_F(DragDecoy, TheAnswerBesideADecoyStillWins) {
    // The finger is never lifted: the answer wins on reaching the destination, without a drop.
    DragTo({0, 3}, {3, 0});
    w.Run(0.5);
    EXPECT_NE(state(), GameState::Playing);
}

}  // namespace
}  // namespace pr::test
