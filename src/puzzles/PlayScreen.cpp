/*
 * Finds the current screen through a registered provider function, and its level through a stored
 * reference or a live lookup. It also applies a mode's input row to the scene objects.
 */
#include "puzzles/PlayScreen.h"

#include <string>

#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "puzzles/LevelManager.h"

namespace pr {

namespace {

PlayScreen::Provider provider = nullptr;

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SwitchGlass(const Ref<GameObject>& glass, bool on) {
    SetActive(glass, on);
    // Moved only when switched on; a glass switched off keeps its position.
    if (on && glass) glass->transform()->SetPosition({3, -4, 0});
}

}  // namespace

LevelManager* PlayScreen::CurrentLevel() const {
    return levelManager ? levelManager.get() : LevelManager::Live();
}

void PlayScreen::SwitchModeInputs(const ModeInputRow& row) {
    SetActive(modeDraw_Line, row.draw);
    SetActive(modeDelete_onMouseEvent, row.eraseEvents);
    SetActive(modeDelete_Erase, row.eraseBrush);
    SwitchGlass(modeSearch_Glass, row.searchGlass);
    SwitchGlass(modeXray_Glass, row.xrayGlass);
    // Only switches a panel on, so the caller must have switched the others off first.
    if (row.panel < listUIMode.size())
        SetActive(listUIMode[row.panel], true);
    else
        Debug::LogError("GamePlayManager: no mode panel " + std::to_string(row.panel));
}

PlayScreen* PlayScreen::Current() {
    // Null until SetProvider has been called.
    return provider ? provider() : nullptr;
}

bool PlayScreen::SetProvider(Provider p) {
    provider = p;
    return true;
}

}  // namespace pr
