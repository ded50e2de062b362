// Building the current level: main sequence and chapters, missing templates, the tutorials,
// the template shift and lowering, the mode switches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "core/Constant.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

using ::testing::ElementsAre;

// Every tutorial flag stored, so a test sees only what it asks for.
void SkipTutorials() {
    // The presence of a key is what counts, so any value would do. The flag of the first drag
    // level is not among these, and drag levels still react to it.
    for (const char* f : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7", "FirstTutLv8",
                          "FirstTutLv11"})
        PlayerPrefs::SetInt(f, 1);
}

// The level number and the template have to be in place before the first frame, which builds the
// level. Without a template shift, currentLevel and currentLevel_FixHint are the same number.
TEST(SetupLevel, MainSequenceBuildsTheStoredLevel) {
    GameplayWorld w;
    SkipTutorials();
    PlayerPrefs::SetInt("CurrentLevel", 3);
    w.templates.Write("Levels/Level3", LevelTemplate("Search"));
    w.Frame();
    EXPECT_EQ(w.screen->currentLevel, 3);
    EXPECT_EQ(w.screen->currentLevel_FixHint, 3);
    EXPECT_EQ(w.screen->textLevel->text, "LEVEL 3");
    EXPECT_EQ(w.screen->textQuest->text, "Question of the Search level");
    EXPECT_EQ(w.screen->gameMode, GameMode::Search);
    EXPECT_EQ(w.screen->gameState, GameState::Playing);
    ASSERT_EQ(w.LevelCount(), 1);
    EXPECT_EQ(w.screen->levelManager.get(), w.Level());
    EXPECT_TRUE(w.Active("btnHint"));
    EXPECT_FALSE(w.Active("btnReplay"));
    EXPECT_FALSE(w.Active("btnNext"));
    EXPECT_THAT(w.LevelEvents(), ElementsAre("level_status{action_name=_start,level=3}"));
}

// The world's table gives the main sequence 20 levels, so a stored 25 plays level 20.
TEST(SetupLevel, StoredLevelAboveTheLastPlaysTheLast) {
    GameplayWorld w;
    SkipTutorials();
    PlayerPrefs::SetInt("CurrentLevel", 25);
    w.templates.Write("Levels/Level20", LevelTemplate("Draw"));
    w.Frame();
    EXPECT_EQ(w.screen->textLevel->text, "LEVEL 20");
    EXPECT_EQ(w.LevelCount(), 1);
    w.screen->WinLevel(1);
    // Winning the capped level must not write a number derived from 20 over the stored 25.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 25);
}

TEST(SetupLevel, MissingTemplateKeepsTitleModeAndStartEvent) {
    GameplayWorld w;
    SkipTutorials();
    // Raises the limit above 9990; with the usual 20 levels the number would be capped and the
    // missing template would not be asked for.
    w.gm->maxLevel = 9999;
    // A cut level goes first so that a mode is left over. The later setup finds no template to
    // replace it and still swaps the hint button for the replay button.
    w.templates.Write("Levels/Level1", CutTemplate({5}, 0));
    w.Frame();
    ASSERT_EQ(w.screen->gameMode, GameMode::Cut);
    // Throws away the start event of the first level, so the last check sees just the one for
    // level 9990.
    w.LevelEvents();
    PlayerPrefs::SetInt("CurrentLevel", 9990);  // no such template
    w.screen->SetupLevel();
    w.Frame();
    EXPECT_EQ(w.screen->textLevel->text, "LEVEL 9990");
    EXPECT_EQ(w.LevelCount(), 0);
    EXPECT_FALSE(w.screen->levelManager);
    EXPECT_EQ(w.screen->gameMode, GameMode::Cut);
    EXPECT_FALSE(w.Active("btnHint")) << "the cut swap uses the previous mode";
    EXPECT_TRUE(w.Active("btnReplay"));
    EXPECT_THAT(w.LevelEvents(), ElementsAre("level_status{action_name=_start,level=9990}"));
}

