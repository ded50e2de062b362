/*
 * Moves the magnifier with simulated mouse presses and touches, steps the frames, then reads where
 * the glass is or how many items the level has counted. The glass glides toward a point up-left of
 * the finger, and its child lens carries the trigger that meets the items' colliders. Build must
 * come first in every test, because it writes the level, fits the glass and lens, and runs the
 * frames that start them.
 */
#include <gtest/gtest.h>

#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "puzzles/ModesWorld.h"
#include "puzzles/search/CheckMask.h"
#include "puzzles/search/ItemSearch.h"
#include "puzzles/search/MoveGlass.h"

namespace pr::test {
namespace {

// Without the marker the object keeps its tag and collider, so the lens can still meet it, but
// nothing on it can be reported as found.
json SearchItem(const std::string& name, Vec2 at, bool withMarker = true) {
    json components = json::array({{{"type", "BoxCollider2D"}, {"size", {0.6f, 0.6f}}}});
    if (withMarker) components.push_back({{"type", "ItemSearch"}});
    json o = Obj(name, components, json::array(), {at.x, at.y, 0});
    o["tag"] = "ObjectSearch";
    return o;
}

// A search level with its items (one slot each) and the screen's magnifier with a lens; a UI
// button-sized rectangle at the bottom-left of the screen.
class Glass : public ::testing::Test {
  protected:
    void Build(json items, int slots) {
        json fields{{"listObjectItem", json::array()}, {"Destination", RefTo("Slots")}};
        json slotObjects = json::array();
        for (int i = 0; i < slots; ++i) slotObjects.push_back(Obj("S" + std::to_string(i)));
        // An item with its marker has two components, a stray only its collider, so the size test
        // keeps strays out of the list of things to find. They still become children of the level
        // below.
        for (auto& item : items)
            if (item.contains("components") && item["components"].size() > 1)
                fields["listObjectItem"].push_back(RefTo(item["name"]));
        json kids = json::array({Obj("Slots", {}, slotObjects, {0, -6, 0})});
        for (auto& item : items) kids.push_back(item);
        w.assets.Write("Levels/Level1", LevelTemplate("Search", fields, kids));

        GameObject* glassObject = w.Named("modeSearch_Glass");
        glass = glassObject->AddComponent<MoveGlass>();
        GameObject* lens = GameObject::Create("Lens", glassObject);
        lens->AddComponent<CircleCollider2D>()->isTrigger = true;
        lens->AddComponent<CheckMask>();

        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        auto* button = GameObject::Create("Button", canvas, true);
        // The cast holds because the button was created as a UI object, with true as the last
        // argument.
        auto* rt = static_cast<RectTransform*>(button->transform());
        // Anchors and pivot all sit at the corner, so the 300 by 300 rectangle grows up and right
        // from the bottom-left of the canvas.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {300, 300};
        button->AddComponent<Image>();
        w.Frame(2);
    }
    Vec2 at() { return glass->transform()->position().xy(); }

