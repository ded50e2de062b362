#pragma once
#include "gameplay/CurrentPopup.h"

namespace pr {

// What is open on the gameplay screen when the back key is pressed.
struct BackKeyScreen {
    CurrentPopup front = CurrentPopup::GamePlay;  // the popup record
    bool settingsOpen = false;
    bool quitOpen = false;
    bool unlockChapterOpen = false;
    bool completeChapterOpen = false;
};

}  // namespace pr