// A template that cannot be loaded counts as missing; the tutorial check still runs.
TEST(SetupLevel, UnloadableTemplateStillShowsTheTutorial) {
    GameplayWorld w;
    // The components are a string where a list belongs, so the file exists but cannot become a
    // level. Tutorial flags are left unset because level 11 has to show its overlay.
    w.templates.Write("Levels/Level11", json{{"name", "Level11"}, {"components", "none"}});
    PlayerPrefs::SetInt("CurrentLevel", 11);
    w.Frame();
    EXPECT_EQ(w.screen->textLevel->text, "LEVEL 11");
    EXPECT_EQ(w.LevelCount(), 0);
    EXPECT_TRUE(w.Active("tutorial_lv13"));
    EXPECT_THAT(w.LevelEvents(), ElementsAre("level_status{action_name=_start,level=11}"));
}

TEST(SetupLevel, RebuildLeavesOneLevelAndANewComponent) {
    GameplayWorld w;
    SkipTutorials();
    w.templates.Write("Levels/Level1", LevelTemplate("Draw"));
    w.Frame();
    // This reference follows the old component and turns false once that is destroyed, which
    // proves the level was built anew and not reused.
    Ref<LevelManager> before = w.screen->levelManager;
    w.screen->SetupLevel();
    // The frame lets the removal of the old level finish before the children are counted.
    w.Frame();
    EXPECT_FALSE(before);
    EXPECT_EQ(w.LevelCount(), 1);
    EXPECT_TRUE(w.screen->levelManager);
}

// Level 2 and a cut template are chosen because in the main sequence they would show tutorial_lv2
// and swap the hint button for replay. The tutorial flags are left unset on purpose, so the
// chapter alone explains why neither happens.
TEST(SetupLevel, ChapterLevelHasTitleButNoTutorialSwapOrEvent) {
    GameplayWorld w;
    w.Frame();
    // The first frame has played the main sequence and sent its start event, which must not be
    // mistaken for one from the chapter.
    w.LevelEvents();
    w.gm->currentChapter = Chapter::Human;
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 2);
    w.templates.Write("LevelsChapterHuman/Level2", CutTemplate({5}, 0));
    w.screen->SetupLevel();
    EXPECT_EQ(w.screen->currentLevel, 2);
    EXPECT_EQ(w.screen->textLevel->text, "HUMAN - LEVEL 2");
    EXPECT_EQ(w.screen->gameMode, GameMode::Cut);
    w.Frame();
    EXPECT_EQ(w.LevelCount(), 1);
    EXPECT_TRUE(w.Active("btnHint"));
    EXPECT_FALSE(w.Active("btnReplay"));
    EXPECT_FALSE(w.Active("tutorial_lv2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstTutLv2"));
    EXPECT_TRUE(w.LevelEvents().empty());
}

// No template is written for the chapter, because the title already shows the capped number: a
// stored 9 becomes level 4.
TEST(SetupLevel, ChapterLevelAboveTheChapterLengthPlaysItsLast) {
    GameplayWorld w;
    w.Frame();
    w.LevelEvents();
    w.gm->currentChapter = Chapter::Circle;  // 4 levels
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Circle", 9);
    w.screen->SetupLevel();
    EXPECT_EQ(w.screen->textLevel->text, "CIRCLE - LEVEL 4");
    EXPECT_TRUE(w.LevelEvents().empty());
}

// The flag, the overlay and the level can carry three different numbers. The field writes is the
// value stored under the flag, and freeHint tells whether a hint is scheduled.
struct TutorialCase {
    int level;
    const char* flag;
    const char* overlay;
    int writes;
    bool freeHint;
};

// No templates are written, so these rows also show that tutorials do not depend on a level being
// loaded.
TEST(SetupLevel, TutorialRowsShowOnceOnTheirLevels) {
    const TutorialCase cases[] = {
        {1, "FirstTutLv1", "tutorial_lv1", 1, true},
        {2, "FirstTutLv2", "tutorial_lv2", 0, false},
        {3, "FirstTutLv3", "tutorial_lv3", 1, false},
        {6, "FirstTutLv7", "tutorial_lv7", 1, true},
        {7, "FirstTutLv8", "tutorial_lv8", 1, false},
        {11, "FirstTutLv11", "tutorial_lv13", 1, true},
    };
    const char* overlays[] = {"tutorial_lv1", "tutorial_lv2", "tutorial_lv3",
                              "tutorial_lv7", "tutorial_lv8", "tutorial_lv13"};
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level));
        // A new world for each row, as flags stored by one level would hide nothing from the next
        // but overlays left on would spoil its check.
        GameplayWorld w;
        PlayerPrefs::SetInt("CurrentLevel", c.level);
        w.Frame();
        // Compares all six overlays, so a second one switched on by mistake fails as well.
        for (const char* o : overlays) EXPECT_EQ(w.Active(o), std::string(o) == c.overlay) << o;
        // Level 2 stores 0, so the key itself has to be checked before its value; it is the key
        // that marks the tutorial as shown.
        ASSERT_TRUE(PlayerPrefs::HasKey(c.flag));
        EXPECT_EQ(PlayerPrefs::GetInt(c.flag), c.writes);
        // The free hint is still waiting out its short delay after one frame, so it is looked for
        // as a pending call and not by its effect.
        EXPECT_EQ(w.screen->IsInvoking("ShowHintSuccess"), c.freeHint);
        EXPECT_EQ(w.screen->showTutLv2, c.level == 2);
        // A later visit of the same level shows nothing.
        w.Named(c.overlay)->SetActive(false);
        // The overlay was switched off by hand, so if it is on after this second setup, the stored
        // flag was ignored.
        w.screen->SetupLevel();
        EXPECT_FALSE(w.Active(c.overlay));
    }
}

