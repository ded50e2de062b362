// The settings panel and its toggles, the rate check and popup, the quit popup, the vibration
// button, the developer level jump, the back key and SettingsManager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PopupsWorld.h"
#include "gameplay/BackKeyAction.h"
#include "gameplay/RateCheckRule.h"
#include "gameplay/SettingsManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace pr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Works on its own copy and keeps the order of what remains. Searching backwards from position 0
// can only match at the very start, so "rate{star=4,level=10}" stays and a name with "rate"
// further in is dropped.
std::vector<std::string> RateEvents(std::vector<std::string> events) {
    std::erase_if(events, [](const std::string& e) { return e.rfind("rate", 0) != 0; });
    return events;
}

// A world playing main-sequence level `level` (a draw level), started.
struct ScreenWorld : PopupsWorld {
    // The stored levels and the template have to be in place before the first frame, because the
    // screen starts and reads them there. Storing the same number as current and maximum level
    // makes a win of this level count as new progress.
    explicit ScreenWorld(int level = 1) {
        SkipTutorials();
        PlayerPrefs::SetInt("CurrentLevel", level);
        PlayerPrefs::SetInt("MaxLevel", level);
        templates.Write("Levels/Level" + std::to_string(level), DrawTemplate({{0, 0}}));
        Frame();
        // Throws away what the start itself reported, so a test reads only the events it causes.
        Events();
    }
};

// Both presses go through the same method, so the panel state, the animator state and the popup
// record must change together. Closing puts GamePlay back in front, which the back key depends on.
TEST(Settings, ThePanelSlidesOutAndBackAndRecordsItself) {
    ScreenWorld w;
    Animator* animator = w.screen->settingAnimator.get();
    w.screen->ClickButtonSetting();
    EXPECT_TRUE(w.screen->activeSetting);
    EXPECT_EQ(animator->currentStateName(), "SettingsOn");
    EXPECT_EQ(w.Front(), CurrentPopup::Setting);
    w.screen->ClickButtonSetting();
    EXPECT_FALSE(w.screen->activeSetting);
    EXPECT_EQ(animator->currentStateName(), "SettingsOff");
    EXPECT_EQ(w.Front(), CurrentPopup::GamePlay);
}

// The keys change after the screen has started, so the right images can only come from reading the
// store again as the panel opens. SoundMute is never written here, and a missing key counts as
// sound on.
TEST(Settings, OpeningThePanelShowsTheStoredStateOnEveryToggle) {
    ScreenWorld w;
    PlayerPrefs::SetInt("MusicMute", 1);
    PlayerPrefs::SetInt("VibrateOff", 1);
    w.screen->ClickButtonSetting();
    EXPECT_EQ(w.screen->music->sprite, w.screen->musicOff);
    EXPECT_EQ(w.screen->sound->sprite, w.screen->soundOn);
    EXPECT_EQ(w.screen->vibrate->sprite, w.screen->vibrateOff);
    EXPECT_FLOAT_EQ(w.screen->music->rectTransform()->size().x, 140);
}

