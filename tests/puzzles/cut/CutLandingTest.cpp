// Landing zones of cut levels and cut items that open or burst.
#include <gtest/gtest.h>

#include "gameplay/GameState.h"
#include "puzzles/ModesWorld.h"

namespace pr::test {
namespace {

// The components in `extra` follow the sprite on the same object, which is how a test turns the
// plank into one that opens or bursts.
json Plank(json extra = json::array()) {
    json components = json::array({{{"type", "SpriteRenderer"}, {"sprite", "art/cut/plank.png"}}});
    for (auto& c : extra) components.push_back(c);
    json o = Obj("Plank", components, json::array(), {0, 0, 0});
    o["tag"] = "itemCut";
    return o;
}

// `at` is the centre and `size` the full extent: the floor at y = -4 with height 1 has its top at
// -3.5, and the post at y = -0.8 has its top at -0.3, just where the plank's underside lies.
json Block(const std::string& name, Vec2 at, Vec2 size) {
    return Obj(name, json::array({{{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}}}),
               json::array(), {at.x, at.y, 0});
}

// A zone: a trigger box of `size` at `at`, its landers by path.
json Zone(Vec2 at, Vec2 size, json landers) {
    return Obj(
        "Zone",
        json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {size.x, size.y}}},
                     {{"type", "CutLanding"}, {"landers", landers}}}),
        json::array(), {at.x, at.y, 0});
}

// Something that falls once switched on (beside the post), hidden above the plank until then.
json Candy() {
    // At x = 0.7 with a half width of 0.2 it clears the post, whose half width is 0.1, and its
    // underside at y = 0.4 is above the plank's top at 0.3.
    json o = Obj("Candy",
                 json::array({{{"type", "Rigidbody2D"}},
                              {{"type", "BoxCollider2D"}, {"size", {0.4f, 0.4f}}}}),
                 json::array(), {0.7f, 0.6f, 0});
    o["active"] = false;
    return o;
}

// The plank of the cut tests (3 × 0.6 on a post over a floor whose top is at y = -3.5; the
// win line at y = -2): halved at x = 0, both halves come to rest on the floor near y = -3.2.
class CutLanding : public ::testing::Test {
  protected:
    // The picture and the template must be on disk before the frames that bring the level up,
    // since Find() needs a live level. `extra` objects become siblings of Items, so Find() reaches
    // them by bare name and they are not counted among the pieces.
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
    // Eight moves of 0.2 units take the finger from y = 1 to -0.6, right through the plank's span
    // of 0.3 to -0.3. The last frame lets the release take effect before a test looks at the
    // pieces.
    void Halve() {
        w.Down({0, 1});
        w.Frame();
        w.Slide({0, 1}, {0, -0.6f}, 8);
        w.Up();
        w.Frame();
    }
    Transform* Find(const std::string& path) {
        return w.Level()->gameObject()->transform()->Find(path);
    }
    // Counts direct children of Items that are switched on. Both halves keep the plank's name, so
    // a cut plank gives 2 and an opened one, no longer active, gives 0.
    int Named(const std::string& name) {
        Transform* items = Find("Items");
        int n = 0;
        for (int i = 0; i < items->childCount(); ++i)
            n += items->GetChild(i)->gameObject()->name == name &&
                 items->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
    GameState state() { return w.screen->gameState; }

    ModesWorld w;
};

// The zone spans y = -3.75 to -2.25, so the uncut plank on its post is outside it for the first
// two seconds. The final check is only "not Playing" because the state may move on from Success
// during the six seconds.
TEST_F(CutLanding, TheWinWaitsForEveryPieceToRestInTheZone) {
    Build(json::array({Plank()}),
          json::array({Zone({0, -3}, {6, 1.5f}, json::array({RefTo("Items/Plank")}))}));
    w.Run(2);
    EXPECT_EQ(state(), GameState::Playing);
    Halve();
    ASSERT_EQ(Named("Plank"), 2);
    w.Run(6);
    EXPECT_NE(state(), GameState::Playing);
}

struct Elsewhere {
    const char* what;
    Vec2 at, size;
};

class CutLandingElsewhere : public CutLanding, public ::testing::WithParamInterface<Elsewhere> {};

// The loop at the end shows that the pieces really fell past the win line; without it, a cut that
// never happened would also leave the state at Playing.
TEST_P(CutLandingElsewhere, PiecesThatRestOutsideTheZoneNeverWinThoughTheyPassTheLine) {
    const Elsewhere& c = GetParam();
    Build(json::array({Plank()}),
          json::array({Zone(c.at, c.size, json::array({RefTo("Items/Plank")}))}));
    Halve();
    w.Run(8);
    EXPECT_EQ(state(), GameState::Playing);
    for (int i = 0; i < Find("Items")->childCount(); ++i)
        EXPECT_LT(Find("Items")->GetChild(i)->position().y, -2) << "below the win line";
}

// The first zone covers x = 6.5 to 9.5, far from the pieces. The second covers y = -2.8 to -2.2:
// the pieces fall through it, but at rest their tops are near -2.9, so passing through must not
// count as landing.
INSTANTIATE_TEST_SUITE_P(Zones, CutLandingElsewhere,
                         ::testing::Values(Elsewhere{"beside the fall", {8, -3}, {3, 1.5f}},
                                           Elsewhere{"above the floor", {0, -2.5f}, {6, 0.6f}}));

TEST_F(CutLanding, AnItemThatOpensShowsItsOpenedPictureAndLetsItsContentsFall) {
    // With `opened` set, the cut swaps the plank for that object and switches the contents on.
    // This level has no zone, so the win line alone decides.
    json open{{"type", "CutOpen"},
              {"opened", RefTo("Opened")},
              {"contents", json::array({RefTo("Items/Candy")})}};
    json opened = Obj("Opened", json::array({{{"type", "SpriteRenderer"}}}));
    opened["active"] = false;
    Build(json::array({Plank(json::array({open})), Candy()}), json::array({opened}));
    Halve();
    EXPECT_EQ(Named("Plank"), 0) << "it opens rather than falls apart";
    EXPECT_TRUE(Find("Opened")->gameObject()->activeSelf());
    EXPECT_TRUE(Find("Items/Candy")->gameObject()->activeSelf());
    w.Run(6);
    EXPECT_LT(Find("Items/Candy")->position().y, -2);
    EXPECT_NE(state(), GameState::Playing) << "the contents fell below the win line";
}

TEST_F(CutLanding, AnItemThatBurstsFallsApartAndItsContentsLandWhereTheQuestionSays) {
    // Without `opened` the plank splits into halves as usual and still releases its contents. The
    // zone lists only the candy as a lander, so the win depends on where the candy rests, not on
    // the halves.
    json burst{{"type", "CutOpen"}, {"contents", json::array({RefTo("Items/Candy")})}};
    Build(json::array({Plank(json::array({burst})), Candy()}),
          json::array({Zone({0, -3}, {6, 1.5f}, json::array({RefTo("Items/Candy")}))}));
    w.Run(2);
    EXPECT_FALSE(Find("Items/Candy")->gameObject()->activeSelf()) << "held inside until the cut";
    Halve();
    EXPECT_EQ(Named("Plank"), 2);
    w.Run(6);
    EXPECT_NE(state(), GameState::Playing);
}

}  // namespace
}  // namespace pr::test
