// Leaving a level: next with and without a forced ad, the coming-soon banner, replay, the
// transition overlay, the chapter path to its end, and the chapter popups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "platform/render/Sprite.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

// Has to run before the level is set up, so that no tutorial takes part in what the tests observe.
void SkipTutorials() {
    for (const char* f : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7", "FirstTutLv8",
                          "FirstTutLv11"})
        PlayerPrefs::SetInt(f, 1);
}

// Plays main-sequence level `level` to its win.
void WinMain(GameplayWorld& w, int level) {
    SkipTutorials();
    // Makes sure a following level exists, otherwise pressing next would show the coming-soon
    // banner. Winning level 100 needs a maximum of at least 101. A larger maximum is kept.
    w.gm->maxLevel = std::max(w.gm->maxLevel, level + 1);
    PlayerPrefs::SetInt("CurrentLevel", level);
    // Levels that cannot solve themselves, whatever the shipped ones of those numbers are.
    for (int n : {level, level + 1})
        w.templates.Write("Levels/Level" + std::to_string(n), DrawTemplate({{0, 0}}));
    w.Frame();
    // Some callers have already run frames, so the screen may have started on another level.
    // Setting up again loads the number stored above in either case.
    w.screen->SetupLevel();
    w.screen->WinLevel(1);
    // Clears any position recorded so far, so a value seen later comes from the press under test.
    AdsManager::forceAdsPosition.reset();
}

// One row: the level just won, the stored star rating, the configured number of first levels
// without ads, and whether the press must ask for an ad.
struct NextCase {
    int level, keyStar, levelNoads;
    bool adAsked;
};

TEST(ClickButtonNext, ForcedAdRuleAndTheTransition) {
    // Up to level_noads no ad is asked: with 2, level 2 is free and level 3 is not; with 4, level
    // 4 is free even with five stars. Beyond that, levels 10, 50 and 100 skip the ad while the
    // rating is 0, but five stars bring it back at 10 and 100. Their neighbours 11, 49 and 51 ask
    // as usual.
    const NextCase cases[] = {
        {1, 0, 2, false}, {2, 0, 2, false},   {3, 0, 2, true},   {10, 0, 2, false},
        {10, 5, 2, true}, {11, 0, 2, true},   {49, 0, 2, true},  {50, 0, 2, false},
        {51, 0, 2, true}, {100, 0, 2, false}, {100, 5, 2, true}, {4, 5, 4, false},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " KeyStar " + std::to_string(c.keyStar) +
                     " level_noads " + std::to_string(c.levelNoads));
        GameplayWorld w;
        WinMain(w, c.level);
        PlayerPrefs::SetInt("KeyStar", c.keyStar);
        w.config->level_noads = c.levelNoads;
        w.screen->ClickButtonNext();
        if (c.adAsked)
            EXPECT_EQ(AdsManager::forceAdsPosition, "fa_next_level");
        else
            EXPECT_FALSE(AdsManager::forceAdsPosition.has_value());
        // No ad fills, so the level is rebuilt at once either way.
        EXPECT_EQ(w.screen->currentLevel, c.level + 1);
        EXPECT_EQ(w.screen->gameState, GameState::Playing);
        // The press guard must be released once the new level stands, or the next win could not be
        // left.
        EXPECT_FALSE(w.screen->clickNext);
    }
}

TEST(ClickButtonNext, TransitionOverlayStaysHalfASecond) {
    GameplayWorld w;
    WinMain(w, 1);
    w.screen->ClickButtonNext();
    EXPECT_TRUE(w.Active("transitionNext"));
    // The two steps bracket the half second: still visible at 0.48 s, gone at 0.52 s.
    w.Run(0.48);
    EXPECT_TRUE(w.Active("transitionNext"));
    w.Run(0.04);
    EXPECT_FALSE(w.Active("transitionNext"));
}

TEST(ClickButtonNext, LastLevelShowsTheBannerAndChangesNothing) {
    GameplayWorld w;
    WinMain(w, 5);
    // WinMain has raised the maximum to at least 6, so it is lowered afterwards to make level 5
    // the last one.
    w.gm->maxLevel = 5;
    w.screen->ClickButtonNext();
    EXPECT_TRUE(w.Active("commingSoon"));
    EXPECT_EQ(w.screen->currentLevel, 5);
    EXPECT_EQ(w.screen->gameState, GameState::Win);
    EXPECT_FALSE(AdsManager::forceAdsPosition.has_value());
    // The banner lasts three seconds: visible at 2.96 s, gone at 3.02 s.
    w.Run(2.96);
    EXPECT_TRUE(w.Active("commingSoon"));
    w.Run(0.06);
    EXPECT_FALSE(w.Active("commingSoon"));
    // The state is still Win and the press guard did not stay set, so another press shows the
    // banner again.
    w.screen->ClickButtonNext();
    EXPECT_TRUE(w.Active("commingSoon"));
}