// The stored values are inverted: 1 means off and 0 means on. Each toggle is pressed twice, so
// both directions are checked and the key ends at 0 again.
TEST(Settings, TheTogglesFlipTheirKeyImageAndVolumes) {
    ScreenWorld w;
    GameManager& gm = *w.gm;
    w.screen->ButtonMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("MusicMute"), 1);
    EXPECT_EQ(w.screen->music->sprite, w.screen->musicOff);
    EXPECT_FLOAT_EQ(gm.audioBG->volume, 0);
    w.screen->ButtonMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("MusicMute"), 0);
    EXPECT_EQ(w.screen->music->sprite, w.screen->musicOn);
    EXPECT_FLOAT_EQ(gm.audioBG->volume, 1);

    // One key governs two sources with different full volumes, 0.5 for audioNext and 1 for
    // audioButton, so switching on has to restore each to its own level rather than to a common
    // one.
    w.screen->ButtonSound();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundMute"), 1);
    EXPECT_EQ(w.screen->sound->sprite, w.screen->soundOff);
    EXPECT_FLOAT_EQ(gm.audioNext->volume, 0);
    EXPECT_FLOAT_EQ(gm.audioButton->volume, 0) << "switching sound off is silent";
    w.screen->ButtonSound();
    EXPECT_FLOAT_EQ(gm.audioNext->volume, 0.5f);
    EXPECT_FLOAT_EQ(gm.audioButton->volume, 1);
    EXPECT_TRUE(gm.audioButton->isPlaying()) << "switching sound on clicks";

    w.screen->ButtonVibrate();
    EXPECT_EQ(PlayerPrefs::GetInt("VibrateOff"), 1);
    EXPECT_EQ(w.screen->vibrate->sprite, w.screen->vibrateOff);
    w.screen->ButtonVibrate();
    EXPECT_EQ(PlayerPrefs::GetInt("VibrateOff"), 0);
    EXPECT_EQ(w.screen->vibrate->sprite, w.screen->vibrateOn);
}

