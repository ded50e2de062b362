/*
 * Drives real swipes through a loaded cut level and checks which objects are split and when the
 * level is won. Each test builds a level from a template, swipes the pointer over it frame by
 * frame, then reads the children of the items parent and the screen's game state. Build() must
 * come first, because the items parent exists only once the level is up. Time is then run on so
 * that physics can carry the pieces down to the floor.
 */
#include <gtest/gtest.h>

#include "gameplay/GameState.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/cut/CutSwipe.h"

namespace pr::test {
namespace {

// The tag is a parameter so that a test can place a plank that looks the same but does not qualify
// for cutting.
json Plank(const std::string& name, Vec2 at, const char* tag = "itemCut") {
    json o = Obj(name, json::array({{{"type", "SpriteRenderer"}, {"sprite", "art/cut/plank.png"}}}),
                 json::array(), {at.x, at.y, 0});
    o["tag"] = tag;
    return o;
}

json Block(const std::string& name, Vec2 at, Vec2 size) {
    return Obj(name, json::array({{{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}}}),
               json::array(), {at.x, at.y, 0});
}

// A 3 × 0.6 plank balanced on a thin post over a floor; the win line at y = -2 lies between.
class Cut : public ::testing::Test {
  protected:
    // The post's top at y = -0.3 meets the underside of a plank at the origin, so an uncut plank
    // stays up and any win must come from a cut.
    void Build(json items, json extra = json::array()) {
        w.assets.WritePicture("art/cut/plank.png", 300, 60);
        json fields{{"modeCut_posWin", RefTo("WinLine")}, {"modeCut_parentItems", RefTo("Items")}};
        json kids =
            json::array({Obj("Blade", json::array({{{"type", "CutSwipe"}}})),
                         Obj("WinLine", {}, {}, {0, -2, 0}), Obj("Items", {}, items),
                         Block("Post", {0, -0.8f}, {0.2f, 1}), Block("Floor", {0, -4}, {12, 1})});
        for (auto& e : extra) kids.push_back(e);
        w.assets.Write("Levels/Level1", LevelTemplate("Cut", fields, kids));
        w.Frame(2);
    }
    Transform* items() { return w.Level()->modeCut_parentItems.get(); }
    // The press gets a frame of its own before the eight moves, and the release gets one after
    // them, so the whole swipe has been handled on return.
    void Swipe(Vec2 a, Vec2 b) {
        w.Down(a);
        w.Frame();
        w.Slide(a, b, 8);
        w.Up();
        w.Frame();
    }

    ModesWorld w;
};

TEST_F(Cut, ASwipeAcrossThePlankCutsItAndThePiecesFallBelowTheLine) {
    Build(json::array({Plank("Plank", {0, 0})}));
    w.Run(1.5);
    EXPECT_EQ(w.screen->gameState, GameState::Playing) << "the plank rests above the line";
    Swipe({0, 1}, {0, -0.6f});
    ASSERT_GE(items()->childCount(), 2);
    // The pieces stay under the items parent and keep the tag that marks an object as cuttable.
    for (int i = 0; i < items()->childCount(); ++i)
        EXPECT_EQ(items()->GetChild(i)->gameObject()->tag, "itemCut");
    w.Run(6);
    EXPECT_NE(w.screen->gameState, GameState::Playing);
    for (int i = 0; i < items()->childCount(); ++i)
        EXPECT_LE(items()->GetChild(i)->position().y, -2);
}

TEST_F(Cut, ASwipeBesideThePlankCutsNothing) {
    Build(json::array({Plank("Plank", {0, 0})}));
    // The plank ends at x = 1.5, so this stroke misses it by half a unit.
    Swipe({2, 1}, {2, -0.6f});
    w.Run(3);
    ASSERT_EQ(items()->childCount(), 1);
    EXPECT_EQ(items()->GetChild(0)->gameObject()->name, "Plank");
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
}

TEST_F(Cut, OnlyTaggedDirectChildrenOfTheItemsParentAreCut) {
    json nested = Obj("Holder", {}, json::array({Plank("Deep", {0, 2})}), {0, 0, 0});
    Build(json::array({Plank("Untagged", {0, 0}, "Untagged"), nested}));
    // The stroke crosses both planks, at y = 2 and y = 0. The upper one has the tag but is a
    // grandchild, the lower one is a direct child without the tag, so each fails one condition.
    Swipe({0, 3}, {0, -0.6f});
    EXPECT_EQ(items()->childCount(), 2);
    EXPECT_EQ(items()->GetChild(1)->childCount(), 1);
}

TEST_F(Cut, NoCutOutsidePlay) {
    Build(json::array({Plank("Plank", {0, 0})}));
    w.screen->gameState = GameState::Success;
    Swipe({0, 1}, {0, -0.6f});
    EXPECT_EQ(items()->childCount(), 1);
}

}  // namespace
}  // namespace pr::test
