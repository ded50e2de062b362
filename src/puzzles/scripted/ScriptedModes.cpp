/*
 * Sets up pull-pin levels by switching the screen's inputs to panel 3.
 */
#include "puzzles/scripted/ScriptedModes.h"

#include "puzzles/PlayScreen.h"

namespace pr {

void PullPinMode::Setup(PlayScreen& screen) const {
    screen.SwitchModeInputs({.panel = 3});
}

}  // namespace pr