// The stars column is the rating already stored and the level column the one just won. A stored 4
// still offers at level 63, while a stored 5 blocks even levels 10 and 100. Levels 50, 64 and 101
// show that neighbours and other round numbers do not count.
TEST(RateCheck, RateLevelsWhileTheStoredRatingIsAtMostFour) {
    const struct {
        int stars, level;
        bool offered;
    } cases[] = {{0, 10, true},  {0, 28, true},   {4, 63, true},  {0, 100, true},
                 {0, 150, true}, {0, 200, true},  {0, 50, false}, {0, 64, false},
                 {0, 9, false},  {0, 101, false}, {5, 10, false}, {5, 100, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ShouldOfferRating(c.stars, c.level), c.offered) << c.stars << " " << c.level;
}

// Chapter::Max stands for the main sequence. The level 11 row shows that a win alone is not enough
// to open the popup.
TEST(RateCheck, AWinOfARateLevelOpensThePopupInBothSequences) {
    const struct {
        Chapter chapter;
        int level;
        bool opens;
    } cases[] = {{Chapter::Max, 10, true},
                 {Chapter::Max, 11, false},
                 {Chapter::Circle, 10, true},
                 {Chapter::Circle, 28, true},
                 {Chapter::Circle, 63, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ScreenWorld w;
        // The level number is overwritten directly instead of loading that level, so no template
        // for levels 10 to 63 is needed. The level built for number 1 stays in the scene.
        w.screen->currentLevel = c.level;
        w.gm->currentChapter = c.chapter;
        // The chapter rows go up to level 63, so the first chapter is made long enough for those
        // levels to lie inside it.
        w.gm->listChapter[0].maxLevel = 100;
        w.screen->WinLevel(1);
        EXPECT_EQ(w.Active("popupRate"), c.opens);
        if (!c.opens) continue;
        EXPECT_EQ(w.Front(), CurrentPopup::PopupRate);
        // A freshly opened popup shows the rating part with five unlit stars, not the thanks, and
        // its closed flag is down. The later close and rating steps build on this state.
        EXPECT_TRUE(w.Active("Rate"));
        EXPECT_FALSE(w.Active("Rate_success"));
        EXPECT_FALSE(w.screen->closeRate);
        EXPECT_THAT(w.Stars(), ElementsAre(0, 0, 0, 0, 0));
    }
}

// The rate popup open after winning level 10.
struct RateWorld : ScreenWorld {
    // Level 10 is a rate level and no rating is stored yet, so this win opens the popup. The 0.4
    // seconds let its entrance finish, and draining the events leaves only those of the rating
    // itself.
    RateWorld() : ScreenWorld(10) {
        screen->WinLevel(1);
        Run(0.4);
        Events();
    }
    // Counts every address opened since the world began, so a second opening would show up as 2.
    size_t StorePages() { return g.services().Application().OpenedUrls().size(); }
};

// Follows one rating through its whole course: stored and reported at once, thanks after a second,
// closed by itself about half a second later.
TEST(RateStar, FourStarsAreStoredAndReportedWithoutTheStore) {
    RateWorld w;
    w.screen->Rate_Star(4);
    EXPECT_EQ(PlayerPrefs::GetInt("KeyStar"), 4);
    EXPECT_THAT(w.Stars(), ElementsAre(1, 1, 1, 1, 0));
    EXPECT_EQ(w.StorePages(), 0u);
    EXPECT_THAT(RateEvents(w.Events()), ElementsAre("rate{star=4,level=10}"));
    // The two steps bracket the one-second wait: at 0.96 s the stars are still shown, at 1.02 s
    // the thanks have replaced them.
    w.Run(0.96);
    EXPECT_TRUE(w.Active("Rate"));
    w.Run(0.06);
    EXPECT_FALSE(w.Active("Rate"));
    EXPECT_TRUE(w.Active("Rate_success"));
    EXPECT_EQ(w.Front(), CurrentPopup::PopupRate);
    // At 1.52 s the routine has already closed the popup for the record, while its object stays
    // active until the exit animation is over. That is why the object is checked only after
    // another 0.4 s.
    w.Run(0.5);
    EXPECT_EQ(w.Front(), CurrentPopup::GamePlay);
    EXPECT_TRUE(w.screen->closeRate);
    w.Run(0.4);
    EXPECT_FALSE(w.Active("popupRate"));
    // Later rate levels still ask.
    w.screen->currentLevel = 28;
    // The stored 4 is still within the limit, so the rate level 28 opens the popup again.
    w.screen->WinLevel(1);
    EXPECT_TRUE(w.Active("popupRate"));
}

// A stored 5 is above the limit for asking, so this single rating has to silence all later rate
// levels.
TEST(RateStar, FiveStarsOpenTheStoreOnceAndThePopupNeverAgain) {
    RateWorld w;
    w.screen->Rate_Star(5);
    EXPECT_THAT(w.Stars(), ElementsAre(1, 1, 1, 1, 1));
    ASSERT_EQ(w.StorePages(), 1u);
    // Only the beginning of the address is compared, because the rest depends on the application's
    // identifier.
    EXPECT_EQ(w.g.services().Application().OpenedUrls()[0].rfind("market://details?id=", 0), 0u);
    // Long enough for the thanks and the automatic close to finish, so an active popup in the loop
    // below could only come from a new win.
    w.Run(3);
    // These three levels would each open the popup if the stored rating were 4 or less.
    for (int level : {28, 63, 100}) {
        w.screen->currentLevel = level;
        w.screen->WinLevel(1);
        EXPECT_FALSE(w.Active("popupRate")) << level;
    }
    EXPECT_EQ(w.StorePages(), 1u);
}

// The rating starts a routine that later closes the popup by itself. Here the player closes first,
// and the routine must then notice this and leave the popup and the record alone.
TEST(RateStar, ClosingDuringTheThankYouSendsZeroAfterTheRatingAndTheRoutineLeavesItClosed) {
    RateWorld w;
    w.screen->Rate_Star(3);
    w.Run(1.1);
    ASSERT_TRUE(w.Active("Rate_success"));
    // Closing reports zero stars even though a rating was already sent, so the log holds both
    // events in this order.
    w.screen->ClosePopRate();
    EXPECT_THAT(RateEvents(w.Events()),
                ElementsAre("rate{star=3,level=10}", "rate{star=0,level=10}"));
    w.Run(0.36);
    EXPECT_FALSE(w.Active("popupRate"));
    w.screen->ClickButtonSetting();  // something else in front before the routine ends
    // The clock stands at 1.46 s before this step and 1.56 s after it. The rating of four stars
    // has run its course by 1.52 s, so the routine's end falls inside this step, with the settings
    // in front.
    w.Run(0.1);
    EXPECT_EQ(w.Front(), CurrentPopup::Setting) << "the routine must not touch the record";
    // KillAll returns how many tweens it stopped. Zero means the routine did not start a second
    // exit animation on the content.
    EXPECT_EQ(Tween::KillAll(w.screen->contentPopRate.get()), 0) << "hidden once";
}

// The second call comes while the popup is still animating out. It must send no further event, and
// closing must not store a rating, or later rate levels would be judged by it.
TEST(ClosePopRate, ClosesWithoutRatingOnce) {
    RateWorld w;
    w.screen->ClosePopRate();
    w.screen->ClosePopRate();
    EXPECT_THAT(RateEvents(w.Events()), ElementsAre("rate{star=0,level=10}"));
    EXPECT_EQ(w.Front(), CurrentPopup::GamePlay);
    EXPECT_FALSE(PlayerPrefs::HasKey("KeyStar"));
    w.Run(0.4);
    EXPECT_FALSE(w.Active("popupRate"));
}

TEST(QuitPopup, OpeningTwiceShowsItOnceAndQuitAsksTheApplication) {
    ScreenWorld w;
    w.screen->OpenPopupQuit();
    EXPECT_TRUE(w.Active("popupQuit"));
    // The entrance has to finish first. Otherwise its own tween would still be counted below and
    // hide whether the second call started another.
    w.Run(0.5);
    w.screen->OpenPopupQuit();
    EXPECT_EQ(Tween::KillAll(w.screen->contentPopQuit.get()), 0) << "no second entrance";
    w.screen->ClosePopupQuit();
    w.Run(0.4);
    EXPECT_FALSE(w.Active("popupQuit"));
    EXPECT_FALSE(w.g.services().Application().QuitRequested());
    // Quitting is only recorded as a request by the application object, so the test process goes
    // on and can check it. Closing the popup before this has left the request unset.
    w.screen->QuitGame();
    EXPECT_TRUE(w.g.services().Application().QuitRequested());
}

// The setting is stored as off, yet the call reaches the device. The switch is therefore not
// consulted on this path, and a caller who wants it respected has to check it first.
TEST(ClickVibration, VibratesForTheGivenTimeWhateverTheSetting) {
    ScreenWorld w;
    PlayerPrefs::SetInt("VibrateOff", 1);
    w.screen->ClickVibration(40);
    const auto& calls = w.g.services().Device().VibrationCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].milliseconds, 40);
}

