#include "puzzles/erase/EraseMode.h"

#include "platform/render/Animator.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/erase/Eraser.h"
#include "puzzles/erase/HintObject.h"
#include "puzzles/erase/ObjectEraser.h"

namespace pr {

void EraseMode::Setup(PlayScreen& screen) const {
    screen.SwitchModeInputs({.eraseEvents = true, .eraseBrush = true, .panel = 1});
    // The brush forgets the sprite of the previous level's stroke.
    if (Eraser* brush = Eraser::Instance()) brush->OnSpawnLevel();
}

void EraseMode::Won(PlayScreen& screen) const {
    SetActive(screen.modeDelete_onMouseEvent, false);
}

void EraseMode::Hint(PlayScreen&, LevelManager*) const {
    // Every erasable sprite registered with the brush that has a hint plays it, in list order.
    for (const Ref<ObjectEraser>& sprite : Eraser::Instance()->objectErasers)
        if (sprite && sprite->hintObject) sprite->hintObject->CallHint();
}

void EraseMode::Prepare(LevelManager& level) const {
    SetActive(level.success, false);
    SetActive(level.first, true);
}

bool EraseMode::Released(LevelManager& level) const {
    Eraser* brush = Eraser::Instance();
    if (!brush || !brush->CheckWin()) return false;
    level.ShowSuccess();
    brush->ResetEraser();
    return false;
}

void EraseMode::Success(LevelManager& level) const {
    SetActive(level.first, false);
    if (level.anim)
        level.anim->Play("Win", 0);
    else
        SetActive(level.success, true);
}

}  // namespace pr
