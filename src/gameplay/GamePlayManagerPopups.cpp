// The gameplay screen's settings panel, rate popup, quit popup, vibration button and developer
// level jump.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/AnimationPopup.h"
#include "core/Constant.h"
#include "core/Feature_RATE.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/Tracker.h"
#include "effects/Vibration.h"
#include "gameplay/EscapeManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/RateCheckRule.h"
#include "gameplay/SettingToggle.h"
#include "platform/base/Debug.h"
#include "platform/base/WholeNumber.h"
#include "platform/object/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "puzzles/Feedback.h"

namespace pr {

namespace {

constexpr float kPopupTime = 0.25f;
// Taps on the hidden control before the next one unlocks the developer level jump.
constexpr int kCheatUnlockTaps = 10;

// What was typed into a field, without the blanks around it.
std::string_view Typed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // The result is a view into the caller's text and copies nothing, so it is valid only as long
    // as that text lives. Input made only of blanks comes back empty.
    return text;
}

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetFront(CurrentPopup popup) {
    EscapeManager::Instance()->ChangeCurrentPopup(popup);
}

void PlayButton() {
    GameManager::Instance()->PLaySoundButton();
}

void ShowPanel(const Ref<Transform>& panel) {
    if (panel) AnimationPopup::Instance()->ShowPopup(panel.get(), TypePopup::Scale, kPopupTime);
}

void HidePanel(const Ref<Transform>& panel) {
    if (panel) AnimationPopup::Instance()->HidePopup(panel.get(), TypePopup::Scale, kPopupTime);
}

// The star count travels as text: Rate_Star sends the number pressed, while ClosePopRate sends "0"
// for a popup dismissed without a rating.
void SendRate(const std::string& star, int level) {
    Analytics::Feature_RATE record;
    record.star = star;
    record.level = std::to_string(level);
    Analytics::Tracker::LogEvent(record);
}

}  // namespace

// One button both opens and closes the panel, and activeSetting alone decides which. The flag
// changes even when no animator is assigned, so the front popup and the flag stay in step.
void GamePlayManager::ClickButtonSetting() {
    PlayButton();
    if (activeSetting) {
        activeSetting = false;
        SetFront(CurrentPopup::GamePlay);
        if (settingAnimator) settingAnimator->Play(settingOff);
        return;
    }
    activeSetting = true;
    SetFront(CurrentPopup::Setting);
    if (settingAnimator) settingAnimator->Play(settingOn);
    // The toggles show the stored state every time the panel slides out, never a stale one.
    SetupMusicSetting();
    SetupSoundSetting();
    SetupVibrateSetting();
}

void GamePlayManager::ButtonMusic() {
    // PressSettingToggle runs the callback before it returns, so capturing this cannot outlast the
    // screen. The callback redraws the toggle from the value just stored.
    PressSettingToggle(Setting::Music, [this] { SetupMusicSetting(); });
}

void GamePlayManager::ButtonSound() {
    PressSettingToggle(Setting::Sound, [this] { SetupSoundSetting(); });
}

void GamePlayManager::ButtonVibrate() {
    PressSettingToggle(Setting::Vibration, [this] { SetupVibrateSetting(); });
}

void GamePlayManager::SetupMusicSetting() {
    ShowSettingToggle(Setting::Music, music, musicOn, musicOff);
}

void GamePlayManager::SetupSoundSetting() {
    ShowSettingToggle(Setting::Sound, sound, soundOn, soundOff);
}

void GamePlayManager::SetupVibrateSetting() {
    ShowSettingToggle(Setting::Vibration, vibrate, vibrateOn, vibrateOff);
}

// An install without a stored rating reads as 0 stars and still qualifies. Once 5 is stored, the
// level no longer matters and the popup stays away.
void GamePlayManager::RateCheck() {
    if (ShouldOfferRating(PlayerPrefs::GetInt(Constant::KEY_STAR, 0), currentLevel))
        ShowPopRateUs();
}

void GamePlayManager::ShowPopRateUs() {
    SetFront(CurrentPopup::PopupRate);
    // Clearing this flag arms the popup again. While it is true, ClosePopRate returns at once and
    // ShowRateSuccess stops before its closing steps.
    closeRate = false;
    SetActive(popupRate, true);
    ShowPanel(contentPopRate);
    Feedback::PopupOpens();
    SetActive(Rate, true);
    SetActive(Rate_success, false);
    for (auto& star : _Star)
        if (star) star->sprite = starOff;
}

