/*
 * Judges a cut level by height. A check wins when no direct child of the items' parent sits above
 * the win line, unless CutLanding decides first. A failed check books a delayed call, and
 * modeCut_check holds off further checks meanwhile.
 */
#include "puzzles/cut/CutMode.h"

#include "platform/object/Transform.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/cut/CutLanding.h"

namespace pr {

void CutMode::Setup(PlayScreen& screen) const {
    screen.SwitchModeInputs({.panel = 3});
}

void CutMode::Prepare(LevelManager& level) const {
    if (level.modeCut_posWin) level.modeCut_posWin_Y = level.modeCut_posWin->position().y;
}

void CutMode::EveryFrame(LevelManager& level) const {
    if (level.modeCut_check) return;
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameState != GameState::Playing) return;
    // Set before the verdict, so a win leaves it set and ShowSuccess is not called again next
    // frame.
    level.modeCut_check = true;
    if (bool landed = false; CutLanding::Decides(level, landed)) {
        if (landed)
            level.ShowSuccess();
        else
            level.Invoke("CooldownTimeCheckWin", 1.0f);
        return;
    }
    if (level.modeCut_parentItems) {
        for (int i = 0; i < level.modeCut_parentItems->childCount(); ++i) {
            if (level.modeCut_parentItems->GetChild(i)->position().y > level.modeCut_posWin_Y) {
                level.Invoke("CooldownTimeCheckWin", 1.0f);
                return;
            }
        }
    }
    level.ShowSuccess();
}

}  // namespace pr
