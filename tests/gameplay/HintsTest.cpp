// Hints: the free tutorial hints, the hint button (free on main-sequence level 2, otherwise a
// rewarded ad), the hint of each mode, the hint count and its events, the drag hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PopupsWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzles/erase/EraseLevel.h"
#include "puzzles/erase/HintObject.h"

namespace pr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the gameplay screen without a display and checks when a hint is given, what it costs and
// what it shows. A test stores its level and flags in PlayerPrefs and writes its template before
// the first frame, because that frame builds the level from them; a later change of level needs a
// call to SetupLevel. Hints then come from the setup itself, from ClickButtonHint or from a direct
// call of ShowHintSuccess. Results are read back from the stored count, the lit points, the button
// and the hand. Run takes simulated seconds, so delays can be bracketed closely.
int HintCount() {
    return PlayerPrefs::GetInt("count_rewardads", 0);
}

// Counts the hint points that are lit. Empty references are skipped, but a live point must already
// carry a SpriteRenderer and the level must exist, as neither is checked here.
int EnabledPoints(LevelManager* level) {
    int n = 0;
    for (auto& point : level->listHint)
        if (point && point->GetComponent<SpriteRenderer>()->enabled()) ++n;
    return n;
}

// Takes the list by value, so the filter works on its own copy. Searching backwards from position
// 0 can match only at the start, which makes this a prefix test.
std::vector<std::string> Tallies(std::vector<std::string> events) {
    std::erase_if(events, [](const std::string& e) { return e.rfind("Tally_", 0) != 0; });
    return events;
}

// The hand tests compute their expected positions from these two points, so moving the item from
// (-2, 0) or the target from (3, 1) changes their numbers as well.
json DragTemplate() {
    return LevelTemplate(
        "Drag", {{"itemDrag", RefTo("Item")}, {"posSuccessDrag", RefTo("Target")}},
        json::array({Obj("Item", {}, {}, {-2, 0, 0}), Obj("Target", {}, {}, {3, 1, 0})}));
}

// Levels 2, 3 and 7 have a tutorial row without a free hint and level 12 has no row, so both ways
// of getting nothing are covered.
TEST(FreeHints, TutorialRowsOfLevelsOneSixAndElevenGiveOneAfterATenthOfASecond) {
    const struct {
        int level;
        bool free;
    } cases[] = {{1, true}, {2, false}, {3, false}, {6, true}, {7, false}, {11, true}, {12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PopupsWorld w;
        PlayerPrefs::SetInt("CurrentLevel", c.level);
        w.templates.Write("Levels/Level" + std::to_string(c.level), DrawTemplate({{0, 0}, {1, 1}}));
        w.Frame();
        // The two runs of 0.06 s check at about 0.06 s and 0.12 s, one on each side of the 0.1 s
        // delay.
        w.Run(0.06);
        EXPECT_EQ(HintCount(), 0);
        EXPECT_TRUE(w.Active("btnHint"));
        w.Run(0.06);
        EXPECT_EQ(HintCount(), c.free ? 1 : 0);
        EXPECT_EQ(w.Active("btnHint"), !c.free);
        EXPECT_EQ(EnabledPoints(w.Level()), c.free ? 2 : 0);
        // A tutorial hint is counted like a bought one, yet it leaves useHint off.
        EXPECT_FALSE(w.screen->useHint);
    }
}

// Half a second is five times the delay of the free hint, so a scheduled one would have shown up
// by then.
TEST(FreeHints, ARowWhoseFlagIsStoredGivesNone) {
    PopupsWorld w;
    PlayerPrefs::SetInt("FirstTutLv1", 1);
    w.templates.Write("Levels/Level1", DrawTemplate({{0, 0}}));
    w.Frame();
    w.Run(0.5);
    EXPECT_EQ(HintCount(), 0);
    EXPECT_TRUE(w.Active("btnHint"));
}

// The start-up plays a main-sequence draw level first, which leaves the drag flag untouched. The
// chapter level is then the first drag level, and its hint is checked straight after SetupLevel
// with no frame in between.
TEST(FreeHints, TheFirstDragLevelEverGivesOneAtOnceInAChapterToo) {
    PopupsWorld w;
    SkipTutorials();
    w.templates.Write("Levels/Level1", DrawTemplate({{0, 0}}));
    w.templates.Write("LevelsChapterHuman/Level1", DragTemplate());
    w.templates.Write("LevelsChapterHuman/Level2", DragTemplate());
    w.Frame();
    w.gm->currentChapter = Chapter::Human;  // chosen in the menu after the start-up
    w.screen->SetupLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("FIRSTTUT_Drag"), 1);
    EXPECT_EQ(HintCount(), 1);
    EXPECT_TRUE(w.Active("modeDrag_Tut"));
    EXPECT_FALSE(w.Active("btnHint"));
    EXPECT_FALSE(w.screen->useHint);

    // The second drag level finds the flag stored, so the count stays at 1 and the hint button
    // comes back.
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 2);
    w.screen->SetupLevel();
    w.Frame();
    EXPECT_EQ(HintCount(), 1) << "only the first drag level ever";
    EXPECT_TRUE(w.Active("btnHint"));
}

