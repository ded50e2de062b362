// The gameplay screen's hints: the hint button, the hint of each mode and the drag hand.
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/StoredCounter.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/HintTally.h"
#include "monetisation/AdsManager.h"
#include "platform/host/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "puzzles/LevelManager.h"
#include "puzzles/erase/Eraser.h"
#include "puzzles/erase/HintObject.h"
#include "puzzles/erase/ObjectEraser.h"

namespace pr {

namespace {

constexpr const char* kHintPlacement = "ra_hint";
// The hand points from a little right of and below the item and the target.
constexpr Vec3 kHandOffset{0.55f, -0.45f, 0};
constexpr float kHandTravel = 2.5f;
constexpr float kHandRepeat = 5.0f;

LevelManager* CurrentLevelOf(const GamePlayManager& screen) {
    return screen.levelManager ? screen.levelManager.get() : LevelManager::Live();
}

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// One pass of the hand from the item to the target; it disappears when it arrives.
void MoveHand(Transform* hand, const LevelManager& level) {
    hand->SetPosition(level.itemDrag->transform()->position() + kHandOffset);
    Ref<GameObject> handObject(hand->gameObject());
    handObject->SetActive(true);
    Tween::Move(hand, level.posSuccessDrag->position() + kHandOffset, kHandTravel)
        .OnComplete([handObject] {
            if (handObject) handObject->SetActive(false);
        });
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

// Every erasable sprite registered with the brush that has a hint plays it, in list order.
void ShowHintErase() {
    for (const Ref<ObjectEraser>& sprite : Eraser::Instance()->objectErasers)
        if (sprite && sprite->hintObject) sprite->hintObject->CallHint();
}

}  // namespace

void GamePlayManager::ClickButtonHint() {
    GameManager::Instance()->PLaySoundButton();
    if (IsMainSequence(GameManager::Instance()->currentChapter) && currentLevel == 2) {
        // The level-2 tutorial's hint is free and releases drawing; it is not counted.
        SetActive(btnHint, false);
        if (LevelManager* level = CurrentLevelOf(*this)) level->ShowHintDraw();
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
            self->ShowHintSuccess();
        },
        kHintPlacement);
}

void GamePlayManager::ShowHintSuccess() {
    SetActive(btnHint, false);
    LevelManager* level = CurrentLevelOf(*this);
    switch (gameMode) {
        case GameMode::Draw:
            if (level) level->ShowHintDraw();
            break;
        case GameMode::Delete:
            ShowHintErase();
            break;
        case GameMode::Search:
            isShowHint = true;
            if (level) level->ShowHintSearch();
            break;
        case GameMode::Drag:
            // One hand at a time: a second hint restarts the loop instead of doubling it.
            if (modeDrag_corou != 0) StopCoroutine(modeDrag_corou);
            modeDrag_corou = StartCoroutine(ShowTutDrag());
            break;
        case GameMode::Xray:
            isShowHint = true;
            if (level) level->ShowHintXray();
            break;
        case GameMode::Cut:
        case GameMode::CutDual:
        case GameMode::PullPin:
            break;
    }
    CountHint();
}

Routine GamePlayManager::ShowTutDrag() {
    // The hand belongs to the level it was started on: it ends when that level is replaced,
    // even if the next level is playing again before its first check.
    Ref<LevelManager> startedOn(CurrentLevelOf(*this));
    const bool hadLevel = static_cast<bool>(startedOn);
    while (gameState == GameState::Playing) {
        LevelManager* level = startedOn.get();
        if (hadLevel && (!level || CurrentLevelOf(*this) != level)) co_return;
        if (level && level->itemDrag && level->posSuccessDrag && modeDrag_Tut)
            MoveHand(modeDrag_Tut.get(), *level);
        co_await WaitForSecondsRealtime(kHandRepeat);
    }
}

}  // namespace pr