TEST(ClickButtonNext, IgnoredWhileItsForcedAdIsOnScreen) {
    // An empty string replaces the default settings that keep ads from filling.
    GameplayWorld w("");  // every ad fills and shows
    w.Run(4.0);           // the SDK starts and loads an interstitial
    WinMain(w, 3);
    w.screen->ClickButtonNext();
    ASSERT_EQ(AdsManager::forceAdsPosition, "fa_next_level");
    ASSERT_TRUE(w.ads->isAdsShowing) << "the simulated ad should be on screen";
    // While the ad is up the level must not change yet; the move waits until the ad is over.
    EXPECT_EQ(w.screen->currentLevel, 3);
    // With the position cleared and the events drained, a second request or a second level start
    // would be plain to see.
    AdsManager::forceAdsPosition.reset();
    w.LevelEvents();
    w.screen->ClickButtonNext();
    EXPECT_FALSE(AdsManager::forceAdsPosition.has_value()) << "a second press asked again";
    // Gives the ad time to end. Exactly one start event for level 4 shows that the ignored press
    // did not queue another move.
    w.Run(4.0);
    EXPECT_EQ(w.screen->currentLevel, 4);
    EXPECT_THAT(w.LevelEvents(),
                ::testing::ElementsAre("level_status{action_name=_start,level=4}"));
}

// The ad manager is destroyed before the win, so both the win and the press have to cope without
// it. Level 3 would normally ask for an ad, as the table of cases shows.
TEST(ClickButtonNext, WithoutAnAdManagerGoesStraightOn) {
    GameplayWorld w;
    Destroy(w.ads->gameObject());
    WinMain(w, 3);
    w.screen->ClickButtonNext();
    EXPECT_EQ(w.screen->currentLevel, 4);
    EXPECT_TRUE(w.Active("transitionNext"));
}

TEST(ClickButtonRePlay, RebuildsTheSameLevelThroughAnAd) {
    GameplayWorld w;
    SkipTutorials();
    PlayerPrefs::SetInt("CurrentLevel", 4);
    w.templates.Write("Levels/Level4", CutTemplate({5}, 0));
    w.Frame();
    // This reference turns false when the old level object is destroyed. Together with the
    // unchanged number it proves a rebuild and not a mere reset.
    Ref<LevelManager> before = w.screen->levelManager;
    w.screen->ClickButtonRePlay();
    // The position is recorded even though no ad fills here, so the replay goes on without
    // waiting.
    EXPECT_EQ(AdsManager::forceAdsPosition, "fa_replay_level");
    w.Frame();
    EXPECT_FALSE(before);
    EXPECT_TRUE(w.screen->levelManager);
    EXPECT_EQ(w.screen->currentLevel, 4);
    EXPECT_TRUE(w.Active("transitionNext"));
}

// Plays level `level` of chapter Circle (4 levels) to its win.
void WinChapter(GameplayWorld& w, int level) {
    // The first frame comes before the chapter is chosen, so the screen starts in the main
    // sequence. The chapter, its stored level and the templates are then picked up by the explicit
    // SetupLevel.
    w.Frame();
    w.gm->currentChapter = Chapter::Circle;
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Circle", level);
    for (int n : {level, level + 1})
        w.templates.Write("LevelsChapterCircle/Level" + std::to_string(n), DrawTemplate({{0, 0}}));
    w.screen->SetupLevel();
    w.screen->WinLevel(1);
    AdsManager::forceAdsPosition.reset();
}

// Inside a chapter the first two levels are free of ads and the third asks for one. None of the
// three is the last of the four levels, so each press moves on by one without the completion
// popup.
TEST(ClickButtonNext, ChapterAdsFromTheThirdLevelAndTheEndPopup) {
    const std::pair<int, bool> cases[] = {{1, false}, {2, false}, {3, true}};
    for (auto [level, asked] : cases) {
        GameplayWorld w;
        WinChapter(w, level);
        w.screen->ClickButtonNext();
        EXPECT_EQ(AdsManager::forceAdsPosition.has_value(), asked) << "chapter level " << level;
        EXPECT_EQ(w.screen->currentLevel, level + 1);
        EXPECT_FALSE(w.Active("popupCompleteChapter"));
    }
}

TEST(ClickButtonNext, LastChapterLevelCompletesTheChapter) {
    GameplayWorld w;
    // Two distinct sprites are needed to show that the popup picks the entry belonging to this
    // chapter, the first one.
    w.screen->listAvatarChapter = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    WinChapter(w, 4);
    w.screen->ClickButtonNext();
    // The end of the chapter leads to a popup and not to another level, so no ad is asked and the
    // level number stays at 4.
    EXPECT_FALSE(AdsManager::forceAdsPosition.has_value());
    EXPECT_TRUE(w.Active("popupCompleteChapter"));
    EXPECT_EQ(w.screen->textChapter->text, "CIRCLE");
    EXPECT_EQ(w.screen->avatarChapter->sprite, w.screen->listAvatarChapter[0]);
    EXPECT_EQ(w.screen->currentLevel, 4);

    // Leaving the completion popup returns the game to the main sequence, for which Chapter::Max
    // stands.
    w.screen->ClickButtonCompleteChapter();
    EXPECT_EQ(w.gm->currentChapter, Chapter::Max);
}

// No maximum is stored, so winning level 5 counts as new progress and reaches Circle's threshold.
TEST(ChapterUnlockPopup, LaterClosesItAndKeepsTheUnlock) {
    GameplayWorld w;
    SkipTutorials();
    PlayerPrefs::SetInt("CurrentLevel", 5);
    w.Frame();
    w.screen->WinLevel(1);
    ASSERT_TRUE(w.Active("popupUnlockChapter"));
    // Lets the entrance finish before the button is pressed; the second run does the same for the
    // exit, after which the popup object is inactive.
    w.Run(0.5);
    w.screen->CLickButtonLaterChapter();
    w.Run(0.5);
    EXPECT_FALSE(w.Active("popupUnlockChapter"));
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Circle"), 1);
}

}  // namespace
}  // namespace pr::test
