// The level component's found items (search and X-ray), their hints and the fading of the
// covering objects.
#include "core/GameManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/GameState.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "puzzles/LevelManager.h"

namespace pr {

// Branches on the screen's mode; in modes other than X-ray and search a find does nothing.
void LevelManager::SuccessItem(Transform* item) {
    GamePlayManager* screen = GamePlayManager::Instance();
    if (screen->gameMode == GameMode::Xray) {
        // Returns before isWin is set, so a level without a glass or a rest position is not marked
        // as won.
        if (!screen->modeXray_Glass || !posSuccessXray) return;
        // The first find wins; a second item the lens meets (also on the glass's glide to its
        // rest) must not start the success path again.
        if (isWin) return;
        // Set before the glide rather than at its end; otherwise finds during those 0.3 seconds
        // would each start a win.
        isWin = true;
        Ref<LevelManager> self(this);
        Tween::Move(screen->modeXray_Glass->transform(), posSuccessXray->position(), 0.3f)
            .OnComplete([self] {
                if (self) self->ShowSuccess();
            });
    } else if (screen->gameMode == GameMode::Search) {
        SearchItemFound(item);
    }
}

void LevelManager::SearchItemFound(Transform* item) {
    GameManager::Instance()->PlaySoundItems();
    // Counted before the null check, so a find without an object still adds to the total but
    // starts no flight and no win check of its own.
    countItem += 1;
    if (!item) return;
    // The slot is fixed now: later finds take the next slots while this item still flies.
    const int slot = countItem;
    Ref<LevelManager> self(this);
    Ref<Transform> target(item);
    // The item swells for 0.3 seconds, then moves and shrinks together for 1 second, so the win
    // check comes about 1.3 seconds after the find. The second find has slot 2 and flies to
    // listDestination[1].
    Tween::Scale(item, Vec3{1.3f, 1.3f, 0}, 0.3f).OnComplete([self, target, slot] {
        if (!self || !target) return;
        // An item without a destination stays where it is but still shrinks, so its win check
        // still runs.
        if (slot - 1 < static_cast<int>(self->listDestination.size()) &&
            self->listDestination[slot - 1])
            Tween::Move(target.get(), self->listDestination[slot - 1]->position(), 1.0f);
        Tween::Scale(target.get(), Vec3{1, 1, 0}, 1.0f).OnComplete([self] {
            if (!self) return;
            // Reads the live count, not the slot. If three of three items are found in quick
            // succession, the first to land already sees 3 and wins; isWin then stops the other
            // two.
            if (self->countItem >= self->totalItem && !self->isWin) {
                self->isWin = true;
                self->ShowSuccess();
            }
        });
    });
}

// Starts one independent blink per item. The screen's isShowHint must be true by the time a
// routine first runs, or that routine ends at once.
void LevelManager::ShowHintSearch() {
    for (auto& item : listObjectItem)
        if (item)
            if (auto* sprite = item->GetComponent<SpriteRenderer>())
                StartCoroutine(ShowItemSearch(Ref<SpriteRenderer>(sprite)));
}

void LevelManager::ShowHintXray() {
    for (auto& cover : listObjectRemove_Xray)
        if (cover)
            if (auto* sprite = cover->GetComponent<SpriteRenderer>())
                StartCoroutine(ShowItemXray(Ref<SpriteRenderer>(sprite)));
}

Routine LevelManager::ShowItemSearch(Ref<SpriteRenderer> sprite) {
    while (sprite) {
        GamePlayManager* screen = GamePlayManager::Instance();
        if (screen->gameState != GameState::Playing || !screen->isShowHint) {
            // Restores the resting order, so a hint stopped mid-blink does not leave the item
            // raised.
            sprite->sortingOrder = 3;
            co_return;
        }
        co_await WaitForSeconds(0.5f);
        // The sprite may have been destroyed during the wait.
        if (!sprite) co_return;
        // Alternates 3 and 7 every half second; a sprite that starts at another order, say 5, goes
        // to 3 first.
        sprite->sortingOrder = sprite->sortingOrder == 3 ? 7 : 3;
    }
}

Routine LevelManager::ShowItemXray(Ref<SpriteRenderer> sprite) {
    while (sprite) {
        GamePlayManager* screen = GamePlayManager::Instance();
        if (screen->gameState != GameState::Playing || !screen->isShowHint) {
            // The blink may stop while the cover is hidden, so it is shown again before the
            // routine ends.
            sprite->SetEnabled(true);
            co_return;
        }
        co_await WaitForSeconds(0.5f);
        if (!sprite) co_return;
        sprite->SetEnabled(!sprite->enabled());
    }
}

void LevelManager::RemoveObject_XraySearch(GameObject* obj) {
    if (!obj) return;
    Ref<GameObject> target(obj);
    auto* sprite = obj->GetComponent<SpriteRenderer>();
    if (!sprite) {
        obj->SetActive(false);
        return;
    }
    // The object stays active until the fade completes; the reference is tested because it may be
    // gone by then.
    Tween::Color(sprite, Color{1, 1, 1, 0}, 0.3f).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

}  // namespace pr
