/*
 * Turns a press of the back key into one call on the gameplay screen. Press takes a snapshot of
 * what is open, from the popup record and from the screen's own objects, lets ChooseBackKeyAction
 * pick from it, and carries out the answer. Without a GamePlayManager on the same object a press
 * does nothing.
 */
#include "gameplay/BackKey.h"

#include "gameplay/BackKeyAction.h"
#include "gameplay/EscapeManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

template <class B>
void BackKey::Reflect(B& t) {
    t.Operation("Press", &BackKey::Press);
}

namespace {
const bool registered = RegisterType<BackKey, Behaviour>("BackKey");

// An unset reference counts as closed.
bool IsOn(const Ref<GameObject>& obj) {
    return obj && obj->activeSelf();
}
}  // namespace

void BackKey::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Press();
}

void BackKey::Press() {
    GamePlayManager* screen = gameObject()->GetComponent<GamePlayManager>();
    if (!screen) return;
    BackKeyScreen open;
    open.front = EscapeManager::Instance()->currentPopup;
    open.settingsOpen = screen->activeSetting;
    open.quitOpen = IsOn(screen->popupQuit);
    open.unlockChapterOpen = IsOn(screen->popupUnlockChapter);
    open.completeChapterOpen = IsOn(screen->popupCompleteChapter);
    switch (ChooseBackKeyAction(open)) {
        case BackKeyAction::ClosePopupQuit:
            screen->ClosePopupQuit();
            break;
        case BackKeyAction::ClosePopRate:
            screen->ClosePopRate();
            break;
        case BackKeyAction::CloseUnlockChapter:
            screen->CLickButtonLaterChapter();
            break;
        case BackKeyAction::CloseSetting:
            // With the panel already in, a click would toggle it, so just the stale record is
            // reset; the press after that can open the quit popup.
            if (screen->activeSetting)
                screen->ClickButtonSetting();
            else
                EscapeManager::Instance()->ChangeCurrentPopup(CurrentPopup::GamePlay);
            break;
        case BackKeyAction::OpenPopupQuit:
            screen->OpenPopupQuit();
            break;
        case BackKeyAction::None:
            break;
    }
}

}  // namespace pr
