/*
 * Checks how the X-ray lens reveals and finds a hidden item, then the fade rule by itself, then
 * the log lines a tap leaves. The fixture puts the item under a cover and hangs a lens on the
 * glass, so moving the finger changes both the item's alpha and whether it is found. The tap test
 * works through the debug log, which it empties before each tap it judges.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/Debug.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/search/CheckMask.h"
#include "puzzles/search/MoveGlass.h"
#include "puzzles/search/RaycastClick.h"
#include "puzzles/search/XrayVisible.h"

namespace pr::test {
namespace {

// An X-ray level: a cover over the hidden item, the screen's X-ray glass with its lens.
class Xray : public ::testing::Test {
  protected:
    // Writes the level before the first frames run, then fits the glass and takes the hidden
    // object once the level exists. The item's own sprite carries XrayVisible, so its alpha tells
    // how visible the lens makes it.
    void SetUp() override {
        json item = Obj("Hidden",
                        json::array({{{"type", "SpriteRenderer"}},
                                     {{"type", "BoxCollider2D"}, {"size", {0.5f, 0.5f}}},
                                     {{"type", "ItemSearch"}},
                                     {{"type", "XrayVisible"}}}),
                        json::array(), {-2, 2, 0});
        item["tag"] = "ObjectSearch";
        json fields{{"listObjectRemove_Xray", json::array({RefTo("Cover")})},
                    {"posSuccessXray", RefTo("Rest")}};
        w.assets.Write(
            "Levels/Level1",
            LevelTemplate("Xray", fields,
                          json::array({Obj("Cover", json::array({{{"type", "SpriteRenderer"}}}),
                                           json::array(), {-2, 2, 0}),
                                       item, Obj("Rest", {}, {}, {3, 4, 0})})));
        GameObject* glassObject = w.Named("modeXray_Glass");
        glassObject->AddComponent<MoveGlass>();
        GameObject* lens = GameObject::Create("Lens", glassObject);
        lens->AddComponent<CircleCollider2D>()->radius = 0.3f;
        lens->GetComponent<CircleCollider2D>()->isTrigger = true;
        lens->AddComponent<CheckMask>();
        w.Frame(2);
        hidden = w.Level()->gameObject()->transform()->Find("Hidden")->gameObject();
    }
    float alpha() { return hidden->GetComponent<SpriteRenderer>()->color.a; }

    ModesWorld w;
    GameObject* hidden = nullptr;
};

TEST_F(Xray, TheItemShowsOnlyUnderTheLensAndWholeOnceFound) {
    EXPECT_EQ(alpha(), 0) << "the glass starts far away";
    // The lens sits at the glass: finger + (-1.1, 1.1). Near the item, not yet on it.
    w.Down({-0.9f + 1.2f, 0.9f});
    w.Frame(40);
    // The lens rests at (-0.8, 2), 1.2 from the item. Contact needs about 0.55, the lens radius of
    // 0.3 plus half the item's box, so the item shows in part without being found.
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1);
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
    w.Move({-0.9f, 0.9f});
    w.Frame(40);
    EXPECT_NE(w.screen->gameState, GameState::Playing) << "the lens found it";
    // The found item is fully opaque.
    EXPECT_EQ(alpha(), 1);
}

TEST(XrayVisibility, FullInsideTheReachFadingBeyond) {
    ModesWorld w;
    // No level file, glass or sprite is needed here: AlphaAt is asked directly, with reach and
    // fade set by hand.
    auto* x = GameObject::Create("Item")->AddComponent<XrayVisible>();
    x->reach = 1;
    x->fade = 0.5f;
    EXPECT_EQ(x->AlphaAt(0), 1);
    EXPECT_EQ(x->AlphaAt(1), 1);
    // Reach 1 and fade 0.5 make a band from 1 to 1.5, and 1.25 is halfway through it: 1 - 0.25 /
    // 0.5 = 0.5.
    EXPECT_FLOAT_EQ(x->AlphaAt(1.25f), 0.5f);
    EXPECT_EQ(x->AlphaAt(1.5f), 0);
    // The straight line would give 1 - 8 / 0.5 = -15 here, so the result has to be held at 0.
    EXPECT_EQ(x->AlphaAt(9), 0);
}

TEST(RaycastClickLog, NamesWhatATapHitsAndImpostersToo) {
    ModesWorld w;
    w.assets.Write("Levels/Level1", LevelTemplate("PullPin"));
    GameObject::Create("Probe")->AddComponent<RaycastClick>();
    GameObject* imposter = GameObject::Create("Fake");
    imposter->tag = "Imposter";
    imposter->AddComponent<BoxCollider2D>()->size = {1, 1};
    imposter->transform()->SetPosition({2, 2, 0});
    w.Frame();
    // Drops what was logged during start-up, so the lines taken after the tap come from the tap.
    Debug::TakeNew();
    w.Down({2, 2});
    w.Frame();
    auto lines = Debug::TakeNew();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hit Fake"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Click Imposter"), lines.end());
    // The finger must lift first, or the second Down would not be a new tap.
    w.Up();
    w.Frame();
    w.Down({-2, -2});
    w.Frame();
    lines = Debug::TakeNew();
    // Asking rfind to look at position 0 alone makes it a prefix test. Counting those lines,
    // instead of expecting an empty log, leaves room for unrelated messages.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Hit ", 0) == 0; }),
              0);
}

}  // namespace
}  // namespace pr::test