// A world whose rewarded ad has loaded, playing a draw level.
struct AdWorld : PopupsWorld {
    // Chapter::Max selects the main sequence here. Level number and template are written before
    // the first run because the screen builds its level during it, and the four seconds give the
    // rewarded ad time to load.
    explicit AdWorld(int level, Chapter chapter = Chapter::Max,
                     const std::string& sim = R"({"ads": {"interstitial": {"fill": false}}})")
        : PopupsWorld(sim) {
        SkipTutorials();
        if (chapter == Chapter::Max) {
            PlayerPrefs::SetInt("CurrentLevel", level);
            templates.Write("Levels/Level" + std::to_string(level), DrawTemplate({{0, 0}, {2, 0}}));
            Run(4);
        } else {
            PlayerPrefs::SetInt("CurrentLevel_Chapter_" + ChapterName(chapter), level);
            templates.Write(
                "LevelsChapter" + ChapterName(chapter) + "/Level" + std::to_string(level),
                DrawTemplate({{0, 0}, {2, 0}}));
            Run(4);
            // SetupLevel has to follow the change of chapter, since the start-up has already built
            // a main-sequence level.
            gm->currentChapter = chapter;  // chosen in the menu after the start-up
            screen->SetupLevel();
            Frame();
        }
        // Drops the events of the start-up, so a test sees just those it causes.
        Events();
    }
};

// The overlay and its flag are switched on by hand because the stored tutorial flags keep the
// setup from showing them. Unlike the free tutorial hints, this one is not added to the count.
TEST(ClickButtonHint, MainSequenceLevelTwoIsFreeImmediateAndReleasesDrawing) {
    AdWorld w(2);
    w.screen->showTutLv2 = true;
    w.screen->tutorial_lv2->SetActive(true);
    w.screen->ClickButtonHint();
    EXPECT_FALSE(AdsManager::rewardAdsPosition.has_value()) << "no ad asked for";
    EXPECT_FALSE(w.Active("btnHint"));
    EXPECT_FALSE(w.Active("tutorial_lv2"));
    EXPECT_FALSE(w.screen->showTutLv2);
    EXPECT_EQ(EnabledPoints(w.Level()), 2);
    EXPECT_FALSE(w.screen->useHint);
    EXPECT_EQ(HintCount(), 0) << "not counted";
}

// The same level number as in the free case, so it is the chapter that makes the difference. The
// click only asks for the ad; points, button, useHint and count change when the reward arrives
// within the next six seconds.
TEST(ClickButtonHint, ChapterLevelTwoBuysTheHintWithARewardedAd) {
    AdWorld w(2, Chapter::Circle);
    w.screen->ClickButtonHint();
    EXPECT_EQ(AdsManager::rewardAdsPosition, "ra_hint");
    EXPECT_TRUE(w.Active("btnHint")) << "nothing before the reward";
    EXPECT_EQ(EnabledPoints(w.Level()), 0);
    w.Run(6);
    EXPECT_FALSE(w.Active("btnHint"));
    EXPECT_EQ(EnabledPoints(w.Level()), 2);
    EXPECT_TRUE(w.screen->useHint);
    EXPECT_EQ(HintCount(), 1);
}

