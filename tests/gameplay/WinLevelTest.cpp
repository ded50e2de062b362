// The win: progress below, at and above the stored maximum, chapter unlocks, the events, the
// next button's delay, the success icon and the emoji.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Called before the first frame, so no tutorial adds objects or events to what the tests compare
// exactly.
void SkipTutorials() {
    for (const char* f : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7", "FirstTutLv8",
                          "FirstTutLv11"})
        PlayerPrefs::SetInt(f, 1);
}

// A world playing main-sequence level `level` with "MaxLevel" stored as `storedMax`; the
// chapters Circle, Human and Around are already unlocked unless `locked`.
struct WinWorld : GameplayWorld {
    // Everything the screen reads at its start is stored before the frame. The events and log
    // lines of the start are then discarded, so exact comparisons in the tests see only the win.
    WinWorld(int level, int storedMax, bool locked = false, int maxLevel = 20) {
        gm->maxLevel = maxLevel;
        SkipTutorials();
        PlayerPrefs::SetInt("CurrentLevel", level);
        PlayerPrefs::SetInt("MaxLevel", storedMax);
        // A level that cannot solve itself, whatever the shipped one of that number is.
        templates.Write("Levels/Level" + std::to_string(level), DrawTemplate({{0, 0}}));
        // Chapters already unlocked cannot unlock again, so an ordinary win opens no popup. Tests
        // of the unlocking pass locked as true.
        if (!locked)
            for (const char* c : {"Circle", "Human", "Around", "Cut"})
                PlayerPrefs::SetInt(std::string("Unlock_Chapter_") + c, 1);
        Frame();
        Events();
        AdsWorldLog();
    }
    // Taking the new lines also marks them as read, which is all that is wanted here.
    static void AdsWorldLog() { Debug::TakeNew(); }
    // The game's own log lines since the last call.
    static std::vector<std::string> Log() {
        std::vector<std::string> out;
        // Lines that begin with a bracket, and empty ones, are left out.
        for (std::string& line : Debug::TakeNew())
            if (!line.empty() && line[0] != '[') out.push_back(line);
        return out;
    }
};

// One row: the level played and the stored maximum before the win, then both stored values after
// it and whether the unlock_level property is sent.
struct ProgressCase {
    const char* what;
    int level, storedMax;
    int currentAfter, maxAfter;
    bool unlockProperty;
};

TEST(WinLevel, ProgressBelowAtAndAboveTheStoredMaximum) {
    // Below the maximum only the current level moves, 5 to 6, and 8 stays. At or above it the
    // maximum becomes the won level plus one, even from 3 straight to 6. On the last level the
    // current number stays at 20 while the maximum goes one past the end, to 21.
    const ProgressCase cases[] = {
        {"below", 5, 8, 6, 8, false},
        {"at", 5, 5, 6, 6, true},
        {"above", 5, 3, 6, 6, true},
        {"last level", 20, 20, 20, 21, true},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.what);
        WinWorld w(c.level, c.storedMax);
        w.screen->WinLevel(1);
        EXPECT_EQ(w.screen->gameState, GameState::Win);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.currentAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), c.maxAfter);
        std::string finish =
            "level_status{action_name=_finish,use_help=_no,level=" + std::to_string(c.level) + "}";
        // The match is exact in content and order: the property must be set before the finish
        // event, and below the maximum the finish event stands alone.
        if (c.unlockProperty)
            EXPECT_THAT(
                w.LevelEvents(),
                ElementsAre("property unlock_level=" + std::to_string(c.level + 1), finish));
        else
            EXPECT_THAT(w.LevelEvents(), ElementsAre(finish));
    }
}

TEST(WinLevel, NewMaximumWritesItsLogLines) {
    WinWorld w(5, 5);
    w.screen->WinLevel(1);
    std::string day = std::to_string(w.login->countLogin);
    // The first line carries the new maximum 6, the other two the won level 5. The day comes from
    // the login count, so it is read from the world and not fixed here.
    const std::vector<std::string> expected{"MaxLevel :6", "WinLevel_5_Day" + day,
                                            "USER_PROPERTIES_UnlockLevel :5"};
    // Other lines may appear between these and their order is free.
    EXPECT_THAT(w.Log(), ::testing::IsSupersetOf(expected));
}

