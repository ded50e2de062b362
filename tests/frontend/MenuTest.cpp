/*
 * Drives the menu scene without a display: a menu test builds a MenuWorld, stores the preferences
 * it needs, opens the menu and presses buttons by calling the manager's methods directly. Results
 * are read from the active objects, the stored preferences, the game manager's current chapter,
 * the active scene's name and the log. Preferences that decide badges, locks and the hand have to
 * be stored before OpenMenu(), because the scene's start is what shows them. Popups and ads take
 * simulated time, so Run() has to pass before their end state is checked. The coin flight test
 * loads no menu and builds its popup by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "core/Constant.h"
#include "effects/EffectCoin.h"
#include "frontend/CoinFlight.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pr::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// In card order: Around is at index 2, as in lock_Chapter2 and ClickButtonSelectChapter(2).
const std::vector<std::string> kChapters = {"Circle", "Human", "Around", "Cut"};

std::string LockBadge(int i) {
    return "lock_Chapter" + std::to_string(i);
}
std::string CompleteBadge(int i) {
    return "complete_Chapter" + std::to_string(i);
}

// ---- The start of the menu: cards, badges and the hand tutorial ----

TEST(MenuStart, FreshInstallShowsEveryChapterLockedWithoutBadgeOrHand) {
    MenuWorld w;
    w.Frame();
    // A chapter left over from earlier play, so that Max after OpenMenu() can only come from the
    // menu resetting it.
    w.gm->currentChapter = Chapter::Human;
    w.OpenMenu();
    EXPECT_EQ(w.gm->currentChapter, Chapter::Max);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kChapters[i]);
        EXPECT_TRUE(w.Active(LockBadge(i)));
        EXPECT_FALSE(w.Active(CompleteBadge(i)));
    }
    EXPECT_FALSE(w.Active("tutorial"));
    EXPECT_FALSE(w.Active("handTutorial"));
    // The hand was not shown, so its once-only mark must not be used up.
    EXPECT_FALSE(PlayerPrefs::HasKey(Constant::FIRST_MENU));
}

TEST(MenuStart, CompletedBadgeOnlyAboveTheChaptersLevelCount) {
    struct Case {
        // Stored highest level of the chapter. With three levels, 3 gives no badge and 4 is the
        // first value that does; 9 shows that the test is a threshold and not an exact match.
        int storedMax;
        bool badge;
    };
    // The chapters of the test table have three levels.
    for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{9, true}}) {
        SCOPED_TRACE(c.storedMax);
        MenuWorld w;
        PlayerPrefs::SetInt("Unlock_Chapter_Around", 1);
        PlayerPrefs::SetInt("MaxLevel_Chapter_Around", c.storedMax);
        w.OpenMenu();
        EXPECT_FALSE(w.Active(LockBadge(2)));
        EXPECT_EQ(w.Active(CompleteBadge(2)), c.badge);
        // Human was not unlocked, so its lock shows that Around's keys affect only Around's card.
        EXPECT_TRUE(w.Active(LockBadge(1)));
    }
}

TEST(MenuStart, HandTutorialOnceWhenCircleIsPlayableAndNotComplete) {
    MenuWorld w;
    PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
    w.OpenMenu();
    EXPECT_TRUE(w.Active("tutorial"));
    EXPECT_TRUE(w.Active("handTutorial"));
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::FIRST_MENU, 0), 1);

    // The menu has to be left and loaded again for its start to run a second time. Circle is still
    // playable and not complete, so only the stored FIRST_MENU can keep the hand away.
    SceneManagement::LoadScene("GamePlay");
    w.Frame();
    w.OpenMenu();
    EXPECT_FALSE(w.Active("tutorial"));
    EXPECT_FALSE(w.Active("handTutorial"));
}

TEST(MenuStart, NoHandTutorialForACompletedCircleOrAnotherChapter) {
    MenuWorld w;
    PlayerPrefs::SetInt("Unlock_Chapter_Circle", 1);
    // 4 is past Circle's three levels, which makes Circle complete. Human, unlocked and
    // unfinished, must not bring the hand in its place.
    PlayerPrefs::SetInt("MaxLevel_Chapter_Circle", 4);
    PlayerPrefs::SetInt("Unlock_Chapter_Human", 1);
    w.OpenMenu();
    EXPECT_TRUE(w.Active(CompleteBadge(0)));
    EXPECT_FALSE(w.Active("handTutorial"));
    EXPECT_FALSE(PlayerPrefs::HasKey(Constant::FIRST_MENU));
}

// ---- Background fit for tall screens ----

TEST(MenuBackground, FitFollowsTheScreenRatio) {
    struct Case {
        int width, height;
        Vec3 scale, position;
    };
    // What the scene itself gives the background, seen on the reference screen.
    Vec3 sceneScale, scenePosition;
    {
        // The placement is read from the scene and not written down here, so the cases follow the
        // scene if it is edited. The scope ends this world before the cases build theirs.
        MenuWorld reference;
        reference.OpenMenu();
        sceneScale = reference.Find("Object_BG")->transform()->localScale;
        scenePosition = reference.Find("Object_BG")->transform()->localPosition;
    }
    // The ratio is width divided by height. The sizes sit on both sides of each limit: the scale
    // stops changing between 0.45 and 0.46, the position between 0.50 and 0.51.
    const std::vector<Case> cases = {
        {450, 1000, {0.9f, 0.9f, 1}, {0.15f, 2.15f, 0}},  // 0.45
        {460, 1000, sceneScale, {0.15f, 3.3f, 0}},        // 0.46: position only
        {500, 1000, sceneScale, {0.15f, 3.3f, 0}},        // 0.50
        {510, 1000, sceneScale, scenePosition},           // 0.51: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Declared before the world, so it is destroyed after it and the reference size returns
        // only once the menu is gone.
        ScreenSize screen(c.width, c.height);
        MenuWorld w;
        w.OpenMenu();
        Transform* bg = w.Find("Object_BG")->transform();
        EXPECT_EQ(bg->localScale, c.scale);
        EXPECT_EQ(bg->localPosition, c.position);
    }
}

// A window resized while the menu is up gets the fit of its new shape, from the scene's own
// placement, and gives it back when the shape no longer asks for one.
TEST(MenuBackground, AResizedScreenIsFittedAgain) {
    MenuWorld w;
    w.OpenMenu();
    Transform* bg = w.Find("Object_BG")->transform();
    const Vec3 scale = bg->localScale, position = bg->localPosition;
    {
        // The end of this scope resets the resolution, which is the last of the three shapes the
        // menu has to follow.
        ScreenSize tall(450, 1000);
        w.Frame();
        EXPECT_EQ(bg->localScale, (Vec3{0.9f, 0.9f, 1}));
        EXPECT_EQ(bg->localPosition, (Vec3{0.15f, 2.15f, 0}));
        // At 0.50 only the position is shifted, so the 0.9 scale of the fit before has to be
        // undone.
        Screen::SetResolution(500, 1000);
        w.Frame();
        EXPECT_EQ(bg->localScale, scale) << "the scale of the scene, not the last fit's";
        EXPECT_EQ(bg->localPosition, (Vec3{0.15f, 3.3f, 0}));
    }
    w.Frame();
    EXPECT_EQ(bg->localScale, scale);
    EXPECT_EQ(bg->localPosition, position);
}

// ---- Chapter cards ----

TEST(MenuCards, LockedCardOpensTheUnlockPopupAndLeavesTheChapterAlone) {
    MenuWorld w;
    w.OpenMenu();
    // Takes the lines logged so far, so that the check at the end sees only what the click caused.
    w.Log();
    w.menu->ClickButtonSelectChapter(2);
    w.Run(0.5);
    EXPECT_EQ(w.gm->currentChapter, Chapter::Max);
    EXPECT_EQ(w.SceneName(), "Menu1");
    EXPECT_TRUE(w.Active("contentPopupUnlock"));
    EXPECT_EQ(w.menu->numberChapter, 2);
    // 30 is the unlock level of Around in MenuWorld's chapter table.
    EXPECT_EQ(w.Find("textPopupUnlock")->GetComponent<Text>()->text, "30");
    EXPECT_EQ(w.Find("iconModePopupUnlock")->GetComponent<Image>()->sprite, w.menu->iconChapter[2]);
    EXPECT_THAT(w.Log(), Not(Contains("PlayChapter")));
}

TEST(MenuCards, PlayableCardPlaysItsChapterWithoutPopup) {
    MenuWorld w;
    PlayerPrefs::SetInt("Unlock_Chapter_Human", 1);
    w.OpenMenu();
    w.Log();
    w.menu->ClickButtonSelectChapter(1);
    EXPECT_EQ(w.gm->currentChapter, Chapter::Human);
    EXPECT_FALSE(w.Active("popupUnlock"));
    // The chapter is already set when the click returns; the scene is looked at only after a frame
    // has run.
    w.Frame();
    EXPECT_EQ(w.SceneName(), "GamePlay");
    EXPECT_THAT(w.Log(), Contains("PlayChapter"));
}

TEST(MenuCards, ValuesOutsideTheCardsDoNothing) {
    MenuWorld w;
    w.OpenMenu();
    // The cards answer to 0 up to 3, so these values lie above and below them. Popup, chapter and
    // scene must all stay as they were.
    for (int value : {5, 7, -1}) {
        SCOPED_TRACE(value);
        w.menu->ClickButtonSelectChapter(value);
        w.Frame();
        EXPECT_FALSE(w.Active("popupUnlock"));
        EXPECT_EQ(w.gm->currentChapter, Chapter::Max);
        EXPECT_EQ(w.SceneName(), "Menu1");
    }
}

TEST(MenuCards, TapToStartPlaysTheMainSequence) {
    MenuWorld w;
    w.OpenMenu();
    w.menu->ClickButtonTapToStart();
    w.Frame();
    EXPECT_EQ(w.SceneName(), "GamePlay");
    // The start button leaves the value the menu's start has set, where a card would have put its
    // own chapter.
    EXPECT_EQ(w.gm->currentChapter, Chapter::Max);
}

TEST(MenuCards, ClosingTheUnlockPopupSwitchesItsRootOff) {
    MenuWorld w;
    w.OpenMenu();
    w.menu->ClickButtonSelectChapter(0);
    w.Run(0.5);
    w.menu->ClocePopupUnlockChapter();
    w.Run(0.5);
    // activeSelf() is read on both objects because Active() also reports false for a child that is
    // merely below an inactive root.
    EXPECT_FALSE(w.Find("popupUnlock")->activeSelf());
    EXPECT_FALSE(w.Find("contentPopupUnlock")->activeSelf());
}

// ---- Rewarded unlock ----

TEST(MenuUnlock, RewardedUnlockOfCutPlaysIt) {
    MenuWorld w;
    // Three simulated seconds, so that a rewarded ad is ready before the button asks for one.
    w.LoadAds();
    w.OpenMenu();
    w.menu->ClickButtonSelectChapter(3);
    w.Run(0.5);
    // Drops the events and log lines up to here, so that the later checks cover only the ad and
    // its reward.
    w.EventNames();
    w.Log();
    w.menu->WatchAdsUnlockChapter();
    // The simulated ad grants its reward after 5 s; the action follows 0.3 s later.
    w.Run(5.0);
    // The unlock is due about 5.3 s after the button. At 5.0 s nothing may be stored yet; the
    // further 0.5 s brings the clock to 5.5 s, past that point.
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Cut", 0), 0);
    EXPECT_EQ(w.SceneName(), "Menu1");
    w.Run(0.5);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Cut", 0), 1);
    EXPECT_EQ(w.gm->currentChapter, Chapter::Cut);
    EXPECT_EQ(w.SceneName(), "GamePlay");
    EXPECT_THAT(w.EventNames(), Contains("WatchAds_UnlockChapter_3"));
    const auto log = w.Log();
    EXPECT_THAT(log, Contains("PlayChapter"));
    EXPECT_THAT(log, Contains("Unlock_Chapter_Cut"));
}

TEST(MenuUnlock, NoAdReadyUnlocksNothing) {
    MenuWorld w;
    // Has to be set before LoadAds(), so that the request made there already goes unfilled.
    w.g.services().SetKnob("ads.rewarded.fill", "false");
    w.LoadAds();
    w.OpenMenu();
    w.menu->ClickButtonSelectChapter(2);
    w.menu->WatchAdsUnlockChapter();
    // Longer than the roughly 5.3 s a granted reward needs, so a late unlock would show up in the
    // checks.
    w.Run(7.0);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Around", 0), 0);
    EXPECT_EQ(w.gm->currentChapter, Chapter::Max);
    EXPECT_EQ(w.SceneName(), "Menu1");
    EXPECT_THAT(w.EventNames(), Not(Contains("WatchAds_UnlockChapter_2")));
}

TEST(MenuUnlock, TheRewardUnlocksTheChapterTheAdWasWatchedFor) {
    MenuWorld w;
    w.LoadAds();
    w.OpenMenu();
    w.menu->ClickButtonSelectChapter(1);
    w.menu->WatchAdsUnlockChapter();
    // Another popup opened while the ad plays does not redirect the reward.
    w.menu->ShowPopupUnlockChapter(2);
    w.Run(6.0);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Human", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Chapter_Around", 0), 0);
    EXPECT_EQ(w.gm->currentChapter, Chapter::Human);
}

// ---- Settings popup ----

TEST(MenuSettings, MusicToggleTwiceReturnsToItsFirstState) {
    MenuWorld w;
    // The test brings its own music source, so that the button's effect can be read from the
    // volume as well as from the preference.
    GameObject* bg = GameObject::Create("audioBG", w.gm->gameObject());
    w.gm->audioBG = bg->AddComponent<AudioSource>();
    w.OpenMenu();
    w.menu->ClickButtonSetting();
    w.Run(0.5);
    EXPECT_TRUE(w.Active("musicOn"));
    EXPECT_FALSE(w.Active("musicOff"));

    w.menu->ButtonMusic();
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::MUSIC_MUTE, -1), 1);
    EXPECT_FALSE(w.Active("musicOn"));
    EXPECT_TRUE(w.Active("musicOff"));
    EXPECT_EQ(w.gm->audioBG->volume, 0.0f);

    w.menu->ButtonMusic();
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::MUSIC_MUTE, -1), 0);
    EXPECT_TRUE(w.Active("musicOn"));
    EXPECT_FALSE(w.Active("musicOff"));
    EXPECT_EQ(w.gm->audioBG->volume, 1.0f);
}

TEST(MenuSettings, TogglesFlipAnyStoredValueToOnAndShowTheirKey) {
    struct Case {
        const char* key;
        // A member pointer lets the one loop body press whichever of the three buttons the case
        // names.
        void (MenuManager::*press)();
        const char* on;
        const char* off;
    };
    const std::vector<Case> cases = {
        {Constant::MUSIC_MUTE, &MenuManager::ButtonMusic, "musicOn", "musicOff"},
        {Constant::SOUND_MUTE, &MenuManager::ButtonSound, "soundOn", "soundOff"},
        {Constant::VIBRATE_OFF, &MenuManager::ButtonVibrate, "vibrateOn", "vibrateOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MenuWorld w;
        // 7 is neither of the values the buttons store. It has to be taken as muted or off and
        // become 0; a toggle computed as 1 - 7 would store -6.
        PlayerPrefs::SetInt(c.key, 7);
        w.OpenMenu();
        w.menu->ClickButtonSetting();
        (w.menu->*c.press)();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0);
        EXPECT_TRUE(w.Active(c.on));
        EXPECT_FALSE(w.Active(c.off));
    }
}

TEST(MenuSettings, OpeningThePopupShowsTheStoredValues) {
    MenuWorld w;
    // Changed elsewhere (the gameplay screen's settings) before the menu opens.
    PlayerPrefs::SetInt(Constant::SOUND_MUTE, 1);
    PlayerPrefs::SetInt(Constant::VIBRATE_OFF, 1);
    w.OpenMenu();
    w.menu->ClickButtonSetting();
    w.Run(0.5);
    EXPECT_TRUE(w.Active("contentPopupSetting"));
    // Music has no stored value here, and a missing key counts as on.
    EXPECT_TRUE(w.Active("musicOn"));
    EXPECT_FALSE(w.Active("soundOn"));
    EXPECT_TRUE(w.Active("soundOff"));
    EXPECT_FALSE(w.Active("vibrateOn"));
    EXPECT_TRUE(w.Active("vibrateOff"));

    w.menu->ClickButtonCloseSetting();
    w.Run(0.5);
    EXPECT_FALSE(w.Find("popupSetting")->activeSelf());
}

// ---- Coin flight of an unlock popup ----

TEST(CoinFlight, EachOpeningOfThePopupFliesTheCoinFromItsStart) {
    MenuWorld w;
    GameObject* popup = GameObject::Create("popup");
    // Off while it is being built, so that the flight's fields are all set before the first
    // opening.
    popup->SetActive(false);
    GameObject* from = GameObject::Create("from", popup);
    from->transform()->SetPosition({-2, 1, 0});
    GameObject* end = GameObject::Create("end", popup);
    end->transform()->SetPosition({3, 4, 0});
    GameObject* coinObject = GameObject::Create("coin", popup);
    auto* coin = coinObject->AddComponent<EffectCoin>();
    auto* flight = popup->AddComponent<CoinFlight>();
    flight->coin = coin;
    flight->from = from->transform();
    flight->posEnd = end->transform();
    flight->delay = 0.3f;

    // The second round begins with the coin at the end point, where the first flight left it. It
    // therefore proves that an opening moves the coin back to (-2, 1, 0) and hides it again.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        popup->SetActive(true);
        EXPECT_FALSE(coinObject->activeSelf()) << "hidden while the popup grows in";
        EXPECT_EQ(coinObject->transform()->position(), (Vec3{-2, 1, 0}));
        // The same 0.3 s as the delay, after which the coin must be visible. Another 0.5 s is
        // enough for it to arrive and be hidden at the end point.
        w.Run(0.3);
        EXPECT_TRUE(coinObject->activeSelf());
        w.Run(0.5);
        EXPECT_FALSE(coinObject->activeSelf());
        EXPECT_EQ(coinObject->transform()->position(), (Vec3{3, 4, 0}));
        popup->SetActive(false);
    }
}

}  // namespace
}  // namespace pr::test
