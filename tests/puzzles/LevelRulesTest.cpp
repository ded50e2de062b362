// The level component's rules: preparation per mode, the release and cut checks, the success
// path and its timeline, found items, hints and covering objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameplay/GameplayWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

// Marks the tutorials as done in the stored preferences. This has to happen before the level
// loads, or a tutorial could take part in a test of the plain rules.
void SkipTutorials() {
    for (const char* f : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7", "FirstTutLv8",
                          "FirstTutLv11", "FIRSTTUT_Drag"})
        PlayerPrefs::SetInt(f, 1);
}

// A world playing the template written as level 1.
struct RulesWorld : GameplayWorld {
    explicit RulesWorld(const json& level) {
        // The flags and the template must both be in place before this first frame, because that
        // is when the level is loaded.
        SkipTutorials();
        templates.Write("Levels/Level1", level);
        Frame();
    }
    GameObject* InLevel(const std::string& path) {
        // Paths start below the root of the level on screen, the first child of parentLevel, so a
        // level must have loaded. Inactive objects are found too, which lets tests read activeSelf
        // on hidden ones. An unknown path gives null.
        Transform* t = screen->parentLevel->GetChild(0)->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    GameState state() const { return screen->gameState; }
};

json SpriteObj(const std::string& name, std::vector<float> at = {}) {
    // The hint test relies on the sorting order of 3: it expects the blink to return to this
    // number.
    return Obj(name, json::array({{{"type", "SpriteRenderer"}, {"sortingOrder", 3}}}), {}, at);
}

// A search level: items I0.. at x = 0, 1, 2.., slots S0.. of Destination at y = -5, covers.
json SearchTemplate(int items, int slots) {
    json itemObjs = json::array(), slotObjs = json::array(), itemRefs = json::array();
    for (int i = 0; i < items; ++i) {
        itemObjs.push_back(SpriteObj("I" + std::to_string(i), {static_cast<float>(i), 2, 0}));
        itemRefs.push_back(RefTo("Items/I" + std::to_string(i)));
    }
    for (int i = 0; i < slots; ++i)
        slotObjs.push_back(Obj("S" + std::to_string(i), {}, {}, {10.0f + i, 7, 0}));
    // The null in listObjectRemove is deliberate: it makes the success path meet an empty entry.
    json fields{{"listObjectItem", itemRefs},
                {"listObjectRemove", json::array({RefTo("Cover"), nullptr})},
                {"Destination", RefTo("Destination")}};
    return LevelTemplate(
        "Search", fields,
        json::array({Obj("Items", {}, itemObjs), Obj("Destination", {}, slotObjs, {0, -5, 0}),
                     SpriteObj("Cover")}));
}

TEST(DrawRules, PointsWallsAndCountersAtTheStart) {
    RulesWorld w(DrawTemplate({{-2, 1}, {3, 4}, {0, -2}}));
    LevelManager* level = w.Level();
    ASSERT_NE(level, nullptr);
    // An assertion, not an expectation, since the loop below indexes the list up to 2.
    ASSERT_EQ(level->listHint.size(), 3u);
    EXPECT_EQ(level->totalpoint, 3);
    EXPECT_EQ(level->presentcount, 0);
    const Vec3 at[] = {{-2, 1, 0}, {3, 4, 0}, {0, -2, 0}};
    for (int i = 0; i < 3; ++i) {
        GameObject* point = level->listHint[i].get();
        // The points in play are separate objects under HintInstan, placed where the template's
        // own points are; those originals are switched off.
        EXPECT_EQ(point->parent(), w.InLevel("HintInstan"));
        EXPECT_EQ(point->transform()->position(), at[i]);
        EXPECT_FALSE(point->GetComponent<SpriteRenderer>()->enabled()) << "points start hidden";
        EXPECT_FALSE(w.InLevel("Hint/P" + std::to_string(i))->activeSelf());
    }
    // The extremes over the three points: x runs from -2 to 3, y from -2 to 4.
    EXPECT_EQ(level->posX_left, -2);
    EXPECT_EQ(level->posX_right, 3);
    EXPECT_EQ(level->posY_bottom, -2);
    EXPECT_EQ(level->posY_top, 4);
    // Each wall stands 3.5 outside its extreme: -2 - 3.5 = -5.5 on the left, 3 + 3.5 = 6.5 on the
    // right, and likewise -5.5 and 7.5 below and above. The other coordinate stays 0.
    EXPECT_EQ(w.InLevel("Walls/WallLeft")->transform()->position(), (Vec3{-5.5f, 0, 0}));
    EXPECT_EQ(w.InLevel("Walls/WallRight")->transform()->position(), (Vec3{6.5f, 0, 0}));
    EXPECT_EQ(w.InLevel("Walls/WallBottom")->transform()->position(), (Vec3{0, -5.5f, 0}));
    EXPECT_EQ(w.InLevel("Walls/WallTop")->transform()->position(), (Vec3{0, 7.5f, 0}));
    EXPECT_TRUE(w.InLevel("first")->activeSelf());
    EXPECT_FALSE(w.InLevel("success")->activeSelf());
    EXPECT_FALSE(w.InLevel("IconSuccess")->activeSelf());
}

TEST(DrawRules, LevelWithoutPointsIsWonAtTheFirstRelease) {
    RulesWorld w(DrawTemplate({}));
    EXPECT_EQ(w.Level()->totalpoint, 0);
    EXPECT_EQ(w.InLevel("Walls/WallLeft")->transform()->position(), (Vec3{0, 0, 0}));
    // Zero contacts already meet a total of zero. The success tests further down use this empty
    // template to win with a single tap.
    w.Tap();
    EXPECT_EQ(w.state(), GameState::Success);
}

// One stroke: how many contacts the points report, whether a wall was touched, and whether the
// release should win.
struct StrokeCase {
    const char* what;
    int contacts;
    bool wall;
    bool wins;
};

TEST(DrawRules, ReleaseJudgesTheStroke) {
    const StrokeCase cases[] = {
        {"every point", 3, false, true},
        {"one point missed", 2, false, false},
        {"a point reporting twice counts twice", 4, false, true},
        {"every point but a wall touched", 3, true, false},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.what);
        RulesWorld w(DrawTemplate({{-2, 1}, {3, 4}, {0, -2}}));
        LevelManager* level = w.Level();
        for (int i = 0; i < c.contacts; ++i) level->SuccessPoint();
        if (c.wall) level->CollisionWall();
        w.Tap();
        EXPECT_EQ(w.state(), c.wins ? GameState::Success : GameState::Playing);
        EXPECT_EQ(level->isWin, c.wins);
        // A lost stroke must clear both the count and the wall flag, or it would spoil the next
        // one.
        if (!c.wins) {
            EXPECT_EQ(level->presentcount, 0);
            EXPECT_FALSE(level->collisionWall);
        }
    }
}