// With no fill for rewarded ads none can become ready, however long the world runs. Eight seconds
// exceed the six in which a reward arrives elsewhere, so a late hint would be noticed.
TEST(ClickButtonHint, NoAdReadyShowsTheToastAndGivesNothing) {
    AdWorld w(5, Chapter::Max,
              R"({"ads": {"interstitial": {"fill": false}, "rewarded": {"fill": false}}})");
    w.screen->ClickButtonHint();
    w.Run(8);
    const auto& toasts = w.g.services().Device().Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "No internet connection!");
    EXPECT_TRUE(w.Active("btnHint"));
    EXPECT_EQ(EnabledPoints(w.Level()), 0);
    EXPECT_FALSE(w.screen->useHint);
    EXPECT_EQ(HintCount(), 0);
}

// The screen is destroyed while the ad is still pending, so the reward comes back to an object
// that no longer exists. The count lives in PlayerPrefs and can still be read afterwards.
TEST(ClickButtonHint, ARewardAfterTheScreenIsGoneReachesNothing) {
    AdWorld w(5);
    w.screen->ClickButtonHint();
    Destroy(w.screen->gameObject());
    w.Run(7);
    EXPECT_EQ(HintCount(), 0);
}

TEST(ShowHintSuccess, TheThirdAndTheFifthHintSendTheirEventOnce) {
    PopupsWorld w;
    SkipTutorials();
    w.templates.Write("Levels/Level1", DrawTemplate({{0, 0}}));
    w.Frame();
    w.Events();
    // One entry per call, which pins each event to the hint that caused it: index 2 is the third
    // hint and index 4 the fifth.
    std::vector<std::vector<std::string>> sent;
    for (int i = 0; i < 7; ++i) {
        w.screen->ShowHintSuccess();
        sent.push_back(Tallies(w.Events()));
    }
    EXPECT_EQ(HintCount(), 7);
    using V = std::vector<std::string>;
    EXPECT_THAT(sent, ElementsAre(V{}, V{}, V{"Tally_Event_Success_Reward_3"}, V{},
                                  V{"Tally_Event_Success_Reward_5"}, V{}, V{}));
}

// Starting from a count of 2 makes the next hint the third. The flag has the same name as the
// event and suppresses the event, not the counting.
TEST(ShowHintSuccess, AnEventAlreadySentIsNotSentAgain) {
    PopupsWorld w;
    SkipTutorials();
    w.templates.Write("Levels/Level1", DrawTemplate({{0, 0}}));
    w.Frame();
    PlayerPrefs::SetInt("count_rewardads", 2);
    PlayerPrefs::SetInt("Tally_Event_Success_Reward_3", 1);
    w.Events();
    w.screen->ShowHintSuccess();
    EXPECT_THAT(Tallies(w.Events()), IsEmpty());
    EXPECT_EQ(HintCount(), 3);
}

TEST(ShowHintSuccess, ACutLevelOnlyHidesTheButtonAndCounts) {
    PopupsWorld w;
    SkipTutorials();
    w.templates.Write("Levels/Level1", CutTemplate({5}, 0));
    w.Frame();
    // A main-sequence cut level starts with the hint button hidden, so it is switched on first;
    // otherwise the check that it gets hidden would prove nothing.
    w.screen->btnHint->SetActive(true);
    w.screen->ShowHintSuccess();
    EXPECT_FALSE(w.Active("btnHint"));
    EXPECT_EQ(HintCount(), 1);
    EXPECT_FALSE(w.screen->isShowHint);
    EXPECT_FALSE(w.Active("modeDrag_Tut"));
}

// C is no target but has a hint, and it must play too: having a hint decides, not being a target.
// B shows that a sprite without one is passed over.
TEST(ShowHintSuccess, AnEraseLevelPlaysTheHintOfEverySpriteThatHasOne) {
    ModesWorld w;
    SkipTutorials();
    WriteEraseLevel(w, {{.name = "A", .at = {-2, 0}, .hint = true},
                        {.name = "B", .at = {0, 0}},
                        {.name = "C", .at = {2, 0}, .target = false, .hint = true}});
    w.Frame(2);
    ASSERT_EQ(w.brush->objectErasers.size(), 3u);
    w.screen->ShowHintSuccess();
    for (const char* name : {"A", "C"}) {
        HintObject* hint = Erasable(w, name)->hintObject.get();
        ASSERT_TRUE(hint) << name;
        EXPECT_TRUE(hint->_anim->enabled()) << name;
    }
    EXPECT_FALSE(Erasable(w, "B")->hintObject);
    EXPECT_FALSE(w.Active("btnHint"));
    EXPECT_EQ(HintCount(), 1);
}

