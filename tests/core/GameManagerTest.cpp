/*
 * Checks GameManager's start-up, play-time count, sound, ad pause, messages and scene loading
 * through stored keys, source volumes, logs and recorded service calls. A typical test builds a
 * GameWorld, writes the keys the manager will read, places a manager with PlaceManager and runs a
 * frame so that its start-up work is done. Keys meant for start-up must therefore be written
 * before that frame. Fields are set through the configure callback, which runs before the manager
 * wakes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameWorld.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Debug.h"
#include "platform/object/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "world/Deliveries.h"
#include "world/StartupObjects.h"

namespace pr::test {
namespace {

// A placed manager with its seven sources, set up by `configure` before it wakes.
GameManager* PlaceManager(const std::function<void(GameManager&)>& configure = {}) {
    // The object stays dormant until Wake, so the manager wakes with its sources assigned and its
    // fields configured; an active object would wake on unset fields.
    GameObject* go = GameObject::CreateDormant("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    const char* names[] = {"audioBG",       "audioButton", "audioWin",  "audioOutLevel",
                           "audioAchieved", "audioNext",   "audioItems"};
    Ref<AudioSource>* slots[] = {&gm->audioBG,       &gm->audioButton,   &gm->audioWin,
                                 &gm->audioOutLevel, &gm->audioAchieved, &gm->audioNext,
                                 &gm->audioItems};
    for (int i = 0; i < 7; ++i) {
        auto* source = GameObject::CreateDormant(names[i], go)->AddComponent<AudioSource>();
        // Nothing may play by itself, or the isPlaying checks could not tell which operation
        // started a source.
        source->playOnAwake = false;
        source->clip = AudioClip::Load("audio/button.wav");
        *slots[i] = source;
    }
    if (configure) configure(*gm);
    World::Current()->Wake(go);
    return gm;
}

struct Volumes {
    float bg, button, win, outLevel, achieved, next, items;
};

Volumes VolumesOf(const GameManager& gm) {
    return {gm.audioBG->volume,       gm.audioButton->volume,   gm.audioWin->volume,
            gm.audioOutLevel->volume, gm.audioAchieved->volume, gm.audioNext->volume,
            gm.audioItems->volume};
}

void ExpectVolumes(const GameManager& gm, Volumes want, const std::string& label) {
    Volumes got = VolumesOf(gm);
    EXPECT_FLOAT_EQ(got.bg, want.bg) << label;
    EXPECT_FLOAT_EQ(got.button, want.button) << label;
    EXPECT_FLOAT_EQ(got.win, want.win) << label;
    EXPECT_FLOAT_EQ(got.outLevel, want.outLevel) << label;
    EXPECT_FLOAT_EQ(got.achieved, want.achieved) << label;
    EXPECT_FLOAT_EQ(got.next, want.next) << label;
    EXPECT_FLOAT_EQ(got.items, want.items) << label;
}

TEST(GameManagerStart, FreshStartCountsTheRunAndLeavesProgressAlone) {
    GameWorld g(R"({"deviceId": "device-7"})");
    GameManager* gm = PlaceManager([](GameManager& m) {
        m.currentChapter = Chapter::Human;
        m.maxLevel = 30;
    });
    // The frame rate and the persistent scene are checked before any frame runs, so they must be
    // in place once the manager has woken.
    EXPECT_EQ(Time::targetFrameRate(), 50);
    EXPECT_EQ(gm->gameObject()->scene(), g.world().scenes().persistentScene());
    g.Frame();
    // The configured chapter, Human, does not survive start-up: the first frame must leave Max.
    EXPECT_EQ(gm->currentChapter, Chapter::Max);
    EXPECT_FALSE(PlayerPrefs::HasKey(Constant::CURRENT_LEVEL));
    EXPECT_FALSE(PlayerPrefs::HasKey(Constant::MAX_LEVEL));
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::CPA_COUNT_SESION), 1);
    auto ids = NewDeliveries(g.services(), AnalyticsDelivery::Kind::UserId);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back().value, "device-7");
}

TEST(GameManagerStart, TestOverridesAndTheRunCounter) {
    struct Case {
        int leveltest;
        bool buildTest;
        int storedRuns;
        // An empty optional means the key must not exist, which differs from a stored 0.
        std::optional<int> currentLevel, maxLevelKey;
    };
    // A positive leveltest is stored as the current level, while 0 and -2 store nothing. buildTest
    // alone decides whether maxLevel, 30, is stored.
    const Case cases[] = {{0, false, 4, std::nullopt, std::nullopt},
                          {1, false, 0, 1, std::nullopt},
                          {-2, true, 9, std::nullopt, 30},
                          {17, true, 1, 17, 30}};
    for (const Case& c : cases) {
        GameWorld g;
        if (c.storedRuns) PlayerPrefs::SetInt(Constant::CPA_COUNT_SESION, c.storedRuns);
        PlaceManager([&](GameManager& m) {
            m.maxLevel = 30;
            m.leveltest = c.leveltest;
            m.buildTest = c.buildTest;
        });
        g.Frame();
        std::string label = "leveltest " + std::to_string(c.leveltest);
        EXPECT_EQ(PlayerPrefs::GetInt(Constant::CPA_COUNT_SESION), c.storedRuns + 1) << label;
        EXPECT_EQ(PlayerPrefs::HasKey(Constant::CURRENT_LEVEL), c.currentLevel.has_value())
            << label;
        if (c.currentLevel) {
            EXPECT_EQ(PlayerPrefs::GetInt(Constant::CURRENT_LEVEL), *c.currentLevel);
        }
        EXPECT_EQ(PlayerPrefs::HasKey(Constant::MAX_LEVEL), c.maxLevelKey.has_value()) << label;
        if (c.maxLevelKey) {
            EXPECT_EQ(PlayerPrefs::GetInt(Constant::MAX_LEVEL), *c.maxLevelKey);
        }
    }
}

TEST(GameManagerStart, IosShortensTheMainSequenceOncePerRun) {
    struct Case {
        bool isIOS, hint;
        std::vector<std::int32_t> list;
        int maxLevel;
    };
    // Read from a bare GameManager, so the cases use the list's own default contents.
    const std::vector<std::int32_t> standard = GameManager().listLevelHint_iOS;
    // With both flags on, maxLevel drops by the list's length: 100 - 14 = 86 and 100 - 3 = 97.
    // With either flag off it stays 100.
    const Case cases[] = {{true, true, standard, 86},
                          {true, false, standard, 100},
                          {false, true, standard, 100},
                          {true, true, {2, 9, 40}, 97}};
    for (const Case& c : cases) {
        GameWorld g;
        GameManager* gm = PlaceManager([&](GameManager& m) {
            m.maxLevel = 100;
            m.isIOS = c.isIOS;
            m.hint_Content_iOS = c.hint;
            m.listLevelHint_iOS = c.list;
        });
        EXPECT_EQ(gm->maxLevel, c.maxLevel);
        SceneManagement::LoadScene("NoSuchScene");
        // Two more frames must not take the length off a second time.
        g.Frame(2);
        EXPECT_EQ(gm->maxLevel, c.maxLevel) << "after a scene load";
    }
    EXPECT_EQ(standard.size(), 14u);
}

TEST(GameManagerPlayTime, CountsGameTimeOnlyAndSavesOnPauseAndQuit) {
    GameWorld g;
    AddTracker(true);
    // The count continues from the stored 10 s: 2.5 s and 1 s at normal speed make 13.5, stored as
    // 13. The 4 s at time scale 0 add nothing.
    PlayerPrefs::SetInt(Constant::TIME_PLAY, 10);
    GameManager* gm = PlaceManager();
    g.Frame();
    g.Run(std::chrono::milliseconds(2500));
    Time::SetTimeScale(0);  // a full-screen ad on iOS: not play time
    g.Run(std::chrono::seconds(4));
    Time::SetTimeScale(1);
    g.Run(std::chrono::seconds(1));
    // Earlier analytics calls and log lines are cleared, so what follows comes from the pause
    // alone.
    g.services().Analytics().TakeNewDeliveries();
    Debug::ClearCaptured();

    g.app().Pause(true);
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::TIME_PLAY), 13);
    EXPECT_EQ(gm->timePlay, 13);
    const auto& lines = Debug::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TimePLay :13"), lines.end());
    auto props = NewDeliveries(g.services(), AnalyticsDelivery::Kind::UserProperty);
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].name, "time_play");
    EXPECT_EQ(props[0].value, "13");

    g.app().Pause(false);  // resuming saves nothing
    EXPECT_TRUE(NewDeliveries(g.services(), AnalyticsDelivery::Kind::UserProperty).empty());
    // Another 2.1 s brings the total past 15 but short of 16, and quitting must save it as 15.
    g.Run(std::chrono::milliseconds(2100));
    g.app().Quit();
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::TIME_PLAY), 15);
}

TEST(GameManagerSound, VolumesFollowTheMuteKeys) {
    struct Case {
        int music, sound;
        Volumes want;
    };
    // Music drives audioBG alone and sound drives the other six, with audioNext at half volume.
    // Values such as 7 and -1 mute just as 1 does.
    const Case cases[] = {{0, 0, {1, 1, 1, 1, 1, 0.5f, 1}},
                          {1, 0, {0, 1, 1, 1, 1, 0.5f, 1}},
                          {0, 1, {1, 0, 0, 0, 0, 0, 0}},
                          {7, -1, {0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        GameWorld g;
        PlayerPrefs::SetInt(Constant::MUSIC_MUTE, c.music);
        PlayerPrefs::SetInt(Constant::SOUND_MUTE, c.sound);
        GameManager* gm = PlaceManager();
        g.Frame();
        ExpectVolumes(*gm, c.want, "music " + std::to_string(c.music));
    }
}

TEST(GameManagerSound, EachPlayOperationPlaysItsOwnSource) {
    GameWorld g;
    GameManager* gm = PlaceManager();
    g.Frame();
    const std::pair<void (GameManager::*)(), Ref<AudioSource> GameManager::*> cases[] = {
        {&GameManager::PlaySoundWin, &GameManager::audioWin},
        {&GameManager::PLaySoundButton, &GameManager::audioButton},
        {&GameManager::PlaySoundOutLevel, &GameManager::audioOutLevel},
        {&GameManager::PlaySoundAchieved, &GameManager::audioAchieved},
        {&GameManager::PlaySoundNext, &GameManager::audioNext},
        {&GameManager::PlaySoundItems, &GameManager::audioItems},
    };
    for (auto [play, source] : cases) {
        (gm->*play)();
        EXPECT_TRUE((gm->*source)->isPlaying()) << (gm->*source)->gameObject()->name;
        (gm->*source)->Stop();
        // None of the effects may start the background music.
        EXPECT_FALSE(gm->audioBG->isPlaying());
    }
    // Passing false has to start a source that was not playing, not just resume a paused one.
    gm->PauseAudioBG(false);
    EXPECT_TRUE(gm->audioBG->isPlaying());
    gm->PauseAudioBG(true);
    EXPECT_FALSE(gm->audioBG->isPlaying());
}

TEST(GameManagerSound, AManagerWithoutSourcesStaysQuiet) {
    GameWorld g;
    // No manager is placed, so Instance creates one, with no sources assigned. The calls below
    // must simply return instead of using a null source.
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->gameObject()->name, "GameManager (Singleton)");
    EXPECT_EQ(gm->maxLevel, 0);
    gm->PlaySoundWin();
    gm->PauseAudioBG(true);
    gm->SetupSound();
    g.Frame();
}

TEST(GameManagerAdPause, IosSilencesAndStopsTimeThenRestoresTheStoredSettings) {
    GameWorld g;
    PlayerPrefs::SetInt(Constant::SOUND_MUTE, 0);
    PlayerPrefs::SetInt(Constant::MUSIC_MUTE, 1);
    GameManager* gm = PlaceManager([](GameManager& m) { m.isIOS = true; });
    g.Frame();
    gm->PauseGameShowAds(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    ExpectVolumes(*gm, {0, 0, 0, 0, 0, 0, 0}, "paused");
    // Both settings flip during the pause, so the volumes afterwards show whether the resume reads
    // the keys again or puts back old values: it must read them, giving music 1 and sound 0.
    PlayerPrefs::SetInt(Constant::SOUND_MUTE, 1);  // changed while the ad showed
    PlayerPrefs::SetInt(Constant::MUSIC_MUTE, 0);
    gm->PauseGameShowAds(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    ExpectVolumes(*gm, {1, 0, 0, 0, 0, 0, 0}, "restored");
    PlayerPrefs::SetInt(Constant::SOUND_MUTE, 0);
    gm->PauseGameShowAds(true);
    gm->PauseGameShowAds(false);
    ExpectVolumes(*gm, {1, 1, 1, 1, 1, 0.5f, 1}, "restored with sound on");
}

TEST(GameManagerAdPause, AndroidChangesNothingEitherWay) {
    GameWorld g;
    GameManager* gm = PlaceManager();
    g.Frame();
    // Start-up gives audioNext 0.5 and a resume on iOS gives time scale 1, so 0.3 here and 0.5
    // below would reveal a write by PauseGameShowAds.
    gm->audioNext->volume = 0.3f;
    Time::SetTimeScale(0.5f);
    gm->PauseGameShowAds(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    ExpectVolumes(*gm, {1, 1, 1, 1, 1, 0.3f, 1}, "after pause");
    gm->PauseGameShowAds(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    ExpectVolumes(*gm, {1, 1, 1, 1, 1, 0.3f, 1}, "after resume");
}

TEST(GameManagerMessages, ShowMessageMakesAShortToastEvenWhenEmpty) {
    GameWorld g;
    GameManager* gm = PlaceManager();
    gm->ShowMessage("Check your connection");
    gm->ShowMessage("");
    const auto& toasts = g.services().Device().Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, "Check your connection");
    EXPECT_EQ(toasts[1].text, "");
}

TEST(GameManagerScenes, LoadSceneReplacesTheCurrentSceneAtTheEndOfTheFrame) {
    GameWorld g;
    Ref<GameManager> gm(PlaceManager());
    // A Ref turns false once its object is destroyed, which is how the test sees the old scene go.
    Ref<GameObject> old(GameObject::Create("OldSceneObject"));
    gm->LoadScene("Menu1");
    // The load is only queued here; the old scene goes during the next frame.
    EXPECT_TRUE(old);
    g.Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManagement::ActiveSceneName(), "Menu1");
    // The manager lives in the persistent scene, so the load does not destroy it.
    EXPECT_TRUE(gm);
}

TEST(GameManagerScenes, ALoadOfNoSuchSceneIsRefusedAndTheSceneStays) {
    GameWorld g;
    Ref<GameManager> gm(PlaceManager());
    // The name is recorded first because a refused load must leave both the active scene and its
    // objects in place.
    const std::string before = SceneManagement::ActiveSceneName();
    Ref<GameObject> old(GameObject::Create("OldSceneObject"));
    gm->LoadScene("NoSuchScene");
    g.Frame();
    EXPECT_TRUE(old);
    EXPECT_EQ(SceneManagement::ActiveSceneName(), before);
}

}  // namespace
}  // namespace pr::test