TEST(DrawRules, AfterAFailedStrokeTheNextStartsFromZero) {
    RulesWorld w(DrawTemplate({{-2, 1}, {3, 4}}));
    LevelManager* level = w.Level();
    level->SuccessPoint();
    level->SuccessPoint();
    level->CollisionWall();
    w.Tap();
    ASSERT_EQ(w.state(), GameState::Playing);
    // The lost stroke had both contacts. If its count were carried over, this one would make 3 of
    // 2 and win.
    level->SuccessPoint();
    w.Tap();
    EXPECT_EQ(w.state(), GameState::Playing) << "one contact of the new stroke is not enough";
    level->SuccessPoint();
    level->SuccessPoint();
    w.Tap();
    EXPECT_EQ(w.state(), GameState::Success);
}

TEST(DrawRules, ReleaseOutsidePlayingJudgesNothing) {
    RulesWorld w(DrawTemplate({{-2, 1}, {3, 4}}));
    LevelManager* level = w.Level();
    w.screen->gameState = GameState::Win;
    level->SuccessPoint();
    w.Tap();
    // One contact of two would lose and be reset to 0 if it were judged. The 1 that remains shows
    // that the release was ignored.
    EXPECT_EQ(level->presentcount, 1);
    EXPECT_EQ(w.state(), GameState::Win);
}

TEST(SuccessPath, DrawTimelineWithoutAnimator) {
    RulesWorld w(DrawTemplate({}));
    w.g.services().Device();  // the device records vibrations
    // Counted beforehand so that the check is for one more vibration, whatever was recorded
    // earlier.
    size_t vibrations = w.g.services().Device().VibrationCalls().size();
    w.Tap();
    ASSERT_EQ(w.state(), GameState::Success);
    EXPECT_EQ(w.g.services().Device().VibrationCalls().size(), vibrations + 1);
    EXPECT_TRUE(w.InLevel("success")->activeSelf());
    EXPECT_FALSE(w.InLevel("first")->activeSelf());
    EXPECT_FALSE(w.InLevel("HintInstan")->activeSelf());
    // Success lasts about half a second: still there after 0.46 s, replaced by Win at 0.52 s. The
    // next button follows about one second after that, between 1.46 s and 1.52 s.
    w.Run(0.46);
    EXPECT_EQ(w.state(), GameState::Success);
    w.Run(0.06);
    EXPECT_EQ(w.state(), GameState::Win);
    w.Run(0.94);
    EXPECT_FALSE(w.Active("btnNext"));
    w.Run(0.06);
    EXPECT_TRUE(w.Active("btnNext"));
}

