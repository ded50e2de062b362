#include "puzzles/drag/DragMode.h"

#include "core/Constant.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Animator.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"

namespace pr {

namespace {

// The hand points from a little right of and below the item and the target.
constexpr Vec3 kHandOffset{0.55f, -0.45f, 0};
constexpr float kHandTravel = 2.5f;
constexpr float kHandRepeat = 5.0f;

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

}  // namespace

void DragMode::Setup(PlayScreen& screen) const {
    screen.SwitchModeInputs({.panel = 3});
    // The first drag level ever set up shows its hint for free.
    if (!PlayerPrefs::HasKey(Constant::FIRSTTUT_DRAG)) {
        PlayerPrefs::SetInt(Constant::FIRSTTUT_DRAG, 1);
        screen.ShowHintSuccess();
    }
}

void DragMode::Won(PlayScreen& screen) const {
    if (screen.modeDrag_corou != 0) screen.StopScreenRoutine(screen.modeDrag_corou);
}

void DragMode::Hint(PlayScreen& screen, LevelManager*) const {
    // One hand at a time: a second hint restarts the loop instead of doubling it.
    if (screen.modeDrag_corou != 0) screen.StopScreenRoutine(screen.modeDrag_corou);
    screen.modeDrag_corou = screen.StartScreenRoutine(ShowTutDrag(screen));
}

void DragMode::Prepare(LevelManager& level) const {
    SetActive(level.first, true);
    SetActive(level.success, false);
}

void DragMode::Success(LevelManager& level) const {
    SetActive(level.first, false);
    SetActive(level.itemDrag, !level.hideItem);
    if (level.anim)
        level.anim->Play("Win", 0);
    else
        SetActive(level.success, true);
}

Routine DragMode::ShowTutDrag(PlayScreen& screen) {
    // The hand belongs to the level it was started on: it ends when that level is replaced,
    // even if the next level is playing again before its first check.
    Ref<LevelManager> startedOn(screen.CurrentLevel());
    const bool hadLevel = static_cast<bool>(startedOn);
    while (screen.gameState == GameState::Playing) {
        LevelManager* level = startedOn.get();
        if (hadLevel && (!level || screen.CurrentLevel() != level)) co_return;
        if (level && level->itemDrag && level->posSuccessDrag && screen.modeDrag_Tut)
            MoveHand(screen.modeDrag_Tut.get(), *level);
        co_await WaitForSecondsRealtime(kHandRepeat);
    }
}

}  // namespace pr