// The property comes before the start event, and the second setup of the same level sends the
// event alone.
TEST(SetupLevel, FirstLevelOfAFreshInstallSetsTheUnlockProperty) {
    GameplayWorld w;
    w.Frame();
    EXPECT_THAT(w.LevelEvents(),
                ElementsAre("property unlock_level=1", "level_status{action_name=_start,level=1}"));
    w.screen->SetupLevel();
    EXPECT_THAT(w.LevelEvents(), ElementsAre("level_status{action_name=_start,level=1}"));
}

TEST(SetupLevel, LevelsWithoutARowShowNoTutorial) {
    // Level 8 is included because the flag FirstTutLv8 belongs to level 7; a rule that trusted the
    // name would show an overlay here.
    for (int level : {4, 5, 8, 12}) {
        GameplayWorld w;
        PlayerPrefs::SetInt("CurrentLevel", level);
        w.Frame();
        for (const char* o : {"tutorial_lv1", "tutorial_lv2", "tutorial_lv3", "tutorial_lv7",
                              "tutorial_lv8", "tutorial_lv13"})
            EXPECT_FALSE(w.Active(o)) << "level " << level << " " << o;
    }
}

// Level 2 moves past templates 1, 3 and 4 to number 5. Both templates exist with different modes,
// so the resulting Search mode proves which one was loaded, while the title keeps the player's
// number.
TEST(SetupLevel, IosBuildSkipsTheListedTemplates) {
    GameplayWorld w;
    SkipTutorials();
    w.gm->isIOS = true;
    w.gm->hint_Content_iOS = true;
    PlayerPrefs::SetInt("CurrentLevel", 2);
    w.templates.Write("Levels/Level2", LevelTemplate("Drag"));
    w.templates.Write("Levels/Level5", LevelTemplate("Search"));
    w.Frame();
    EXPECT_EQ(w.screen->currentLevel, 2);
    EXPECT_EQ(w.screen->currentLevel_FixHint, 5);
    EXPECT_EQ(w.screen->textLevel->text, "LEVEL 2");
    EXPECT_EQ(w.screen->gameMode, GameMode::Search);
}

TEST(SetupLevel, AndroidBuildIgnoresTheSkipList) {
    GameplayWorld w;
    SkipTutorials();
    // The content switch alone must not shift anything. No template is needed, since the number to
    // load is set even when nothing is found.
    w.gm->hint_Content_iOS = true;  // isIOS off
    PlayerPrefs::SetInt("CurrentLevel", 2);
    w.Frame();
    EXPECT_EQ(w.screen->currentLevel_FixHint, 2);
}

// The cases sit on both sides of each end of the range, so an end that is off by one fails.
TEST(SetupLevel, TemplatesFrom463To600SitLower) {
    const std::pair<int, float> cases[] = {{462, 0}, {463, -0.7f}, {600, -0.7f}, {601, 0}};
    for (auto [number, y] : cases) {
        GameplayWorld w;
        SkipTutorials();
        // The usual limit of 20 levels would cap all four numbers and load none of the templates.
        w.gm->maxLevel = 700;
        PlayerPrefs::SetInt("CurrentLevel", number);
        w.templates.Write("Levels/Level" + std::to_string(number), LevelTemplate("Draw"));
        w.Frame();
        // Stops here if nothing was built, because the next check reads the first child.
        ASSERT_EQ(w.LevelCount(), 1) << number;
        EXPECT_EQ(w.screen->parentLevel->GetChild(0)->localPosition, (Vec3{0, y, 0})) << number;
    }
}

