#pragma once
#include "gameplay/BackKeyScreen.h"

namespace pr {

// What the back key does on the gameplay screen.
enum class BackKeyAction {
    None,  // the chapter-complete popup: its one button leads on
    ClosePopupQuit,
    ClosePopRate,
    CloseUnlockChapter,  // as its "later" button
    CloseSetting,
    OpenPopupQuit,  // nothing in front
};

// The popup in front closes; with nothing in front the quit popup opens. In front first: the
// quit popup (only ever opened over nothing), the rate popup (opened last by a win), the
// chapter popups, then the settings panel, which counts as open when the record says so or
// when it is still slid out under a popup that has since closed.
BackKeyAction ChooseBackKeyAction(const BackKeyScreen& screen);

}  // namespace pr
