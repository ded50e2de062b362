// PENDING: placeholder so the level rules link before the erase mode lands. The erase mode
// replaces this body with its check (the brush's CheckWin, then ShowSuccess and ResetEraser)
// and removes this file. Until then an erase level is never judged solved.
#include "puzzles/LevelManager.h"

namespace pr {

void LevelManager::EraseCheck() {}

}  // namespace pr