json AnimatedDraw() {
    json animator{
        {"type", "Animator"},
        {"states", json::array({{{"name", "Idle"}, {"loop", true}, {"clip", {{"length", 1}}}},
                                {{"name", "Win"}, {"clip", {{"length", 0.5}}}},
                                {{"name", "WinAnimation"}, {"clip", {{"length", 1}}}}})},
        {"defaultState", "Idle"}};
    // The reference is only a path, so the object it names can be added on the next line.
    json level = DrawTemplate({}, {{"anim", RefTo("Anim")}});
    level["children"].push_back(Obj("Anim", json::array({animator})));
    return level;
}

TEST(SuccessPath, AnimatedLevelPlaysItsStatesAndShowsNextAfterTwoSeconds) {
    RulesWorld w(AnimatedDraw());
    auto* anim = w.InLevel("Anim")->GetComponent<Animator>();
    EXPECT_FALSE(w.InLevel("first")->activeSelf()) << "an animated draw level shows its animator";
    w.Tap();
    EXPECT_EQ(anim->currentStateName(), "Win");
    EXPECT_FALSE(w.InLevel("success")->activeSelf());
    // Just past the 0.5 s clip of the Win state. The animator moves on to WinAnimation and the
    // game state is Win by the same moment.
    w.Run(0.52);
    EXPECT_EQ(anim->currentStateName(), "WinAnimation");
    EXPECT_EQ(w.state(), GameState::Win);
    // The button comes between 2.46 s and 2.52 s after the tap, so about 2 s after the Win state,
    // twice the wait of a level without an animator.
    w.Run(1.94);
    EXPECT_FALSE(w.Active("btnNext"));
    w.Run(0.06);
    EXPECT_TRUE(w.Active("btnNext"));
}

TEST(SuccessPath, VibrateOffSuppressesTheVibration) {
    RulesWorld w(DrawTemplate({}));
    // Set after the level has loaded, so the preference must be read when the level is won.
    PlayerPrefs::SetInt("VibrateOff", 1);
    size_t vibrations = w.g.services().Device().VibrationCalls().size();
    w.Tap();
    ASSERT_EQ(w.state(), GameState::Success);
    EXPECT_EQ(w.g.services().Device().VibrationCalls().size(), vibrations);
}

TEST(SuccessPath, DragHidesItsItemUnlessTold) {
    for (bool hide : {true, false}) {
        json fields{{"itemDrag", RefTo("first/Item")}, {"hideItem", hide}};
        json level = LevelTemplate("Drag", fields);
        // Relies on the template's first child being the object named first.
        level["children"][0]["children"] = json::array({Obj("Item")});
        RulesWorld w(level);
        w.Level()->ShowSuccess();
        // activeSelf reads the item's own switch. Its parent is switched off in both cases, so
        // being visible on screen would not tell them apart.
        EXPECT_EQ(w.InLevel("first/Item")->activeSelf(), !hide) << "hideItem " << hide;
        EXPECT_FALSE(w.InLevel("first")->activeSelf());
        EXPECT_TRUE(w.InLevel("success")->activeSelf());
    }
}

TEST(SearchRules, SlotsAndCoversAtTheStart) {
    RulesWorld w(SearchTemplate(3, 4));
    LevelManager* level = w.Level();
    EXPECT_EQ(level->totalItem, 3);
    ASSERT_EQ(level->listDestination.size(), 3u);
    // Three slots are spread 2 apart and centred on Destination. The template had them at x = 10,
    // 11, 12 and y = 7, so these numbers can only come from the level's own arrangement.
    const float xs[] = {-2, 0, 2};
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = w.InLevel("Destination/S" + std::to_string(i));
        EXPECT_TRUE(slot->activeSelf());
        EXPECT_EQ(slot->transform()->localPosition, (Vec3{xs[i], 0, 0}));
    }
    // With 3 items the fourth slot is spare: it is switched off and left out of listDestination.
    EXPECT_FALSE(w.InLevel("Destination/S3")->activeSelf());
    EXPECT_TRUE(w.InLevel("Cover")->activeSelf());
}

TEST(SearchRules, FourItemsKeepTheTemplatesSlots) {
    RulesWorld w(SearchTemplate(4, 4));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.InLevel("Destination/S" + std::to_string(i))->transform()->localPosition,
                  (Vec3{10.0f + i, 7, 0}));
}

