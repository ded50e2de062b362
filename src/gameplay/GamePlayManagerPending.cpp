// PENDING: placeholder bodies so the screen links before its other concerns land. The popups,
// settings and developer level jump (GamePlayManagerPopups.cpp) and the erase brush's reset
// (the erase mode) replace these bodies and remove them from this file. None of them does
// anything yet.
#include "gameplay/GamePlayManager.h"

namespace pr {

// Popups, settings and the developer level jump.
void GamePlayManager::ClickButtonSetting() {}
void GamePlayManager::ButtonMusic() {}
void GamePlayManager::ButtonSound() {}
void GamePlayManager::ButtonVibrate() {}
void GamePlayManager::SetupMusicSetting() {}
void GamePlayManager::SetupSoundSetting() {}
void GamePlayManager::SetupVibrateSetting() {}
void GamePlayManager::ShowPopRateUs() {}
void GamePlayManager::Rate_Star(int) {}
Routine GamePlayManager::ShowRateSuccess() {
    co_return;
}
void GamePlayManager::ClosePopRate() {}
void GamePlayManager::OpenPopupQuit() {}
void GamePlayManager::ClosePopupQuit() {}
void GamePlayManager::QuitGame() {}
void GamePlayManager::ClickVibration(int) {}
void GamePlayManager::Cheat() {}
void GamePlayManager::CheckCheat() {}
void GamePlayManager::Hacklevel() {}
// The rate check that ends every win.
void GamePlayManager::RateCheck() {}

// The erase mode's brush reset when an erase level is set up.
void GamePlayManager::ResetEraserBrush() {}

}  // namespace pr