// The index is the number of stars, counted from 1, while _Star counts from 0. Pressing the third
// star passes 3, so elements 0, 1 and 2 light up and the rest go dark.
void GamePlayManager::Rate_Star(int index) {
    PlayButton();
    // The rating is stored at once, before the thanks are shown, so closing the popup early does
    // not lose it.
    PlayerPrefs::SetInt(Constant::KEY_STAR, index);
    for (size_t i = 0; i < _Star.size(); ++i)
        if (_Star[i]) _Star[i]->sprite = static_cast<int>(i) < index ? starOn : starOff;
    // The platform builds the store link from the application's own id, percent-encoded.
    if (index >= 5)
        if (Services* services = GameServices()) services->Application().OpenStorePage();
    StartCoroutine(ShowRateSuccess());
    SendRate(std::to_string(index), currentLevel);
}

// The chosen stars stay visible for 1 second, then the thanks for 0.5 seconds, so the popup closes
// itself 1.5 seconds after the press.
Routine GamePlayManager::ShowRateSuccess() {
    co_await WaitForSeconds(1.0f);
    SetActive(Rate, false);
    SetActive(Rate_success, true);
    co_await WaitForSeconds(0.5f);
    // The player may have closed the popup during either wait. Without this test the front popup
    // would be set to GamePlay and the panel hidden a second time.
    if (closeRate) co_return;
    SetFront(CurrentPopup::GamePlay);
    closeRate = true;
    HidePanel(contentPopRate);
}

void GamePlayManager::ClosePopRate() {
    // Already on its way out (closed, or closed itself after a rating): a second close would
    // report a second dismissal of the same popup.
    if (closeRate) return;
    PlayButton();
    SetFront(CurrentPopup::GamePlay);
    closeRate = true;
    HidePanel(contentPopRate);
    // KEY_STAR is left alone, so a dismissal does not count as a rating and a later rate level can
    // offer the popup again.
    SendRate("0", currentLevel);
}

void GamePlayManager::OpenPopupQuit() {
    // A repeated request while the popup is active does nothing, so the opening animation does not
    // restart.
    if (!popupQuit || popupQuit->activeSelf()) return;
    popupQuit->SetActive(true);
    ShowPanel(contentPopQuit);
}

void GamePlayManager::ClosePopupQuit() {
    PlayButton();
    HidePanel(contentPopQuit);
}

void GamePlayManager::QuitGame() {
    PlayButton();
    if (Services* services = GameServices()) services->Application().Quit();
}

void GamePlayManager::ClickVibration(int volume) {
    Vibration::Vibrate(static_cast<std::int64_t>(volume));
}

void GamePlayManager::CheckCheat() {
    // Only the presence of the key counts, not its value, so the unlock made by Cheat carries over
    // to later runs.
    if (PlayerPrefs::HasKey(Constant::CHEAT_LEVEL)) SetActive(DevMode, true);
}

void GamePlayManager::Cheat() {
    ++clickCheat;
    // The counter is raised first, so taps 1 to 10 return here and the 11th unlocks. Once the key
    // exists, further taps change nothing, which keeps MAX_LEVEL from being overwritten again.
    if (clickCheat <= kCheatUnlockTaps || PlayerPrefs::HasKey(Constant::CHEAT_LEVEL)) return;
    PlayerPrefs::SetInt(Constant::CHEAT_LEVEL, 1);
    PlayerPrefs::SetInt(Constant::MAX_LEVEL, GameManager::Instance()->maxLevel);
    SetActive(DevMode, true);
}

// Input is checked completely before anything is stored, so a refused entry leaves the saved level
// and the screen as they were.
void GamePlayManager::Hacklevel() {
    std::int32_t typed = 0;
    if (!input || !ParseWholeNumber(Typed(input->text), typed, 0, INT32_MAX)) {
        Debug::Log("Hacklevel: not a whole number, nothing changes");
        return;
    }
    // No level lies below 1: storing one would leave an empty screen on every later start.
    if (typed < 1) {
        Debug::Log("Hacklevel: levels start at 1, nothing changes");
        return;
    }
    GameManager* gm = GameManager::Instance();
    // Entries above the last level are lowered to it: with maxLevel 300, typing 999 stores 300.
    const int level = std::min(typed, gm->maxLevel);
    // The main sequence has a single progress key, while a chapter's key is built from the
    // chapter, so a jump inside one leaves the main progress untouched.
    if (IsMainSequence(gm->currentChapter))
        PlayerPrefs::SetInt(Constant::CURRENT_LEVEL, level);
    else
        PlayerPrefs::SetInt(ChapterKey(Constant::CURRENT_LEVEL_CHAPTER, gm->currentChapter), level);
    if (fx_emoji) {
        fx_emoji->gameObject()->SetActive(false);
        fx_emoji->Stop();
    }
    // The chosen level is not passed as an argument, so it has to be stored before this call.
    SetupLevel();
    SetActive(transitionNext, true);
    StartCoroutine(DeactiveObj(transitionNext));
}

}  // namespace pr
