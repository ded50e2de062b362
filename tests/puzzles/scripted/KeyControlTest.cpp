/*
 * Runs keys in a loaded level and moves the pointer over them without pressing. A key looks for
 * the pointer on its own layer each frame while the level is unsolved, marks itself done on the
 * first hit and slides ten units in its direction. The tests read done right after a frame and the
 * position after the slide has had time to end. The last test covers LevelControl, which swaps a
 * level's content for its win picture.
 */
#include <gtest/gtest.h>

#include "gameplay/GameState.h"
#include "platform/physics/BoxCollider2D.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/scripted/KeyControl.h"
#include "puzzles/scripted/LevelControl.h"

namespace pr::test {
namespace {

json Key(const std::string& name, const std::string& type, Vec3 at, int layer) {
    json o = Obj(name,
                 json::array({{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}},
                              {{"type", "KeyControl"}, {"typeKey", type}}}),
                 json::array(), {at.x, at.y, at.z});
    o["layer"] = layer;
    return o;
}

class Keys : public ::testing::Test {
  protected:
    void Build(json keys) {
        w.assets.Write("Levels/Level1", LevelTemplate("PullPin", json::object(), keys));
        w.Frame(2);
    }
    // Keys come after three other children of the level, so the index is an offset into the order
    // in which Build received them.
    KeyControl* key(int i) {
        return w.Level()->gameObject()->GetChild(3 + i)->GetComponent<KeyControl>();
    }
    Vec3 at(int i) { return key(i)->transform()->position(); }

    ModesWorld w;
};

TEST_F(Keys, APointerRestingOnTheKeySendsItAwayOnce) {
    Build(json::array({Key("KeyTop", "Top", {1, 1, 5}, 8)}));
    // The 1 × 1 collider around {1, 1} reaches to 1.5, so 1.2 is on the key without being at its
    // centre.
    w.Move({1.2f, 1.2f});  // no press: the test looks only at where the pointer is
    w.Frame();
    EXPECT_TRUE(key(0)->done);
    w.Run(2.1);
    EXPECT_NEAR(at(0).x, 1, 1e-4);
    EXPECT_NEAR(at(0).y, 11, 1e-4);
    // The key started at z = 5: the slide also brings it to z = 0.
    EXPECT_EQ(at(0).z, 0);
    // The pointer follows it to its new place: it never reacts again.
    w.Move({1, 11});
    w.Run(2.5);
    // A second reaction would carry the key on from 11 toward 21.
    EXPECT_NEAR(at(0).y, 11, 1e-4);
}

TEST_F(Keys, EachDirectionSlidesTenUnits) {
    EXPECT_EQ(KeyControl::SlideOf(TypeKey::Left), (Vec2{-10, 0}));
    EXPECT_EQ(KeyControl::SlideOf(TypeKey::Right), (Vec2{10, 0}));
    EXPECT_EQ(KeyControl::SlideOf(TypeKey::Top), (Vec2{0, 10}));
    EXPECT_EQ(KeyControl::SlideOf(TypeKey::Bottom), (Vec2{0, -10}));
}

TEST_F(Keys, NoKeyReactsOnceTheLevelIsSolved) {
    Build(json::array({Key("KeyLeft", "Left", {1, 1, 0}, 8)}));
    for (GameState s : {GameState::Success, GameState::Win}) {
        w.screen->gameState = s;
        w.Move({1, 1});
        w.Frame(3);
        EXPECT_FALSE(key(0)->done);
    }
    w.screen->gameState = GameState::Playing;
    // The pointer has not moved since the loop: the key tests its position every frame, so
    // restoring the state is enough to set it off.
    w.Frame();
    EXPECT_TRUE(key(0)->done);
}

TEST_F(Keys, OnlyTheKeyUnderThePointerMovesAndOthersKeepWaiting) {
    Build(json::array({Key("KeyA", "Left", {-2, 1, 0}, 8), Key("KeyB", "Right", {2, 1, 0}, 8)}));
    // The field holds a bit mask rather than a layer number: layer 8 becomes 1 << 8 = 256.
    EXPECT_EQ(key(0)->_layer, 1 << 8) << "the test searches the key's own layer";
    w.Move({-2, 1});
    w.Frame();
    EXPECT_TRUE(key(0)->done);
    EXPECT_FALSE(key(1)->done);
    w.Run(2.1);
    EXPECT_NEAR(at(1).x, 2, 1e-4);
}

TEST_F(Keys, AColliderOnAnotherLayerHidesNothingAndTriggersNothing) {
    json blocker = Obj("Blocker", json::array({{{"type", "BoxCollider2D"}, {"size", {3, 3}}}}),
                       json::array(), {5, -3, 0});
    blocker["layer"] = 9;
    Build(json::array({Key("Key", "Bottom", {1, 1, 0}, 8), blocker}));
    // The pointer is on the blocker, which is on layer 9 and so is not found by a search of layer
    // 8.
    w.Move({5, -3});
    w.Frame(3);
    EXPECT_FALSE(key(0)->done);
    w.Move({1, 1});
    w.Frame();
    EXPECT_TRUE(key(0)->done);
}

TEST(LevelControlWin, WithoutAnAnimatorStillSwapsTheTwoPictures) {
    ModesWorld w;
    w.assets.Write(
        "Levels/Level1",
        LevelTemplate("PullPin", json::object(),
                      json::array({Obj("Switch", json::array({{{"type", "LevelControl"},
                                                               {"_contentObj", RefTo("Content")},
                                                               {"_winObj", RefTo("WinPicture")}}})),
                                   Obj("Content"), Obj("WinPicture")})));
    w.Frame(2);
    GameObject* level = w.Level()->gameObject();
    auto* control = level->transform()->Find("Switch")->gameObject()->GetComponent<LevelControl>();
    GameObject* winPicture = level->transform()->Find("WinPicture")->gameObject();
    // The picture is hidden by hand first, so that finding it active afterwards can be credited to
    // CallWin.
    winPicture->SetActive(false);
    control->CallWin();
    EXPECT_FALSE(level->transform()->Find("Content")->gameObject()->activeSelf());
    EXPECT_TRUE(winPicture->activeSelf());
    EXPECT_EQ(w.screen->gameState, GameState::Playing) << "the switch wins nothing by itself";
}

}  // namespace
}  // namespace pr::test