// Ten taps leave no trace in the store or the scene. The eleventh shows the panel, stores the
// unlock and raises MaxLevel from 1 to 20.
TEST(Cheat, TheEleventhTapUnlocksAndLaterTapsChangeNothing) {
    ScreenWorld w;
    for (int i = 0; i < 10; ++i) w.screen->Cheat();
    EXPECT_FALSE(w.Active("DevMode"));
    EXPECT_FALSE(PlayerPrefs::HasKey("CheatLevel"));
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), 1);
    w.screen->Cheat();
    EXPECT_TRUE(w.Active("DevMode"));
    EXPECT_EQ(PlayerPrefs::GetInt("CheatLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), 20);
    // Lowers the maximum by hand so that a repeated unlock would be visible: it would write 20
    // again over the 7.
    PlayerPrefs::SetInt("MaxLevel", 7);
    w.screen->Cheat();
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), 7);
}

// Uses PopupsWorld directly because ScreenWorld already runs the first frame in its constructor.
// The key has to be stored before that frame, as the panel's visibility is decided there.
TEST(Cheat, AnUnlockedPanelShowsAtTheNextStart) {
    PopupsWorld w;
    SkipTutorials();
    PlayerPrefs::SetInt("CheatLevel", 1);
    EXPECT_FALSE(w.Active("DevMode"));
    w.Frame();
    EXPECT_TRUE(w.Active("DevMode"));
}