TEST(SearchRules, WinComesOnePointThreeSecondsAfterTheLastFind) {
    RulesWorld w(SearchTemplate(3, 3));
    LevelManager* level = w.Level();
    Transform* items[] = {w.InLevel("Items/I0")->transform(), w.InLevel("Items/I1")->transform(),
                          w.InLevel("Items/I2")->transform()};
    level->SuccessItem(items[0]);
    // Longer than the 1.3 s flight, so this item has landed before the next is found.
    w.Run(2.0);
    level->SuccessItem(items[1]);
    w.Run(2.0);
    EXPECT_EQ(w.state(), GameState::Playing);
    level->SuccessItem(items[2]);
    w.Run(1.26);
    EXPECT_EQ(w.state(), GameState::Playing);
    w.Run(0.06);
    EXPECT_EQ(w.state(), GameState::Success);
    for (int i = 0; i < 3; ++i) {
        // Items were found in index order, so item i must sit on slot i. The z scale of 0 is part
        // of the expected end value.
        EXPECT_EQ(items[i]->position(), level->listDestination[i]->position()) << i;
        EXPECT_EQ(items[i]->localScale, (Vec3{1, 1, 0})) << i;
    }
}

TEST(SearchRules, AnEarlierItemStillInFlightStartsTheWin) {
    RulesWorld w(SearchTemplate(3, 3));
    LevelManager* level = w.Level();
    level->SuccessItem(w.InLevel("Items/I0")->transform());
    w.Run(2.0);
    level->SuccessItem(w.InLevel("Items/I1")->transform());
    w.Run(0.2);
    level->SuccessItem(w.InLevel("Items/I2")->transform());
    // The second item lands 1.3 s after it was found, 1.1 s after the third was found.
    w.Run(1.06);
    EXPECT_EQ(w.state(), GameState::Playing);
    w.Run(0.06);
    EXPECT_EQ(w.state(), GameState::Success);
}

TEST(SearchRules, SuccessFadesTheCoversAndSkipsEmptyEntries) {
    RulesWorld w(SearchTemplate(1, 1));
    w.Level()->ShowSuccess();
    // The fade takes about 0.3 s: the cover is still on at 0.26 s and off at 0.32 s. Its alpha
    // ends at 0 with the other channels unchanged.
    w.Run(0.26);
    EXPECT_TRUE(w.InLevel("Cover")->activeSelf());
    w.Run(0.06);
    EXPECT_FALSE(w.InLevel("Cover")->activeSelf());
    EXPECT_EQ(w.InLevel("Cover")->GetComponent<SpriteRenderer>()->color, (Color{1, 1, 1, 0}));
}

TEST(SearchRules, CoverWithoutAPictureGoesAtOnce) {
    json level = SearchTemplate(1, 1);
    // The level component is the first in the template. Its list is replaced so that it names just
    // an object without a SpriteRenderer.
    level["components"][0]["listObjectRemove"] = json::array({RefTo("Plain")});
    level["children"].push_back(Obj("Plain"));
    RulesWorld w(level);
    w.Level()->ShowSuccess();
    // No frame has run since ShowSuccess: with nothing to fade, the object is switched off inside
    // the call.
    EXPECT_FALSE(w.InLevel("Plain")->activeSelf());
}

TEST(SearchRules, HintBlinksUntilThePlayerActs) {
    RulesWorld w(SearchTemplate(1, 1));
    auto* sprite = w.InLevel("Items/I0")->GetComponent<SpriteRenderer>();
    // Set by hand because the test calls the hint directly; the blinking depends on this flag.
    w.screen->isShowHint = true;
    w.Level()->ShowHintSearch();
    w.Run(0.52);
    EXPECT_EQ(sprite->sortingOrder, 7);
    w.Run(0.5);
    EXPECT_EQ(sprite->sortingOrder, 3);
    w.Run(0.5);
    EXPECT_EQ(sprite->sortingOrder, 7);
    // Called while the sprite is raised to 7. The order must come back to 3, or the item would
    // stay drawn above its neighbours.
    w.screen->CheckHintTut();
    w.Run(0.5);
    EXPECT_EQ(sprite->sortingOrder, 3);
    w.Run(1.0);
    EXPECT_EQ(sprite->sortingOrder, 3);
}

