// The erase mode's two steps in the level loop: the check after each release in an erase
// level, and the brush's reset when an erase level is set up.
#include "gameplay/GamePlayManager.h"
#include "puzzles/LevelManager.h"
#include "puzzles/erase/Eraser.h"

namespace pr {

void LevelManager::EraseCheck() {
    Eraser* brush = Eraser::Instance();
    if (!brush || !brush->CheckWin()) return;
    ShowSuccess();
    brush->ResetEraser();
}

void GamePlayManager::ResetEraserBrush() {
    if (Eraser* brush = Eraser::Instance()) brush->OnSpawnLevel();
}

}  // namespace pr