// Surrounding spaces are accepted and a number above the last level is cut down to it, so 50
// becomes 20. Zero, negative numbers, trailing letters, fractions, a lone sign and values too
// large for an int leave everything as it was.
TEST(Hacklevel, OnlyAWholeNumberJumps) {
    const struct {
        const char* typed;
        std::optional<int> stored;  // none: nothing changes
    } cases[] = {{"7", 7},    {" 7 ", 7},  {"0", {}},   {"-3", {}}, {"50", 20},         {"", {}},
                 {"abc", {}}, {"12a", {}}, {"1.5", {}}, {"+", {}},  {"99999999999", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starts on level 3, which is no row's target, so an unchanged 3 proves that nothing was
        // stored.
        ScreenWorld w(3);
        w.templates.Write("Levels/Level7", DrawTemplate({{0, 0}}));
        w.templates.Write("Levels/Level20", DrawTemplate({{0, 0}}));
        // This reference turns false once the level object is destroyed, which tells a rebuilt
        // level from one that merely kept running.
        Ref<LevelManager> before(w.Level());
        w.screen->input->text = c.typed;
        w.screen->Hacklevel();
        w.Frame();
        if (!c.stored) {
            EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 3);
            EXPECT_TRUE(before);
            EXPECT_FALSE(w.Active("transitionNext"));
            continue;
        }
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), *c.stored);
        EXPECT_FALSE(before) << "the level was rebuilt";
        EXPECT_EQ(w.LevelCount(), *c.stored > 0 ? 1 : 0);
        EXPECT_TRUE(w.Active("transitionNext"));
        // The transition overlay is gone again half a second after the jump.
        w.Run(0.5);
        EXPECT_FALSE(w.Active("transitionNext"));
    }
}

// Each chapter has its own progress key, ending in the chapter's name. The jump must write only
// that one, so the main sequence stays at level 1.
TEST(Hacklevel, InAChapterStoresTheChapterLevel) {
    ScreenWorld w;
    w.gm->currentChapter = Chapter::Around;
    w.screen->input->text = "2";
    w.screen->Hacklevel();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel_Chapter_Around"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 1);
}

TEST(BackKey, ClosesWhatIsInFrontElseOpensTheQuitPopup) {
    using A = BackKeyAction;
    using P = CurrentPopup;
    // The order of precedence is the point of this table. A popup recorded in front wins over
    // panels that are merely open. Without such a record an open chapter unlock popup goes before
    // the settings, and the quit popup opens only when nothing else is there. An open chapter
    // completion popup swallows the key.
    const struct {
        BackKeyScreen open;
        A action;
    } cases[] = {
        {{}, A::OpenPopupQuit},
        {{.quitOpen = true}, A::ClosePopupQuit},
        {{.front = P::Setting, .settingsOpen = true}, A::CloseSetting},
        {{.front = P::PopupRate, .settingsOpen = true}, A::ClosePopRate},
        {{.front = P::PopupRate, .unlockChapterOpen = true}, A::ClosePopRate},
        {{.settingsOpen = true}, A::CloseSetting},
        {{.settingsOpen = true, .unlockChapterOpen = true}, A::CloseUnlockChapter},
        {{.completeChapterOpen = true}, A::None},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ChooseBackKeyAction(cases[i].open), cases[i].action) << "case " << i;
}

