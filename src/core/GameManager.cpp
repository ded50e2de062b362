#include "core/GameManager.h"

#include <cmath>

#include "core/Constant.h"
#include "core/Tracker.h"
#include "core/TrackerController.h"
#include "core/USER_PROPERTIES.h"
#include "effects/ToastMessage.h"
#include "platform/host/Debug.h"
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
}  // namespace

void GameManager::Awake() {
    Time::SetTargetFrameRate(50);
    DontDestroyOnLoad(gameObject());
    if (hint_Content_iOS && isIOS) maxLevel -= static_cast<std::int32_t>(listLevelHint_iOS.size());
}

void GameManager::Start() {
    if (leveltest >= 1) PlayerPrefs::SetInt(Constant::CURRENT_LEVEL, leveltest);
    if (buildTest) PlayerPrefs::SetInt(Constant::MAX_LEVEL, maxLevel);
    SetupMusic();
    SetupSound();
    startTimePlay = GameSeconds();
    currentChapter = Chapter::Max;
    PlayerPrefs::SetInt(Constant::CPA_COUNT_SESION,
                        PlayerPrefs::GetInt(Constant::CPA_COUNT_SESION, 0) + 1);
    if (Services* services = GameServices())
        services->Analytics().SetUserId(services->Device().DeviceUniqueIdentifier());
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveTimePlay();
}

void GameManager::OnApplicationQuit() {
    SaveTimePlay();
}

void GameManager::SetupMusic() {}
void GameManager::SetupSound() {}
void GameManager::PlaySoundWin() {}
void GameManager::PLaySoundButton() {}
void GameManager::PlaySoundOutLevel() {}
void GameManager::PlaySoundAchieved() {}
void GameManager::PlaySoundNext() {}
void GameManager::PlaySoundItems() {}
void GameManager::PauseAudioBG(bool) {}

void GameManager::LoadScene(std::string name) {
    SceneManagement::LoadScene(name);
}

void GameManager::SaveTimePlay() {
    float stretch = Time::time() - static_cast<float>(startTimePlay);
    timePlay = PlayerPrefs::GetInt(Constant::TIME_PLAY, 0) + static_cast<std::int32_t>(stretch);
    PlayerPrefs::SetInt(Constant::TIME_PLAY, timePlay);
    startTimePlay = GameSeconds();
    Debug::Log("TimePLay :" + std::to_string(timePlay));
    Analytics::USER_PROPERTIES property;
    property.user_properties = Analytics::USER_PROPERTIES_TYPE::time_play;
    property.value = std::to_string(timePlay);
    Analytics::Tracker::SetUserProperties(property);
}

void GameManager::PauseGameShowAds(bool pause) {
    if (!isIOS) return;
    if (pause) {
        Time::SetTimeScale(0);
    } else {
        Time::SetTimeScale(1);
        SetupSound();
        SetupMusic();
    }
}

void GameManager::LogEventBeacon(std::string log) {
    Analytics::TrackerController* tracker = Analytics::TrackerController::Instance();
    if (!tracker || !tracker->beaconIsReady) return;
    if (Services* services = GameServices()) services->Analytics().LogEvent(log);
}

void GameManager::ShowMessage(std::string msg) {
    ToastMessage::Show(msg);
}

}  // namespace pr
