#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "puzzles/PlayScreen.h"

namespace pr {

class Animator;
class Image;
class InputField;
class ParticleSystem;
class Sprite;
class Text;
class Transform;
enum class TutorialOverlay;

// The controller of the "GamePlay" scene: builds the current level under its level parent,
// has the level's play mode switch its inputs and panel, runs the win, the moves to the next
// level, the hints and the screen's popups and settings. The play state and the mode objects
// are its PlayScreen part, which the puzzles see. Its sources are split by concern: level
// set-up and win (GamePlayManagerLevel.cpp), transitions (GamePlayManagerTransitions.cpp),
// hints (GamePlayManagerHints.cpp), popups and settings (GamePlayManagerPopups.cpp), its fields
// and operations (GamePlayManagerFields.cpp).
class GamePlayManager : public Singleton<GamePlayManager>, public PlayScreen {
  public:
    Ref<Text> textLevel;
    Ref<Text> textQuest;
    Ref<GameObject> btnHint;
    Ref<GameObject> btnReplay;
    Ref<GameObject> btnNext;
    Ref<ParticleSystem> fxWin;
    Ref<GameObject> commingSoon;
    Ref<GameObject> iconSuccess;
    // The level parent: the current level template is its only child.
    Ref<Transform> parentLevel;
    Ref<GameObject> transitionNext;
    // The level being played (the chapter's level number in chapter mode).
    std::int32_t currentLevel = 0;
    // The template number of the current main-sequence level.
    std::int32_t currentLevel_FixHint = 0;
    // Guards the next button; cleared by every SetupLevel.
    bool clickNext = false;
    Ref<GameObject> tutorial_lv1;
    Ref<GameObject> tutorial_lv2;
    Ref<GameObject> tutorial_lv3;
    Ref<GameObject> tutorial_lv7;
    Ref<GameObject> tutorial_lv8;
    Ref<GameObject> tutorial_lv13;

    // Settings panel.
    Ref<Image> music;
    Ref<Image> sound;
    Ref<Image> vibrate;
    std::shared_ptr<Sprite> musicOn;
    std::shared_ptr<Sprite> musicOff;
    std::shared_ptr<Sprite> soundOn;
    std::shared_ptr<Sprite> soundOff;
    std::shared_ptr<Sprite> vibrateOn;
    std::shared_ptr<Sprite> vibrateOff;
    Ref<Animator> settingAnimator;
    std::string settingOn = "SettingsOn";
    std::string settingOff = "SettingsOff";
    bool activeSetting = false;

    // Rate popup.
    Ref<GameObject> popupRate;
    Ref<Transform> contentPopRate;
    std::shared_ptr<Sprite> starOn;
    std::shared_ptr<Sprite> starOff;
    std::vector<Ref<Image>> _Star;
    Ref<GameObject> Rate;
    Ref<GameObject> Rate_success;

    // Quit popup.
    Ref<GameObject> popupQuit;
    Ref<Transform> contentPopQuit;

    // A hint was used in the current level.
    bool useHint = false;
    Ref<ParticleSystem> fx_emoji;
    // The emoji pictures in TypeEmoji order: what the emoji effect draws for each value.
    std::vector<std::string> listMaterialEmoji;

    // Chapter-complete popup.
    Ref<GameObject> popupCompleteChapter;
    Ref<Transform> contentPopupCompleteChapter;
    std::vector<std::shared_ptr<Sprite>> listAvatarChapter;
    Ref<Image> avatarChapter;
    Ref<Text> textChapter;

    // Chapter-unlock popup.
    Ref<GameObject> popupUnlockChapter;
    Ref<Transform> contentPopupUnlockChapter;

    bool closeRate = false;

    // Developer level jump.
    Ref<GameObject> DevMode;
    Ref<InputField> input;
    std::int32_t clickCheat = 0;

    void Start() override;

    // Level set-up, mode and win.
    void SetupLevel();
    void SetupMode();
    void WinLevel(float timeDelay) override;
    void ShowButtonNext();
    void ShowEmoji();
    void ShowPopupUnlockChapter();
    void CheckHintTut() override;

    // Transitions and chapter completion.
    void ClickButtonNext();
    void ClickButtonRePlay();
    Routine DeactiveObj(Ref<GameObject> obj);
    void HideCommingSoon();
    void ClickButtonMenu();
    void CompleteChapter();
    void ClickButtonCompleteChapter();
    void CLickButtonLaterChapter();

    // Hints.
    void ClickButtonHint();
    void ShowHintSuccess() override;

    // Popups, settings and the developer level jump.
    void ClickButtonSetting();
    void ButtonMusic();
    void ButtonSound();
    void ButtonVibrate();
    void SetupMusicSetting();
    void SetupSoundSetting();
    void SetupVibrateSetting();
    void ShowPopRateUs();
    void Rate_Star(int index);
    Routine ShowRateSuccess();
    void ClosePopRate();
    void OpenPopupQuit();
    void ClosePopupQuit();
    void QuitGame();
    void ClickVibration(int volume);
    void Cheat();
    void CheckCheat();
    void Hacklevel();

    RoutineId StartScreenRoutine(Routine routine) override;
    void StopScreenRoutine(RoutineId id) override;

    template <class B>
    static void Reflect(B& t);

  private:
    // The move to the rebuilt level: the completion action of every forced ad of the next and
    // replay buttons, and the direct path when no ad is asked for.
    void TransitionToLevel();
    // Runs the transition through a forced ad of this placement (at once without an ad manager).
    void TransitionThroughAd(const std::string& placement);
    void SetupChapterLevel();
    void SetupMainLevel();
    // Instantiates a template under the level parent and takes its mode; false when missing.
    bool BuildLevel(const std::string& path, bool lowered);
    void ApplyTutorial();
    void WinMainSequence();
    void WinChapter();
    void UnlockChapters(int level);
    Ref<GameObject>* OverlayOf(TutorialOverlay overlay);

    // The rate check that ends every win.
    void RateCheck();
};

}  // namespace pr
