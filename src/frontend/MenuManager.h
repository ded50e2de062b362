#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Chapter.h"
#include "core/Singleton.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class Image;
class Sprite;
class Text;
class Transform;

// The controller of the chapter menu "Menu1": the tap-to-start button for the main sequence,
// the four chapter cards with their lock and completed badges, the unlock popup with its
// rewarded ad, and the settings popup. Leaving the menu is always a load of "GamePlay".
class MenuManager : public Singleton<MenuManager> {
  public:
    Ref<GameObject> popupUnlock;
    Ref<Transform> contentPopupUnlock;
    Ref<Image> iconModePopupUnlock;
    Ref<Text> textPopupUnlock;
    Ref<GameObject> tutorial;
    Ref<GameObject> handTutorial;
    // Chapter icons, indexed by Chapter value.
    std::vector<std::shared_ptr<Sprite>> iconChapter;
    // Badges per chapter card, indexed 0..3.
    std::vector<Ref<GameObject>> lock_Chapter;
    std::vector<Ref<GameObject>> complete_Chapter;
    // The background, refitted for tall screens when the menu starts.
    Ref<Transform> Object_BG;
    Ref<GameObject> popupSetting;
    Ref<Transform> contentPopupSetting;
    Ref<GameObject> musicOn;
    Ref<GameObject> musicOff;
    Ref<GameObject> soundOn;
    Ref<GameObject> soundOff;
    Ref<GameObject> vibrateOn;
    Ref<GameObject> vibrateOff;
    // The chapter shown in the unlock popup.
    std::int32_t numberChapter = 0;

    void Start() override;
    // A screen that changes shape while the menu is up (a window resized) gets the fit again.
    void Update() override;

    void ClickButtonTapToStart();
    void ClickButtonSelectChapter(int numberChapter);
    void ShowPopupUnlockChapter(int chapter);
    void ClocePopupUnlockChapter();
    void WatchAdsUnlockChapter();
    void ClickButtonSetting();
    void ClickButtonCloseSetting();
    void ButtonMusic();
    void ButtonSound();
    void ButtonVibrate();
    void SetupMusicSetting();
    void SetupSoundSetting();
    void SetupVibrateSetting();

    template <class B>
    static void Reflect(B& t);

  private:
    void FitBackground();
    Vec3 sceneBgScale_, sceneBgPosition_;  // the background as the scene placed it
    std::uint32_t fittedFor_ = 0;          // the screen revision of the last fit
    void ShowChapterCards();
    void ShowChapterCard(int index);
};

}  // namespace pr