// Each press must do exactly one thing, so after every press the test also checks that the next
// layer is still there or that no quit popup appeared.
TEST(BackKey, EscapeClosesEachPopupInTurnThenOpensAndClosesTheQuitPopup) {
    RateWorld w;  // the win of level 10 also unlocked the first chapter
    ASSERT_TRUE(w.Active("popupUnlockChapter"));
    // Two popups are open, but the record names the rate popup, so that one closes first. It
    // closes as by its own button and reports zero stars.
    w.PressEscape();
    EXPECT_EQ(w.Front(), CurrentPopup::GamePlay);
    EXPECT_THAT(RateEvents(w.Events()), ElementsAre("rate{star=0,level=10}"));
    w.Run(0.4);
    EXPECT_FALSE(w.Active("popupRate"));
    EXPECT_TRUE(w.Active("popupUnlockChapter"));

    // The record already says GamePlay here, so the unlock popup is found by being open and not by
    // being recorded. Dismissing it this way keeps the chapter unlocked.
    w.PressEscape();
    w.Run(0.4);
    EXPECT_FALSE(w.Active("popupUnlockChapter"));
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Circle"), 1);

    w.screen->ClickButtonSetting();
    w.PressEscape();
    EXPECT_FALSE(w.screen->activeSetting);
    EXPECT_EQ(w.screen->settingAnimator->currentStateName(), "SettingsOff");
    EXPECT_FALSE(w.Active("popupQuit"));

    w.PressEscape();
    EXPECT_TRUE(w.Active("popupQuit"));
    // The entrance and exit animations get time to finish, since the popup object stays active
    // until its exit is over.
    w.Run(0.4);
    w.PressEscape();
    w.Run(0.4);
    EXPECT_FALSE(w.Active("popupQuit"));
    EXPECT_FALSE(w.g.services().Application().QuitRequested());
}

// The keys are stored before the first frame, where the component reads them. The vibration flag
// is set to true by hand so that its later false can only come from the stored key.
TEST(SettingsManager, AppliesTheStoredSettingsToItsSourcesAndPlaysClipsById) {
    ScreenWorld w;
    PlayerPrefs::SetInt("MusicMute", 1);
    PlayerPrefs::SetInt("VibrateOff", 1);
    GameObject* go = GameObject::Create("SettingsManager");
    auto* settings = go->AddComponent<SettingsManager>();
    settings->_musicAudio = GameObject::Create("music", go)->AddComponent<AudioSource>();
    settings->_soundAudio = GameObject::Create("sound", go)->AddComponent<AudioSource>();
    settings->_audioClickBt = AudioClip::Load("audio/button.wav");
    settings->_dragWrong = AudioClip::Load("audio/drag_wrong.wav");
    settings->_levelComplete = AudioClip::Load("audio/win.wav");
    settings->_btNext = AudioClip::Load("audio/next.wav");
    settings->_isVibrateOn = true;
    w.Frame();
    EXPECT_FLOAT_EQ(settings->_musicAudio->volume, 0);
    EXPECT_FLOAT_EQ(settings->_soundAudio->volume, 0.7f);
    EXPECT_FALSE(settings->_isVibrateOn);
    // Writing the key does not touch the volume by itself; UpdateMusic has to be called to read it
    // again. Full volume here is 0.7, unlike the sources of the game manager.
    PlayerPrefs::SetInt("MusicMute", 0);
    settings->UpdateMusic();
    EXPECT_FLOAT_EQ(settings->_musicAudio->volume, 0.7f);

    // The position in this array is the id ChangeSound expects: 0 click, 1 wrong drag, 2 level
    // complete, 3 next. Reordering it would break the match.
    const std::shared_ptr<AudioClip> clips[] = {settings->_audioClickBt, settings->_dragWrong,
                                                settings->_levelComplete, settings->_btNext};
    for (int id = 0; id < 4; ++id) {
        settings->ChangeSound(id);
        EXPECT_EQ(settings->_soundAudio->clip, clips[id]) << id;
        EXPECT_TRUE(settings->_soundAudio->isPlaying()) << id;
    }
    // The last clip is still playing from the loop, so it is stopped first. An id outside 0 to 3
    // must then leave the clip from id 3 in place and start nothing.
    settings->_soundAudio->Stop();
    settings->ChangeSound(4);
    EXPECT_EQ(settings->_soundAudio->clip, settings->_btNext);
    EXPECT_FALSE(settings->_soundAudio->isPlaying());
}

}  // namespace
}  // namespace pr::test
