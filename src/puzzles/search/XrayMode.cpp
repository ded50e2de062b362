/*
 * Runs an X-ray level between two pictures, first and success. Prepare shows the first one with
 * its covers; ItemFound marks the win and glides the glass, and ShowSuccess follows when the glide
 * ends. Success removes the covers and swaps the pictures after a pause.
 */
#include "puzzles/search/XrayMode.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"

namespace pr {

void XrayMode::Prepare(LevelManager& level) const {
    for (auto& cover : level.listObjectRemove_Xray) SetActive(cover, true);
    SetActive(level.success, false);
    SetActive(level.first, true);
}

void XrayMode::Success(LevelManager& level) const {
    for (auto& cover : level.listObjectRemove_Xray)
        if (cover) level.RemoveObject_XraySearch(cover.get());
    level.StartCoroutine(SuccessModeXray(Ref<LevelManager>(&level)));
}

void XrayMode::ItemFound(LevelManager& level, PlayScreen& screen, Transform*) const {
    if (!screen.modeXray_Glass || !level.posSuccessXray) return;
    // The first find wins; a second item the lens meets (also on the glass's glide to its
    // rest) must not start the success path again.
    if (level.isWin) return;
    // Set before the 0.3 s glide rather than in its callback, so the test above already holds
    // while the glass moves.
    level.isWin = true;
    Ref<LevelManager> self(&level);
    Tween::Move(screen.modeXray_Glass->transform(), level.posSuccessXray->position(), 0.3f)
        .OnComplete([self] {
            if (self) self->ShowSuccess();
        });
}

void XrayMode::ShowHint(LevelManager& level) {
    BlinkWhileHinted(
        level, level.listObjectRemove_Xray,
        [](SpriteRenderer& sprite) { sprite.SetEnabled(!sprite.enabled()); },
        [](SpriteRenderer& sprite) { sprite.SetEnabled(true); });
}

Routine XrayMode::SuccessModeXray(Ref<LevelManager> level) {
    co_await WaitForSeconds(0.5f);
    // Half a second has passed and the level may have been destroyed, so the Ref is tested before
    // use.
    if (!level) co_return;
    SetActive(level->success, true);
    SetActive(level->first, false);
}

}  // namespace pr