TEST(WinLevel, UsedHintIsReportedInTheFinishEvent) {
    WinWorld w(4, 4);
    // Set after the level is built, as when a player takes a hint during play, and reported as
    // use_help=_yes instead of _no.
    w.screen->useHint = true;
    w.screen->WinLevel(1);
    EXPECT_THAT(w.LevelEvents(),
                Contains("level_status{action_name=_finish,use_help=_yes,level=4}"));
}

TEST(WinLevel, OneWinUnlocksEveryReachedChapterAndOnlyCircleOpensThePopup) {
    // Thresholds: Circle 5, Human 8, Around 8, Cut 12, PullPin 1 (never unlocked here).
    WinWorld w(8, 8, /*locked=*/true);
    // Level 8 passes Circle's 5 and just meets the 8 of Human and Around, so reaching the
    // threshold is enough. It falls short of Cut's 12.
    w.screen->WinLevel(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Circle"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Human"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Around"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Unlock_Chapter_Cut"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Unlock_Chapter_PullPin"));
    EXPECT_TRUE(w.Active("popupUnlockChapter"));
}

// With Circle already unlocked, the same win unlocks Human without a popup. The popup is therefore
// tied to Circle and not to unlocking in general.
TEST(WinLevel, ChaptersOtherThanCircleUnlockSilently) {
    WinWorld w(8, 8, /*locked=*/true);
    PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
    w.screen->WinLevel(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Human"), 1);
    EXPECT_FALSE(w.Active("popupUnlockChapter"));
}

// Level 8 meets three thresholds here too, but the stored maximum is 9. Unlocks are tried only
// when a win raises the maximum.
TEST(WinLevel, BelowTheStoredMaximumUnlocksNothing) {
    WinWorld w(8, 9, /*locked=*/true);
    w.screen->WinLevel(1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Unlock_Chapter_Circle"));
    EXPECT_FALSE(w.Active("popupUnlockChapter"));
}

TEST(WinLevel, LevelNinetyEventOnce) {
    // The maximum is raised to 100 so that level 90 lies inside the sequence.
    WinWorld w(90, 90, false, 100);
    w.screen->WinLevel(1);
    std::string name = "Tally_Event_Completed_Level_90_Day" + std::to_string(w.login->countLogin);
    // The event name carries the day, while the stored flag does not, so one flag covers all days.
    EXPECT_THAT(w.Events(), Contains(name));
    EXPECT_EQ(PlayerPrefs::GetInt("Tally_Event_Completed_Level_90"), 1);
    // Reading the events above has emptied the list. If the name were found again, the second win
    // would have sent it despite the flag.
    w.screen->WinLevel(1);
    EXPECT_THAT(w.Events(), Not(Contains(name)));
}

// On day 7 the event is withheld but the flag is still written, so a later win cannot send it
// either.
TEST(WinLevel, LevelNinetyAfterTheSixthDayStoresTheFlagSilently) {
    WinWorld w(90, 90, false, 100);
    w.login->countLogin = 7;
    w.screen->WinLevel(1);
    EXPECT_THAT(w.Events(), Not(Contains("Tally_Event_Completed_Level_90_Day7")));
    EXPECT_EQ(PlayerPrefs::GetInt("Tally_Event_Completed_Level_90"), 1);
}

TEST(WinLevel, ChapterProgressWithoutUnlocksOrFinishEvent) {
    // Uses the plain world because WinWorld prepares a main-sequence level. Chapter progress lives
    // under its own keys.
    GameplayWorld w;
    w.Frame();
    w.gm->currentChapter = Chapter::Human;  // 3 levels
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 2);
    w.screen->SetupLevel();
    w.Events();
    Debug::TakeNew();
    w.screen->WinLevel(1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel_Chapter_Human"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel_Chapter_Human"), 3);
    EXPECT_THAT(WinWorld::Log(), Contains("MaxLevel :3"));
    // A chapter win sends no level events and leaves the main sequence's MaxLevel unwritten, so
    // the two kinds of progress do not mix.
    EXPECT_THAT(w.LevelEvents(), IsEmpty());
    EXPECT_FALSE(PlayerPrefs::HasKey("MaxLevel"));
    // The chapter's last level stays the current one.
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 3);
    // Winning level 3 of 3 keeps the current level at 3 while the stored maximum becomes 4, one
    // past the end, as in the main sequence.
    w.screen->SetupLevel();
    w.screen->WinLevel(1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel_Chapter_Human"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel_Chapter_Human"), 4);
}

