/*
 * Runs the chapter menu from stored progress. Start resets the chapter choice, fits the background
 * and sets each card's badges from PlayerPrefs; the button methods then load the gameplay scene or
 * open a popup. A locked card leads to the unlock popup, where numberChapter carries the choice to
 * the rewarded ad, and the reward stores the unlock and starts that chapter. The settings buttons
 * share the toggle helpers, with one Setup method per setting to redraw its icons.
 */
#include "frontend/MenuManager.h"

#include <string>

#include "core/AnimationPopup.h"
#include "core/Constant.h"
#include "core/DataChapter.h"
#include "core/GameManager.h"
#include "gameplay/SettingToggle.h"
#include "monetisation/AdsManager.h"
#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzles/Feedback.h"

namespace pr {

// The strings are the names that scene data and bindings use, so they have to stay the same when a
// member is renamed.
template <class B>
void MenuManager::Reflect(B& t) {
    t.Field("popupUnlock", &MenuManager::popupUnlock)
        .Field("contentPopupUnlock", &MenuManager::contentPopupUnlock)
        .Field("iconModePopupUnlock", &MenuManager::iconModePopupUnlock)
        .Field("textPopupUnlock", &MenuManager::textPopupUnlock)
        .Field("tutorial", &MenuManager::tutorial)
        .Field("handTutorial", &MenuManager::handTutorial)
        .Field("iconChapter", &MenuManager::iconChapter)
        .Field("lock_Chapter", &MenuManager::lock_Chapter)
        .Field("complete_Chapter", &MenuManager::complete_Chapter)
        .Field("Object_BG", &MenuManager::Object_BG)
        .Field("popupSetting", &MenuManager::popupSetting)
        .Field("contentPopupSetting", &MenuManager::contentPopupSetting)
        .Field("musicOn", &MenuManager::musicOn)
        .Field("musicOff", &MenuManager::musicOff)
        .Field("soundOn", &MenuManager::soundOn)
        .Field("soundOff", &MenuManager::soundOff)
        .Field("vibrateOn", &MenuManager::vibrateOn)
        .Field("vibrateOff", &MenuManager::vibrateOff)
        .Field("numberChapter", &MenuManager::numberChapter);
    t.Operation("ClickButtonTapToStart", &MenuManager::ClickButtonTapToStart)
        .Operation("ClickButtonSelectChapter", &MenuManager::ClickButtonSelectChapter)
        .Operation("ShowPopupUnlockChapter", &MenuManager::ShowPopupUnlockChapter)
        .Operation("ClocePopupUnlockChapter", &MenuManager::ClocePopupUnlockChapter)
        .Operation("WatchAdsUnlockChapter", &MenuManager::WatchAdsUnlockChapter)
        .Operation("ClickButtonSetting", &MenuManager::ClickButtonSetting)
        .Operation("ClickButtonCloseSetting", &MenuManager::ClickButtonCloseSetting)
        .Operation("ButtonMusic", &MenuManager::ButtonMusic)
        .Operation("ButtonSound", &MenuManager::ButtonSound)
        .Operation("ButtonVibrate", &MenuManager::ButtonVibrate)
        .Operation("SetupMusicSetting", &MenuManager::SetupMusicSetting)
        .Operation("SetupSoundSetting", &MenuManager::SetupSoundSetting)
        .Operation("SetupVibrateSetting", &MenuManager::SetupVibrateSetting);
}

namespace {
const bool registered = RegisterType<MenuManager, Behaviour>("MenuManager");

constexpr float kPopupTime = 0.25f;
// Cards are numbered 0 to 3, and the number doubles as Chapter value and badge index.
constexpr int kChapterCards = 4;
constexpr const char* kGamePlayScene = "GamePlay";

void SetActive(const Ref<GameObject>& obj, bool on) {
    // Scene references may be unset, so a missing badge or popup is skipped instead of
    // dereferenced.
    if (obj) obj->SetActive(on);
}

void PlayButton() {
    GameManager::Instance()->PLaySoundButton();
}

std::string NameOf(int chapter) {
    // The name is the suffix of the chapter's PlayerPrefs keys, so changing a name would cut
    // players off from their stored progress.
    return ChapterName(static_cast<Chapter>(chapter));
}

// The chapter table's entry for a chapter; nullptr when the scene's table has none.
const DataChapter* ChapterEntry(int chapter) {
    // The returned pointer looks into the manager's own list, so it is good only until that list
    // changes; callers use it at once and do not keep it.
    const auto& list = GameManager::Instance()->listChapter;
    if (chapter < 0 || chapter >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(chapter)];
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    // The sign is checked before the cast, because a negative index would turn into a huge size_t.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// A badge of the scene's list; empty when the list is shorter.
Ref<GameObject> Badge(const std::vector<Ref<GameObject>>& list, int index) {
    const Ref<GameObject>* badge = At(list, index);
    return badge ? *badge : Ref<GameObject>();
}

// The reward of the unlock popup's ad: the chapter becomes playable and is played at once.
void UnlockAndPlayChapter(int chapter) {
    const std::string name = NameOf(chapter);
    PlayerPrefs::SetInt(Constant::UNLOCK_CHAPTER + name, 1);
    GameManager* manager = GameManager::Instance();
    manager->currentChapter = static_cast<Chapter>(chapter);
    manager->PlaySoundAchieved();  // the reward's own sound; its source outlives the menu
    Debug::Log("PlayChapter");
    Debug::Log(Constant::UNLOCK_CHAPTER + name);
    manager->LoadScene(kGamePlayScene);
    manager->LogEventBeacon("WatchAds_UnlockChapter_" + std::to_string(chapter));
}
}  // namespace

void MenuManager::Start() {
    // Max stays set when tap to start loads the gameplay scene, which marks the main sequence; a
    // chapter card replaces it with its own chapter.
    GameManager::Instance()->currentChapter = Chapter::Max;
    if (Object_BG) {
        // Kept before the first fit, because Update goes back to these values before it fits
        // again.
        sceneBgScale_ = Object_BG->localScale;
        sceneBgPosition_ = Object_BG->localPosition;
    }
    FitBackground();
    ShowChapterCards();
}

void MenuManager::Update() {
    if (Screen::revision() == fittedFor_ || !Object_BG) return;
    // FitBackground changes nothing on a wide screen and only the position in its middle band, so
    // without this reset a 0.9 scale from a narrower shape would remain.
    Object_BG->localScale = sceneBgScale_;
    Object_BG->localPosition = sceneBgPosition_;
    FitBackground();
}

void MenuManager::FitBackground() {
    fittedFor_ = Screen::revision();
    if (!Object_BG) return;
    const float ratio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // A 1080 x 2400 screen gives 0.45 and takes the first band, 1080 x 2160 gives 0.5 and takes
    // the second, and 1080 x 1920 gives 0.5625 and keeps the scene's placement.
    if (ratio < 0.46f) {
        Object_BG->localScale = {0.9f, 0.9f, 1};
        Object_BG->localPosition = {0.15f, 2.15f, 0};
    } else if (ratio < 0.51f) {
        Object_BG->localPosition = {0.15f, 3.3f, 0};
    }
}

void MenuManager::ShowChapterCards() {
    for (int i = 0; i < kChapterCards; ++i) ShowChapterCard(i);
}

void MenuManager::ShowChapterCard(int index) {
    const Ref<GameObject> lock = Badge(lock_Chapter, index);
    const Ref<GameObject> complete = Badge(complete_Chapter, index);
    const std::string name = NameOf(index);
    // A missing key reads as 0, so a chapter never unlocked shows its lock and skips the level
    // check.
    if (PlayerPrefs::GetInt(Constant::UNLOCK_CHAPTER + name, 0) == 0) {
        SetActive(lock, true);
        SetActive(complete, false);
        return;
    }
    SetActive(lock, false);
    const DataChapter* entry = ChapterEntry(index);
    const int stored = PlayerPrefs::GetInt(Constant::MAX_LEVEL_CHAPTER + name, 1);
    // With a maxLevel of 20, a stored 20 shows no completed badge and 21 does. A chapter without a
    // table entry never counts as complete.
    if (entry && stored > entry->maxLevel) {
        SetActive(complete, true);
        return;
    }
    SetActive(complete, false);
    // Reached only while the first chapter is unlocked and unfinished. Writing the key at once
    // makes the tutorial a one-time display, even if the player ignores it.
    if (index == 0 && !PlayerPrefs::HasKey(Constant::FIRST_MENU)) {
        PlayerPrefs::SetInt(Constant::FIRST_MENU, 1);
        SetActive(tutorial, true);
        SetActive(handTutorial, true);
    }
}

void MenuManager::ClickButtonTapToStart() {
    PlayButton();
    GameManager::Instance()->LoadScene(kGamePlayScene);
}

void MenuManager::ClickButtonSelectChapter(int chapter) {
    PlayButton();
    // Only chapter values (and Max) name a card; anything else would index past the tables.
    if (chapter > 4 || chapter < 0) return;
    // A locked card returns before currentChapter is touched, so opening the popup does not change
    // which chapter would be played.
    if (PlayerPrefs::GetInt(Constant::UNLOCK_CHAPTER + NameOf(chapter), 0) == 0) {
        ShowPopupUnlockChapter(chapter);
        return;
    }
    Debug::Log("PlayChapter");
    GameManager* manager = GameManager::Instance();
    manager->currentChapter = static_cast<Chapter>(chapter);
    manager->LoadScene(kGamePlayScene);
}

void MenuManager::ShowPopupUnlockChapter(int chapter) {
    // Remembered for WatchAdsUnlockChapter, which receives no chapter of its own.
    numberChapter = chapter;
    SetActive(popupUnlock, true);
    if (iconModePopupUnlock) {
        // A list too short for the chapter leaves the previous sprite in place, whereas a missing
        // table entry empties the text below.
        if (const auto* icon = At(iconChapter, chapter)) iconModePopupUnlock->sprite = *icon;
    }
    if (textPopupUnlock) {
        const DataChapter* entry = ChapterEntry(chapter);
        textPopupUnlock->text = entry ? std::to_string(entry->level_Unlock) : "";
    }
    if (contentPopupUnlock)
        AnimationPopup::Instance()->ShowPopup(contentPopupUnlock.get(), TypePopup::Scale,
                                              kPopupTime);
}

void MenuManager::ClocePopupUnlockChapter() {
    PlayButton();
    // MenuBackKey reads popupUnlock's active flag to tell whether the popup is open; this method
    // does not change that flag itself.
    if (contentPopupUnlock)
        AnimationPopup::Instance()->HidePopup(contentPopupUnlock.get(), TypePopup::Scale,
                                              kPopupTime);
}

void MenuManager::WatchAdsUnlockChapter() {
    PlayButton();
    AdsManager* ads = AdsManager::instance.get();
    // Without an ads manager the press only makes the click sound, and the chapter stays locked.
    if (!ads) return;
    // The chapter is fixed when the ad is asked for: the reward comes later, and unlocks the
    // chapter whose popup the player watched it from.
    const int chapter = numberChapter;
    // The callback captures the number and not the menu, so it does not depend on this object
    // still being there when the reward arrives.
    ads->ShowRewardVideo([chapter] { UnlockAndPlayChapter(chapter); }, "ra_unlock_chapter");
}

void MenuManager::ClickButtonSetting() {
    PlayButton();
    SetActive(popupSetting, true);
    // The icons follow the stored values every time the popup opens, also after a change made
    // on the gameplay screen.
    SetupMusicSetting();
    SetupSoundSetting();
    SetupVibrateSetting();
    if (contentPopupSetting)
        AnimationPopup::Instance()->ShowPopup(contentPopupSetting.get(), TypePopup::Scale,
                                              kPopupTime);
    Feedback::PopupOpens();
}

void MenuManager::ClickButtonCloseSetting() {
    PlayButton();
    if (contentPopupSetting)
        AnimationPopup::Instance()->HidePopup(contentPopupSetting.get(), TypePopup::Scale,
                                              kPopupTime);
}

void MenuManager::ButtonMusic() {
    // The callback redraws this setting's icon pair. It captures this, so it must not run after
    // the menu is destroyed.
    PressSettingToggle(Setting::Music, [this] { SetupMusicSetting(); });
}

void MenuManager::ButtonSound() {
    PressSettingToggle(Setting::Sound, [this] { SetupSoundSetting(); });
}

void MenuManager::ButtonVibrate() {
    PressSettingToggle(Setting::Vibration, [this] { SetupVibrateSetting(); });
}

void MenuManager::SetupMusicSetting() {
    // Used both when the popup opens and after a press, so the two cases cannot show the icons
    // differently.
    ShowSettingToggle(Setting::Music, musicOn, musicOff);
}

void MenuManager::SetupSoundSetting() {
    ShowSettingToggle(Setting::Sound, soundOn, soundOff);
}

void MenuManager::SetupVibrateSetting() {
    ShowSettingToggle(Setting::Vibration, vibrateOn, vibrateOff);
}

}  // namespace pr