// These levels have no points to light; the hint raises isShowHint, which a cut level leaves off.
TEST(ShowHintSuccess, SearchAndXrayStartTheBlink) {
    for (const char* mode : {"Search", "Xray"}) {
        SCOPED_TRACE(mode);
        PopupsWorld w;
        SkipTutorials();
        w.templates.Write("Levels/Level1", LevelTemplate(mode));
        w.Frame();
        w.screen->ShowHintSuccess();
        EXPECT_TRUE(w.screen->isShowHint);
        EXPECT_FALSE(w.Active("btnHint"));
    }
}

// A drag level played after the first-drag free hint has been used up.
struct DragWorld : PopupsWorld {
    // The drag flag is stored before the first frame, so setup starts no hand of its own and the
    // loop under test is the one the test starts.
    DragWorld() {
        SkipTutorials();
        PlayerPrefs::SetInt("FIRSTTUT_Drag", 1);
        templates.Write("Levels/Level1", DragTemplate());
        templates.Write("Levels/Level2", DragTemplate());
        Frame();
    }
    Transform* Hand() { return screen->modeDrag_Tut.get(); }
};

// The hand is offset from its goal by (0.55, -0.45): it starts at (-1.45, -0.45) and ends at
// (3.55, 0.55). It is still visible at 2.46 s, hidden at 2.52 s and 4.92 s, and back at 5.02 s.
TEST(ShowTutDrag, TheHandTravelsFromTheItemToTheTargetEveryFiveSeconds) {
    DragWorld w;
    w.screen->ShowHintSuccess();
    EXPECT_TRUE(w.Active("modeDrag_Tut"));
    EXPECT_NEAR(w.Hand()->position().x, -2 + 0.55f, 1e-4);
    EXPECT_NEAR(w.Hand()->position().y, -0.45f, 1e-4);
    w.Run(2.46);
    EXPECT_TRUE(w.Active("modeDrag_Tut"));
    w.Run(0.06);
    EXPECT_FALSE(w.Active("modeDrag_Tut"));
    EXPECT_NEAR(w.Hand()->position().x, 3 + 0.55f, 1e-4);
    EXPECT_NEAR(w.Hand()->position().y, 1 - 0.45f, 1e-4);
    w.Run(2.4);  // 4.92 s
    EXPECT_FALSE(w.Active("modeDrag_Tut"));
    w.Run(0.1);
    EXPECT_TRUE(w.Active("modeDrag_Tut"));
    // The new round may already be a frame or more old, so the tolerance is 0.2 instead of 1e-4.
    EXPECT_NEAR(w.Hand()->position().x, -2 + 0.55f, 0.2) << "from the item again";
}

// At 3 s the hand is in its pause between two rounds, so the loop has to notice the new state
// before it shows the hand again.
TEST(ShowTutDrag, TheLoopStopsWhenTheStateLeavesPlaying) {
    DragWorld w;
    w.screen->ShowHintSuccess();
    w.Run(3);
    w.screen->gameState = GameState::Success;
    w.Run(12);
    EXPECT_FALSE(w.Active("modeDrag_Tut"));
}

// The second level is a drag level in play as well, so a check of the game state alone would let
// the old loop carry on. The stored drag flag keeps the new level from starting a hand itself.
TEST(ShowTutDrag, TheLoopEndsWithItsLevelEvenWhenTheNextOneIsPlaying) {
    DragWorld w;
    w.screen->ShowHintSuccess();
    w.Run(3);
    PlayerPrefs::SetInt("CurrentLevel", 2);
    w.screen->SetupLevel();
    w.Run(12);
    EXPECT_FALSE(w.Active("modeDrag_Tut"));
}

// Eleven seconds span two further rounds, so a hand that appeared late would be caught. The hint
// still counts although there is nothing to point at.
TEST(ShowTutDrag, ALevelWithoutItemOrTargetShowsNoHand) {
    PopupsWorld w;
    SkipTutorials();
    PlayerPrefs::SetInt("FIRSTTUT_Drag", 1);
    w.templates.Write("Levels/Level1", LevelTemplate("Drag"));
    w.Frame();
    w.screen->ShowHintSuccess();
    w.Run(11);
    EXPECT_FALSE(w.Active("modeDrag_Tut"));
    EXPECT_EQ(HintCount(), 1);
}

}  // namespace
}  // namespace pr::test
