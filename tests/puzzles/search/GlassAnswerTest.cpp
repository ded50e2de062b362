// What the search and X-ray glass answers: decoys that are wrong answers, and levels whose
// lens finds only where the glass is let go.
#include <gtest/gtest.h>

#include "gameplay/GameState.h"
#include "platform/physics/CircleCollider2D.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/search/CheckMask.h"
#include "puzzles/search/ItemSearch.h"
#include "puzzles/search/MoveGlass.h"

namespace pr::test {
namespace {

// Builds one thing for the lens to touch as level JSON. The decoy key is written only when it is
// true, so a plain item relies on the marker's default. Items and decoys carry the same tag,
// collider and marker type, which leaves that key as the sole difference between them.
json Findable(const std::string& name, Vec2 at, bool decoy) {
    json marker{{"type", "ItemSearch"}};
    if (decoy) marker["decoy"] = true;
    json o = Obj(name,
                 json::array({{{"type", "SpriteRenderer"}},
                              {{"type", "BoxCollider2D"}, {"size", {0.5f, 0.5f}}},
                              marker}),
                 json::array(), {at.x, at.y, 0});
    o["tag"] = "ObjectSearch";
    return o;
}

// A and B share a height of 2 and the decoy lies well below. A lens of radius 0.3 sweeping between
// the items reaches down to 1.7, while the decoy's half-unit box ends at -0.75, so that sweep
// can't touch the decoy by accident.
constexpr Vec2 kA{-3, 2}, kB{3, 2}, kDecoy{0, -1};

// Items A and B and a decoy; in X-ray, A alone is the item, each under a cover.
class GlassAnswer : public ::testing::Test {
  protected:
    // Must run first in each test: it writes the level with the chosen findAtRelease before the
    // frames that bring the level up. The mode also picks which of the screen's two glass objects
    // gets the lens.
    void Build(const std::string& mode, bool atRelease) {
        json fields{{"findAtRelease", atRelease}};
        json kids = json::array({Findable("A", kA, false), Findable("Decoy", kDecoy, true)});
        if (mode == "Search") {
            kids.push_back(Findable("B", kB, false));
            // The decoy is left out of the item list, so two finds complete the level.
            fields["listObjectItem"] = json::array({RefTo("A"), RefTo("B")});
            fields["Destination"] = RefTo("Slots");
            kids.push_back(Obj("Slots", {}, json::array({Obj("S0"), Obj("S1")}), {0, -6, 0}));
        } else {
            // The decoy gets a cover as well, so the lens can see through to either one and the
            // tests can tell seeing from choosing.
            fields["listObjectRemove_Xray"] = json::array({RefTo("CoverA"), RefTo("CoverD")});
            fields["posSuccessXray"] = RefTo("Rest");
            kids.push_back(Obj("CoverA", json::array({{{"type", "SpriteRenderer"}}}), json::array(),
                               {kA.x, kA.y, 0}));
            kids.push_back(Obj("CoverD", json::array({{{"type", "SpriteRenderer"}}}), json::array(),
                               {kDecoy.x, kDecoy.y, 0}));
            kids.push_back(Obj("Rest", {}, {}, {3, 4, 0}));
        }
        w.assets.Write("Levels/Level1", LevelTemplate(mode, fields, kids));
        GameObject* glassObject = w.Named(mode == "Search" ? "modeSearch_Glass" : "modeXray_Glass");
        glassObject->AddComponent<MoveGlass>();
        GameObject* lens = GameObject::Create("Lens", glassObject);
        lens->AddComponent<CircleCollider2D>()->radius = 0.3f;
        lens->GetComponent<CircleCollider2D>()->isTrigger = true;
        lens->AddComponent<CheckMask>();
        w.Frame(2);
    }
    // The finger that puts the lens (at the glass) over `p`: the glass sits up-left of it.
    static Vec2 FingerFor(Vec2 p) { return p + Vec2{1.1f, -1.1f}; }
    // The forty frames let the glide settle. Each frame after the press closes a quarter of the
    // gap, so about 0.75^39, near 0.00001 of the distance, is left.
    void PressOver(Vec2 p) {
        w.Down(FingerFor(p));
        w.Frame(40);
    }
    // Moves the finger without lifting it, so the lens can cross several things within one press
    // and no release falls between them.
    void HoldOver(Vec2 p) {
        w.Move(FingerFor(p));
        w.Frame(40);
    }
    void LetGo() {
        w.Up();
        w.Frame();
    }
    // Looks the object up by name on each call, directly under the level's root. The result is
    // used without a null check, so the name must exist there.
    ItemSearch* Marker(const char* name) {
        return w.Level()
            ->gameObject()
            ->transform()
            ->Find(name)
            ->gameObject()
            ->GetComponent<ItemSearch>();
    }
    Vec2 At(const char* name) {
        return w.Level()->gameObject()->transform()->Find(name)->position().xy();
    }
    GameState state() { return w.screen->gameState; }