TEST(WinLevel, NextButtonAfterTheDelayOnlyWhileWon) {
    WinWorld w(3, 3);
    w.screen->WinLevel(1);
    // The two steps bracket the one-second delay: hidden at 0.96 s, shown at 1.02 s.
    w.Run(0.96);
    EXPECT_FALSE(w.Active("btnNext"));
    w.Run(0.06);
    EXPECT_TRUE(w.Active("btnNext"));

    WinWorld rebuilt(3, 3);
    rebuilt.screen->WinLevel(1);
    // The level is rebuilt while the delay is still running. The pending step must then see that
    // the game is no longer won, or the button would appear in the middle of play.
    rebuilt.screen->SetupLevel();
    rebuilt.Run(1.2);
    EXPECT_FALSE(rebuilt.Active("btnNext"));
}

TEST(WinLevel, SwitchesButtonsIconAndEffects) {
    WinWorld w(3, 3);
    // The template is written after the world has started on level 3, so level 4 has to be stored
    // and set up again before it is used.
    w.templates.Write("Levels/Level4", LevelTemplate("Search", {{"typeEmoji", "Cry"}}));
    PlayerPrefs::SetInt("CurrentLevel", 4);
    w.screen->SetupLevel();
    w.Frame();
    // Both tutorial objects are switched on by hand because their flags are stored as done. The
    // win hides the first and leaves the second alone.
    w.Named("tutorial_lv1")->SetActive(true);
    w.Named("tutorial_lv2")->SetActive(true);
    w.screen->WinLevel(1);
    EXPECT_FALSE(w.Active("tutorial_lv1"));
    EXPECT_TRUE(w.Active("tutorial_lv2"));
    EXPECT_FALSE(w.Active("btnHint"));
    EXPECT_FALSE(w.Active("btnReplay"));
    EXPECT_FALSE(w.Active("modeSearch_Glass"));
    EXPECT_TRUE(w.Active("fxWin"));
    EXPECT_TRUE(w.screen->fxWin->isPlaying());
    EXPECT_TRUE(w.Active("iconSuccess"));
    EXPECT_EQ(w.Named("iconSuccess")->transform()->position(), (Vec3{1, 2, 0}));
    EXPECT_TRUE(w.Active("fx_emoji"));
    // The texture name follows the level's emoji type: Cry gives "emoji4".
    EXPECT_EQ(w.screen->fx_emoji->texture, "emoji4");
    float x = w.screen->fx_emoji->transform()->position().x;
    // This level names no marker, so the emoji goes to one of two places, left or right at a fixed
    // height. Either side is accepted because the choice is not fixed.
    EXPECT_TRUE(x == 2.2f || x == -2.2f) << x;
    EXPECT_EQ(w.screen->fx_emoji->transform()->position().y, 3.5f);
}

TEST(WinLevel, EmojiGoesToTheLevelsMarker) {
    WinWorld w(3, 3);
    w.templates.Write("Levels/Level4",
                      LevelTemplate("Draw", {{"posEmoji", RefTo("Emoji")}},
                                    json::array({Obj("Emoji", {}, {}, {-1, 4, 0})})));
    PlayerPrefs::SetInt("CurrentLevel", 4);
    w.screen->SetupLevel();
    w.Frame();
    w.screen->WinLevel(1);
    EXPECT_EQ(w.screen->fx_emoji->transform()->position(), (Vec3{-1, 4, 0}));
    // No emoji type is given in this template, and the texture is then "emoji0".
    EXPECT_EQ(w.screen->fx_emoji->texture, "emoji0");
}

}  // namespace
}  // namespace pr::test
