// The gameplay screen's hints: the hint button, the free level-2 hint and the count; each
// play mode shows its own hint.
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/StoredCounter.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/HintTally.h"
#include "monetisation/AdsManager.h"
#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayMode.h"

namespace pr {

namespace {

constexpr const char* kHintPlacement = "ra_hint";

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Every hint shown counts; the third and the fifth of the install each send their event once.
void CountHint() {
    const int before = PlayerPrefs::GetInt(Constant::COUNT_REWARDADS, 0);
    PlayerPrefs::SetInt(Constant::COUNT_REWARDADS, SaturatingAdd(before, 1));
    const char* tally = HintTallyEvent(before);
    if (!tally || PlayerPrefs::GetInt(tally, 0) != 0) return;
    PlayerPrefs::SetInt(tally, 1);
    GameManager::Instance()->LogEventBeacon(tally);
}

}  // namespace

void GamePlayManager::ClickButtonHint() {
    GameManager::Instance()->PLaySoundButton();
    if (IsMainSequence(GameManager::Instance()->currentChapter) && currentLevel == 2) {
        // The level-2 tutorial's hint is free and releases drawing; it is not counted.
        SetActive(btnHint, false);
        if (LevelManager* level = CurrentLevel()) level->ShowHintDraw();
        SetActive(tutorial_lv2, false);
        showTutLv2 = false;
        return;
    }
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        Debug::LogWarning("GamePlayManager: no ad manager, no hint");
        return;
    }
    // The reward arrives later: it reaches this screen only while the screen still lives.
    Ref<GamePlayManager> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (!self) return;
            self->useHint = true;
            GameManager::Instance()->PlaySoundAchieved();
            self->ShowHintSuccess();
        },
        kHintPlacement);
}

void GamePlayManager::ShowHintSuccess() {
    SetActive(btnHint, false);
    PlayModeOf(gameMode).Hint(*this, CurrentLevel());
    CountHint();
}

}  // namespace pr
