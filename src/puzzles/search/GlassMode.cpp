/*
 * Serves both glass modes with one body, reaching what differs through the member pointers in
 * `parts_`.
 */
#include "puzzles/search/GlassMode.h"

namespace pr {

void GlassMode::Setup(PlayScreen& screen) const {
    ModeInputRow row;
    row.*parts_.input = true;
    row.panel = 2;
    screen.SwitchModeInputs(row);
}

void GlassMode::Won(PlayScreen& screen) const {
    SetActive(screen.*parts_.glass, false);
}

void GlassMode::Hint(PlayScreen& screen, LevelManager* level) const {
    // Set before the blinks start, since a blink ends when it sees this off.
    screen.isShowHint = true;
    if (level) (level->*parts_.showHint)();
}

}  // namespace pr
