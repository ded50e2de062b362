/*
 * Ranks what is open by the order of its tests: the first match wins.
 */
#include "gameplay/BackKeyAction.h"

namespace pr {

BackKeyAction ChooseBackKeyAction(const BackKeyScreen& s) {
    if (s.quitOpen) return BackKeyAction::ClosePopupQuit;
    if (s.front == CurrentPopup::PopupRate) return BackKeyAction::ClosePopRate;
    // Stops here, so the press neither closes settings beneath nor opens the quit popup.
    if (s.completeChapterOpen) return BackKeyAction::None;
    if (s.unlockChapterOpen) return BackKeyAction::CloseUnlockChapter;
    if (s.front == CurrentPopup::Setting || s.settingsOpen) return BackKeyAction::CloseSetting;
    return BackKeyAction::OpenPopupQuit;
}

}  // namespace pr
