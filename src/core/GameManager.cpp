/*
 * Runs the game-wide duties of one long-lived object: source volumes taken from the stored mute
 * settings, accumulated play time, scene loads, toasts and bare analytics events. Awake sets the
 * volumes and shortens maxLevel before Start writes the test overrides and opens the first
 * play-time stretch. A pause or quit then closes the stretch into PlayerPrefs and opens the next.
 * PauseGameShowAds overrides the volumes for a while and rebuilds them from the same stored
 * settings, so PlayerPrefs, not the sources, decides what is muted.
 */
#include "core/GameManager.h"

#include <cmath>

#include "core/Constant.h"
#include "core/StoredCounter.h"
#include "core/ToastMessage.h"
#include "core/Tracker.h"
#include "core/TrackerController.h"
#include "core/USER_PROPERTIES.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Debug.h"
#include "platform/object/SceneManager.h"
#include "platform/object/TypeRegistry.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"

namespace pr {

template <class B>
void GameManager::Reflect(B& t) {
    t.Field("buildTest", &GameManager::buildTest)
        .Field("maxLevel", &GameManager::maxLevel)
        .Field("audioBG", &GameManager::audioBG)
        .Field("audioButton", &GameManager::audioButton)
        .Field("audioWin", &GameManager::audioWin)
        .Field("audioOutLevel", &GameManager::audioOutLevel)
        .Field("audioAchieved", &GameManager::audioAchieved)
        .Field("audioNext", &GameManager::audioNext)
        .Field("audioItems", &GameManager::audioItems)
        .Field("audioEffects", &GameManager::audioEffects)
        .Field("isIOS", &GameManager::isIOS)
        .Field("hint_Content_iOS", &GameManager::hint_Content_iOS)
        .Field("listLevelHint_iOS", &GameManager::listLevelHint_iOS)
        .Field("currentChapter", &GameManager::currentChapter)
        .Field("listChapter", &GameManager::listChapter)
        .Field("startTimePlay", &GameManager::startTimePlay)
        .Field("timePlay", &GameManager::timePlay)
        .Field("leveltest", &GameManager::leveltest);
    t.Operation("SetupMusic", &GameManager::SetupMusic)
        .Operation("SetupSound", &GameManager::SetupSound)
        .Operation("PlaySoundWin", &GameManager::PlaySoundWin)
        .Operation("PLaySoundButton", &GameManager::PLaySoundButton)
        .Operation("PlaySoundOutLevel", &GameManager::PlaySoundOutLevel)
        .Operation("PlaySoundAchieved", &GameManager::PlaySoundAchieved)
        .Operation("PlaySoundNext", &GameManager::PlaySoundNext)
        .Operation("PlaySoundItems", &GameManager::PlaySoundItems)
        .Operation("LoadScene", &GameManager::LoadScene)
        .Operation("SaveTimePlay", &GameManager::SaveTimePlay)
        .Operation("LogEventBeacon", &GameManager::LogEventBeacon)
        .Operation("ShowMessage", &GameManager::ShowMessage);
}

namespace {
const bool registered = RegisterType<GameManager, Behaviour>("GameManager");

std::int32_t GameSeconds() {
    return static_cast<std::int32_t>(Time::time());
}

// A manager made by the lookup has no sources: every sound call then does nothing.
void SetVolume(const Ref<AudioSource>& source, float volume) {
    if (source) source->volume = volume;
}

void Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

// A key that was never stored reads as 0, so sound is on by default; any nonzero value mutes.
float VolumeFor(const char* muteKey, float on) {
    return PlayerPrefs::GetInt(muteKey, 0) == 0 ? on : 0.0f;
}
}  // namespace

void GameManager::Awake() {
    Time::SetTargetFrameRate(50);
    DontDestroyOnLoad(gameObject());
    // Subtracts one per listed level: with the 14 default entries a maxLevel of 200 becomes 186.
    // The subtraction changes the field itself, so running it twice would shorten the sequence
    // twice.
    if (hint_Content_iOS && isIOS) maxLevel -= static_cast<std::int32_t>(listLevelHint_iOS.size());
    // The stored mute settings hold from the first sound: the sources under this object wake
    // after it, and a source that plays on awake starts with the volume set here.
    SetupMusic();
    SetupSound();
}

void GameManager::Start() {
    // A leveltest of 1 or more replaces the player's stored level for good, not just for this run.
    if (leveltest >= 1) PlayerPrefs::SetInt(Constant::CURRENT_LEVEL, leveltest);
    // Stores maxLevel as Awake left it, already shortened on iOS.
    if (buildTest) PlayerPrefs::SetInt(Constant::MAX_LEVEL, maxLevel);
    SetupMusic();
    SetupSound();
    startTimePlay = GameSeconds();
    currentChapter = Chapter::Max;
    PlayerPrefs::SetInt(Constant::CPA_COUNT_SESION,
                        SaturatingAdd(PlayerPrefs::GetInt(Constant::CPA_COUNT_SESION, 0), 1));
    if (Services* services = GameServices())
        services->Analytics().SetUserId(services->Device().DeviceUniqueIdentifier());
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveTimePlay();
}

void GameManager::OnApplicationQuit() {
    SaveTimePlay();
}

void GameManager::SetupMusic() {
    SetVolume(audioBG, VolumeFor(Constant::MUSIC_MUTE, 1.0f));
}

void GameManager::SetupSound() {
    float volume = VolumeFor(Constant::SOUND_MUTE, 1.0f);
    // audioBG follows the music setting and audioNext plays at half volume, so neither is in this
    // list.
    for (auto* source :
         {&audioButton, &audioWin, &audioOutLevel, &audioAchieved, &audioItems, &audioEffects})
        SetVolume(*source, volume);
    SetVolume(audioNext, VolumeFor(Constant::SOUND_MUTE, 0.5f));
}

void GameManager::PlaySoundWin() {
    Play(audioWin);
}

void GameManager::PLaySoundButton() {
    Play(audioButton);
}

void GameManager::PlaySoundOutLevel() {
    Play(audioOutLevel);
}

void GameManager::PlaySoundAchieved() {
    Play(audioAchieved);
}

void GameManager::PlaySoundNext() {
    Play(audioNext);
}

void GameManager::PlaySoundItems() {
    Play(audioItems);
}

void GameManager::PauseAudioBG(bool pause) {
    if (!audioBG) return;
    if (pause)
        audioBG->Pause();
    else
        audioBG->Play();
}

void GameManager::LoadScene(std::string name) {
    SceneManagement::LoadScene(name);
}

void GameManager::SaveTimePlay() {
    // startTimePlay is a whole second, so the stretch includes the fraction cut off last time.
    // Started at 10 and saved at 75.8, the 65.8 adds 65 and the start becomes 75; a save at 80.2
    // then adds 5, giving 70 in all.
    float stretch = Time::time() - static_cast<float>(startTimePlay);
    timePlay = SaturatingAdd(PlayerPrefs::GetInt(Constant::TIME_PLAY, 0), WholeSeconds(stretch));
    PlayerPrefs::SetInt(Constant::TIME_PLAY, timePlay);
    // Moves the start forward so that a quit after a pause counts only the time since that pause,
    // not the whole stretch again.
    startTimePlay = GameSeconds();
    Debug::Log("TimePLay :" + std::to_string(timePlay));
    Analytics::USER_PROPERTIES property;
    property.user_properties = Analytics::USER_PROPERTIES_TYPE::time_play;
    property.value = std::to_string(timePlay);
    // Passes the running total, not the stretch, so a value dropped before the tracker is ready is
    // made up by the next one that is sent.
    Analytics::Tracker::SetUserProperties(property);
}

void GameManager::PauseGameShowAds(bool pause) {
    if (!isIOS) return;
    if (pause) {
        for (auto* source : {&audioButton, &audioWin, &audioOutLevel, &audioAchieved, &audioNext,
                             &audioItems, &audioEffects, &audioBG})
            SetVolume(*source, 0.0f);
        Time::SetTimeScale(0);
    } else {
        // Sets the scale to 1 whatever it was before the pause. The volumes come from the stored
        // settings, so a muted game stays muted.
        Time::SetTimeScale(1);
        SetupSound();
        SetupMusic();
    }
}

void GameManager::LogEventBeacon(std::string log) {
    Analytics::TrackerController* tracker = Analytics::TrackerController::Instance();
    // An event that comes before the tracker is ready is dropped, not queued.
    if (!tracker || !tracker->beaconIsReady) return;
    if (Services* services = GameServices()) services->Analytics().LogEvent(log);
}

void GameManager::ShowMessage(std::string msg) {
    ToastMessage::Show(msg);
}

}  // namespace pr