    ModesWorld w;
    MoveGlass* glass = nullptr;
};

TEST_F(Glass, GlidesUpAndLeftOfTheFingerButNotOnThePressFrame) {
    Build(json::array(), 1);
    ASSERT_EQ(at(), (Vec2{3, -4}));
    w.Down({1, 1});
    w.Frame();
    // The press frame leaves the glass at its start; the glide begins on the following one.
    EXPECT_EQ(at(), (Vec2{3, -4}));
    w.Frame();
    // A quarter of the way toward (1 - 1.1, 1 + 1.1).
    EXPECT_NEAR(at().x, 3 + (-0.1f - 3) * 0.25f, 1e-4);
    // In numbers, x goes from 3 to 2.225 and y from -4 to -2.475.
    EXPECT_NEAR(at().y, -4 + (2.1f + 4) * 0.25f, 1e-4);
    w.Frame(60);
    EXPECT_NEAR(at().x, -0.1f, 1e-3);
    EXPECT_NEAR(at().y, 2.1f, 1e-3);
    w.Up();
    w.Frame(5);
    EXPECT_NEAR(at().x, -0.1f, 1e-3) << "releasing leaves the glass where it is";
}

TEST_F(Glass, AClampKeepsItInsideThePlayAreaNearTheBottomLeftCorner) {
    Build(json::array(), 1);
    w.Down({-5.3f, -9.5f});
    w.Frame(80);
    // The finger asks for (-5.3 - 1.1, -9.5 + 1.1) = (-6.4, -8.4). Both coordinates lie past the
    // limits, so the glass stops at -6 and -5.5.
    EXPECT_NEAR(at().x, -6, 1e-3);
    EXPECT_NEAR(at().y, -5.5f, 1e-3);
}

TEST_F(Glass, ATouchThatBeginsOnTheUiNeverMovesIt) {
    Build(json::array(), 1);
    w.TouchDown({-5, -9});  // on the button
    w.Frame();
    // Dragging off the button doesn't free the glass: where the touch began decides for the whole
    // touch, and clickUI remembers it until a new one starts.
    w.TouchMove({0, 0});
    w.Frame(20);
    EXPECT_EQ(at(), (Vec2{3, -4}));
    EXPECT_TRUE(glass->clickUI);
    w.TouchUp();
    w.Frame();
    // The next touch, outside the UI, moves it again.
    w.TouchDown({0, 0});
    w.Frame(10);
    EXPECT_NE(at(), (Vec2{3, -4}));
}

// The same spot on the button as in the touch test, but pressed with the mouse. The UI check holds
// back touches only.
TEST_F(Glass, AMousePressOnTheUiStillMovesIt) {
    Build(json::array(), 1);
    w.Down({-5, -9});
    w.Frame(10);
    EXPECT_FALSE(glass->clickUI);
    EXPECT_NE(at(), (Vec2{3, -4}));
}

TEST_F(Glass, APressClearsTheBlinkingHint) {
    Build(json::array(), 1);
    w.screen->isShowHint = true;
    w.Down({0, 0});
    // One frame is enough: the hint goes on the press itself, before the glass has moved.
    w.Frame();
    EXPECT_FALSE(w.screen->isShowHint);
}

TEST_F(Glass, EachItemIsReportedOnceAndUnmarkedOnesNever) {
    // Two items are listed and "Other" is never visited, so the level can't be won midway and
    // stays in play to the end.
    Build(json::array({SearchItem("Found", {1, 1}), SearchItem("Stray", {-3, 1}, false),
                       SearchItem("Other", {3, 6})}),
          2);
    // Lens centre = finger + (-1.1, 1.1): over "Found", away, back again.
    w.Down({2.1f, -0.1f});
    w.Frame(40);
    EXPECT_EQ(w.Level()->countItem, 1);
    EXPECT_TRUE(w.Level()->listObjectItem[0]->GetComponent<ItemSearch>()->done);
    // The lens goes to (2.9, -2.9), clear of all three objects, so coming back is a fresh contact
    // with "Found".
    w.Move({4, -4});
    w.Frame(40);
    w.Move({2.1f, -0.1f});
    w.Frame(40);
    EXPECT_EQ(w.Level()->countItem, 1) << "an item already found is not reported again";
    w.Move({-1.9f, -0.1f});  // over the item without an ItemSearch
    w.Frame(40);
    EXPECT_EQ(w.Level()->countItem, 1);
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
}

TEST_F(Glass, FindingEveryItemWinsTheSearch) {
    Build(json::array({SearchItem("A", {1, 1}), SearchItem("B", {-2, 3})}), 2);
    w.Down({2.1f, -0.1f});
    w.Frame(30);
    // The lens target is (-0.9 - 1.1, 1.9 + 1.1) = (-2, 3), the centre of B.
    w.Move({-0.9f, 1.9f});
    w.Frame(30);
    EXPECT_EQ(w.Level()->countItem, 2);
    // The count is complete at once, but the state is read only after time for the win to follow.
    w.Run(1.5);
    EXPECT_NE(w.screen->gameState, GameState::Playing);
}

}  // namespace
}  // namespace pr::test