    ModesWorld w;
};

TEST_F(GlassAnswer, AtReleaseSweepingOverTheItemsFindsNothingUntilLetGoOnOne) {
    Build("Search", true);
    PressOver(kA);
    HoldOver(kB);
    HoldOver(kA);
    // Both items have been under the lens by now, so a count taken on touch would already read 2.
    EXPECT_EQ(w.Level()->countItem, 0) << "the lens passed over both";
    EXPECT_FALSE(Marker("A")->done);
    LetGo();
    EXPECT_EQ(w.Level()->countItem, 1);
    EXPECT_TRUE(Marker("A")->done);
    EXPECT_FALSE(Marker("B")->done);
    // The second press starts on A, already found, and ends on B. The count goes from 1 to 2
    // because only the place of release matters.
    PressOver(kA);
    HoldOver(kB);
    LetGo();
    EXPECT_EQ(w.Level()->countItem, 2);
    w.Run(1.5);
    EXPECT_NE(state(), GameState::Playing);
}

TEST_F(GlassAnswer, LettingGoOnADecoyUndoesTheFindsAndTheItemsGoBack) {
    Build("Search", true);
    PressOver(kA);
    LetGo();
    w.Run(0.1);
    // Stops here if A was never found, since a count of 0 and a cleared flag below would then
    // prove nothing.
    ASSERT_TRUE(Marker("A")->done);
    PressOver(kDecoy);
    LetGo();
    EXPECT_EQ(w.Level()->countItem, 0);
    EXPECT_FALSE(Marker("A")->done);
    // Two seconds cover the flight back, and would also let a win show if one were still pending.
    w.Run(2);
    EXPECT_EQ(At("A"), kA) << "back from its flight to the slot";
    EXPECT_EQ(state(), GameState::Playing);
    // Finding both again shows that the undo left the items and the count usable, not just reset.
    PressOver(kA);
    LetGo();
    PressOver(kB);
    LetGo();
    w.Run(1.5);
    EXPECT_NE(state(), GameState::Playing) << "found again, both win";
}

TEST_F(GlassAnswer, WithoutFindAtReleaseTouchingADecoyUndoesTheFinds) {
    Build("Search", false);
    PressOver(kA);
    EXPECT_EQ(w.Level()->countItem, 1) << "found at its first touch, as always";
    // The finger is still down, so the undo comes from the touch itself and not from a release.
    HoldOver(kDecoy);
    EXPECT_EQ(w.Level()->countItem, 0);
    EXPECT_FALSE(Marker("A")->done);
    LetGo();
    w.Run(2);
    EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(GlassAnswer, XrayAtReleaseWinsOnlyWhereTheGlassIsLetGo) {
    Build("Xray", true);
    PressOver(kA);
    HoldOver(kDecoy);
    LetGo();
    w.Run(2);
    EXPECT_EQ(state(), GameState::Playing) << "seen through its cover, not chosen";
    // The same two places in the opposite order: having crossed the decoy doesn't spoil a release
    // on the item.
    PressOver(kDecoy);
    HoldOver(kA);
    LetGo();
    w.Run(1);
    EXPECT_NE(state(), GameState::Playing);
}

}  // namespace
}  // namespace pr::test