// The flags are the expected on or off states of the five input objects, and panel is the index of
// the one panel that should be on.
struct ModeCase {
    const char* mode;
    bool draw, delMouse, delErase, search, xray;
    int panel;
};

// Modes can share a panel: Search and Xray use number 2, while Drag, Cut and PullPin use number 3
// and switch on none of the five inputs.
TEST(SetupMode, SwitchesInputsAndPanelByMode) {
    const ModeCase cases[] = {
        {"Draw", true, false, false, false, false, 0},
        {"Delete", false, true, true, false, false, 1},
        {"Search", false, false, false, true, false, 2},
        {"Drag", false, false, false, false, false, 3},
        {"Xray", false, false, false, false, true, 2},
        {"Cut", false, false, false, false, false, 3},
        {"PullPin", false, false, false, false, false, 3},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        GameplayWorld w;
        SkipTutorials();
        w.templates.Write("Levels/Level1", LevelTemplate(c.mode));
        w.Frame();
        EXPECT_EQ(w.Active("modeDraw_Line"), c.draw);
        EXPECT_EQ(w.Active("modeDelete_onMouseEvent"), c.delMouse);
        EXPECT_EQ(w.Active("modeDelete_Erase"), c.delErase);
        EXPECT_EQ(w.Active("modeSearch_Glass"), c.search);
        EXPECT_EQ(w.Active("modeXray_Glass"), c.xray);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(w.Active("panel" + std::to_string(p)), p == c.panel) << "panel " << p;
        // Search and Xray each have their own glass, and the setup must put either one at the same
        // starting point. In the other modes the pointer stays null and the position is not
        // checked.
        const char* glass = c.search ? "modeSearch_Glass" : c.xray ? "modeXray_Glass" : nullptr;
        if (glass) {
            EXPECT_EQ(w.Named(glass)->transform()->position(), (Vec3{3, -4, 0}));
        }
    }
}

// The search level comes first so that an input is on beforehand. The setup for CutDual leaves
// that input alone but still switches off the previous panel, so no panel remains.
TEST(SetupMode, CutDualLeavesThePreviousInputsOnAndNoPanel) {
    GameplayWorld w;
    SkipTutorials();
    w.templates.Write("Levels/Level1", LevelTemplate("Search"));
    w.templates.Write("Levels/Level2", LevelTemplate("CutDual"));
    w.Frame();
    PlayerPrefs::SetInt("CurrentLevel", 2);
    w.screen->SetupLevel();
    EXPECT_EQ(w.screen->gameMode, GameMode::CutDual);
    EXPECT_TRUE(w.Active("modeSearch_Glass"));
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(w.Active("panel" + std::to_string(p)));
}

TEST(SetupMode, FirstDragLevelEverStoresItsFlagOnce) {
    GameplayWorld w;
    SkipTutorials();
    w.templates.Write("Levels/Level1", LevelTemplate("Drag"));
    // Shows that neither building the world nor storing the tutorial flags sets this key, so the 1
    // read later comes from setting up the drag level.
    EXPECT_FALSE(PlayerPrefs::HasKey("FIRSTTUT_Drag"));
    w.Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("FIRSTTUT_Drag", 0), 1);
}

TEST(CheckHintTut, ClearsTheBlinkAndTheLaterTutorials) {
    GameplayWorld w;
    SkipTutorials();
    w.Frame();
    // The stored flags keep these overlays off, so they are switched on by hand. The first one
    // serves as a contrast: it has to survive the call that clears the other three.
    for (const char* o : {"tutorial_lv1", "tutorial_lv7", "tutorial_lv8", "tutorial_lv13"})
        w.Named(o)->SetActive(true);
    w.screen->isShowHint = true;
    w.screen->CheckHintTut();
    EXPECT_FALSE(w.screen->isShowHint);
    EXPECT_FALSE(w.Active("tutorial_lv7"));
    EXPECT_FALSE(w.Active("tutorial_lv8"));
    EXPECT_FALSE(w.Active("tutorial_lv13"));
    EXPECT_TRUE(w.Active("tutorial_lv1"));
}

}  // namespace
}  // namespace pr::test