json XrayTemplate() {
    // As in the search template, the null checks that an empty entry is skipped, here by the hint
    // as well as by the success path.
    json fields{{"listObjectRemove_Xray", json::array({RefTo("Cover"), nullptr})},
                {"posSuccessXray", RefTo("Target")},
                {"itemXray", RefTo("Hidden")}};
    return LevelTemplate(
        "Xray", fields,
        json::array({SpriteObj("Cover"), Obj("Hidden"), Obj("Target", {}, {}, {-1, 3, 0})}));
}

TEST(XrayRules, FoundItemGlidesTheGlassThenWins) {
    RulesWorld w(XrayTemplate());
    Transform* glass = w.screen->modeXray_Glass->transform();
    // Fixes the starting point, so that arriving at Target's {-1, 3, 0} proves the glass has
    // moved.
    ASSERT_EQ(glass->position(), (Vec3{3, -4, 0}));
    w.Level()->SuccessItem(w.InLevel("Hidden")->transform());
    // The glide takes about 0.3 s, and the win waits for it: still Playing at 0.26 s, Success at
    // 0.32 s.
    w.Run(0.26);
    EXPECT_EQ(w.state(), GameState::Playing);
    w.Run(0.06);
    EXPECT_EQ(w.state(), GameState::Success);
    EXPECT_EQ(glass->position(), (Vec3{-1, 3, 0}));
    // The pictures change in order: at 0.62 s the cover is gone but the success picture is still
    // off, and by 0.92 s it has replaced the first one.
    w.Run(0.3);
    EXPECT_FALSE(w.InLevel("Cover")->activeSelf());
    EXPECT_FALSE(w.InLevel("success")->activeSelf());
    w.Run(0.3);
    EXPECT_TRUE(w.InLevel("success")->activeSelf());
    EXPECT_FALSE(w.InLevel("first")->activeSelf());
}

TEST(XrayRules, HintTogglesTheCoversAndRestoresThem) {
    RulesWorld w(XrayTemplate());
    auto* cover = w.InLevel("Cover")->GetComponent<SpriteRenderer>();
    w.screen->isShowHint = true;
    w.Level()->ShowHintXray();
    w.Run(0.52);
    // This hint toggles the renderer about every half second, while the search hint changes the
    // sorting order.
    EXPECT_FALSE(cover->enabled());
    w.Run(0.5);
    EXPECT_TRUE(cover->enabled());
    w.Run(0.5);
    EXPECT_FALSE(cover->enabled());
    // Cleared while the cover is hidden, so ending the hint must leave it visible again.
    w.screen->isShowHint = false;
    w.Run(0.5);
    EXPECT_TRUE(cover->enabled());
}

TEST(CutRules, PiecesAboveTheLinePostponeTheCheckBySeconds) {
    // Pieces start at y = -1 and y = 3 with the line at 0. The second is above it, so loading the
    // level postpones the check instead of winning.
    RulesWorld w(CutTemplate({-1, 3}, 0));
    LevelManager* level = w.Level();
    EXPECT_EQ(level->modeCut_posWin_Y, 0);
    EXPECT_TRUE(level->modeCut_check);
    EXPECT_TRUE(level->IsInvoking("CooldownTimeCheckWin"));
    // A piece at y = 0 no longer counts as above the line; the comparison leaves the line itself
    // out.
    w.InLevel("Items/Piece1")->transform()->SetPosition({0, 0, 0});  // exactly at the line
    w.Run(0.9);
    EXPECT_EQ(w.state(), GameState::Playing) << "the cooldown is not over";
    // 1.04 s after loading, just past the cooldown of about one second, the check runs again and
    // finds no piece above.
    w.Run(0.14);
    EXPECT_EQ(w.state(), GameState::Success);
    EXPECT_TRUE(level->modeCut_check);
}

TEST(CutRules, NoPiecesWinsInTheFirstFrame) {
    RulesWorld w(CutTemplate({}, 0));
    // The constructor has already run the one frame needed: with no pieces, none is above the line
    // and no cooldown starts.
    EXPECT_EQ(w.state(), GameState::Success);
}

TEST(LevelLookup, NoLevelOnScreenMeansNoLevelComponent) {
    // Uses the base world directly, because RulesWorld would write a template for level 1.
    GameplayWorld w;
    SkipTutorials();
    // Raised so that the level chosen next lies within the range of known levels and the lookup
    // fails on the template alone.
    w.gm->maxLevel = 9999;
    PlayerPrefs::SetInt("CurrentLevel", 9990);  // no such template
    w.Frame();
    EXPECT_EQ(LevelManager::Live(), nullptr);
    // A release must also cope with there being no level component, and leave the game state as it
    // was.
    w.Tap();
    EXPECT_EQ(LevelManager::Live(), nullptr);
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
}

}  // namespace
}  // namespace pr::test
