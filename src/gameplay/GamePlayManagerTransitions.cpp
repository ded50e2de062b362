// The gameplay screen's ways out of a level: next, replay, menu and the end of a chapter.
#include <cctype>

#include "core/AnimationPopup.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "gameplay/ForcedAdRule.h"
#include "gameplay/GamePlayManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzles/Feedback.h"

namespace pr {

namespace {

// The built-in default of the remote value, for a run without the configuration holder.
constexpr int kDefaultLevelNoads = 2;

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The holder is looked up on every call, so a value that arrives during the run is used from the
// next press on.
int LevelNoads() {
    RemoteConfigControl* config = RemoteConfigControl::instance.get();
    return config ? config->level_noads : kDefaultLevelNoads;
}

}  // namespace

void GamePlayManager::TransitionToLevel() {
    // The route without an ad arrives here with the guard still clear, so it is set here as well.
    // SetupLevel clears it again.
    clickNext = true;
    GameManager::Instance()->PlaySoundOutLevel();  // the whoosh of the level leaving
    SetActive(transitionNext, true);
    SetupLevel();
    StartCoroutine(DeactiveObj(transitionNext));
}

// Without an ads manager the transition happens immediately, so Next and Replay still work in a
// run that has no ads.
void GamePlayManager::TransitionThroughAd(const std::string& placement) {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        TransitionToLevel();
        return;
    }
    // The callback may run after this function has returned, so it carries a Ref and tests it
    // before use instead of relying on a bare this pointer.
    Ref<GamePlayManager> self(this);
    ads->ShowAdUnit(
        [self] {
            if (self) self->TransitionToLevel();
        },
        placement, false);
}

// The end of the sequence is checked before the clickNext guard, and each kind of sequence has its
// own end: the main one shows a message, a chapter shows its completion popup. Only then is the
// choice made between an ad and a direct transition.
void GamePlayManager::ClickButtonNext() {
    GameManager* gm = GameManager::Instance();
    gm->PLaySoundButton();
    gm->PlaySoundNext();
    if (fx_emoji) {
        fx_emoji->gameObject()->SetActive(false);
        fx_emoji->Stop();
    }
    const int level = currentLevel;
    bool main = IsMainSequence(gm->currentChapter);
    bool askAd;
    if (main) {
        if (level >= gm->maxLevel) {
            SetActive(commingSoon, true);
            // The method is called by name after 3 seconds, so renaming HideCommingSoon means
            // changing this string too. The guard is not set on this path, so the button keeps
            // responding.
            Invoke("HideCommingSoon", 3.0f);
            return;
        }
        if (clickNext) return;
        askAd = AsksForcedAd(level, PlayerPrefs::GetInt(Constant::KEY_STAR, 0), LevelNoads());
    } else {
        auto index = static_cast<size_t>(gm->currentChapter);
        // A chapter with no entry in listChapter has no known last level. The bounds test skips
        // the end check for it, and play goes on as on an ordinary level.
        if (index < gm->listChapter.size() && level >= gm->listChapter[index].maxLevel) {
            CompleteChapter();
            return;
        }
        if (clickNext) return;
        askAd = AsksForcedAdInChapter(level);
    }
    if (!askAd) {
        TransitionToLevel();
        return;
    }
    // A second press while the forced ad is pending must not start a second transition.
    clickNext = true;
    TransitionThroughAd("fa_next_level");
}

// Unlike Next, replay does not consult the forced ad rules: it goes to the ads manager whenever
// there is one. No level number is changed here.
void GamePlayManager::ClickButtonRePlay() {
    // As for Next: one pending transition at a time; SetupLevel clears the guard.
    if (clickNext) return;
    clickNext = true;
    TransitionThroughAd("fa_replay_level");
}

// The Ref is taken by value because the coroutine outlives the caller's argument. It is tested
// after the wait, since the object may be gone half a second later.
Routine GamePlayManager::DeactiveObj(Ref<GameObject> obj) {
    co_await WaitForSeconds(0.5f);
    if (obj) obj->SetActive(false);
}

void GamePlayManager::HideCommingSoon() {
    SetActive(commingSoon, false);
}

void GamePlayManager::ClickButtonMenu() {
    GameManager* gm = GameManager::Instance();
    gm->PLaySoundButton();
    gm->LoadScene("Menu1");
}

void GamePlayManager::CompleteChapter() {
    SetActive(popupCompleteChapter, true);
    if (contentPopupCompleteChapter)
        AnimationPopup::Instance()->ShowPopup(contentPopupCompleteChapter.get(), TypePopup::Scale,
                                              0.25f);
    Feedback::PopupOpens();
    Chapter chapter = GameManager::Instance()->currentChapter;
    auto index = static_cast<size_t>(chapter);
    // A chapter without a picture in the list keeps whatever sprite the image already has.
    if (avatarChapter && index < listAvatarChapter.size())
        avatarChapter->sprite = listAvatarChapter[index];
    if (textChapter) {
        std::string name = ChapterName(chapter);
        // The cast to unsigned char matters: toupper is undefined for negative values other than
        // EOF, which a plain char can hold.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        textChapter->text = name;
    }
}

void GamePlayManager::ClickButtonCompleteChapter() {
    GameManager* gm = GameManager::Instance();
    gm->PLaySoundButton();
    // The chapter is changed before the scene is loaded, so the next gameplay screen does not
    // start in the chapter just finished.
    gm->currentChapter = Chapter::Max;
    gm->LoadScene("GamePlay");
}

void GamePlayManager::CLickButtonLaterChapter() {
    if (contentPopupUnlockChapter)
        AnimationPopup::Instance()->HidePopup(contentPopupUnlockChapter.get(), TypePopup::Scale,
                                              0.25f);
}

}  // namespace pr
