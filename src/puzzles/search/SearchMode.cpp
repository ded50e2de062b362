/*
 * Runs a search level on the level component's shared lists and counters. Prepare sets the total
 * and lists the usable slots; ItemFound counts a find and sends the item to the slot of that
 * count, so Prepare has to come first. Success hands the covers over for removal.
 */
#include "puzzles/search/SearchMode.h"

#include "core/GameManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/SearchSlots.h"

namespace pr {

void SearchMode::Prepare(LevelManager& level) const {
    level.totalItem = static_cast<std::int32_t>(level.listObjectItem.size());
    level.listDestination.clear();
    for (auto& cover : level.listObjectRemove) SetActive(cover, true);
    for (auto& item : level.listObjectItem) SetActive(item, true);
    if (!level.Destination) return;
    for (int i = 0; i < level.Destination->childCount(); ++i) {
        Transform* slot = level.Destination->GetChild(i);
        // With three items and five slots, slots 0 to 2 are shown and listed, while 3 and 4 are
        // switched off.
        bool used = i < level.totalItem;
        slot->gameObject()->SetActive(used);
        if (used) level.listDestination.emplace_back(slot);
    }
    for (int i = 0; i < static_cast<int>(level.listDestination.size()); ++i)
        if (auto x = SearchSlotX(level.totalItem, i))
            level.listDestination[i]->localPosition = Vec3{*x, 0, 0};
}

void SearchMode::Success(LevelManager& level) const {
    for (auto& cover : level.listObjectRemove)
        if (cover) level.RemoveObject_XraySearch(cover.get());
}

void SearchMode::ItemFound(LevelManager& level, PlayScreen&, Transform* item) const {
    GameManager::Instance()->PlaySoundItems();
    level.countItem += 1;
    if (!item) return;
    // The slot is fixed now: later finds take the next slots while this item still flies.
    const int slot = level.countItem;
    // The callbacks run later, when the level or the item may be gone, so they hold Refs and test
    // them before use.
    Ref<LevelManager> self(&level);
    Ref<Transform> target(item);
    Tween::Scale(item, Vec3{1.3f, 1.3f, 0}, 0.3f).OnComplete([self, target, slot] {
        if (!self || !target) return;
        // slot counts from 1 and the list from 0, so the first find takes entry 0. Without a
        // listed slot the item shrinks where it is.
        if (slot - 1 < static_cast<int>(self->listDestination.size()) &&
            self->listDestination[slot - 1])
            Tween::Move(target.get(), self->listDestination[slot - 1]->position(), 1.0f);
        Tween::Scale(target.get(), Vec3{1, 1, 0}, 1.0f).OnComplete([self] {
            if (!self) return;
            // countItem rises at the find, so with two items in flight both landings can see the
            // full count; isWin lets one of them call ShowSuccess.
            if (self->countItem >= self->totalItem && !self->isWin) {
                self->isWin = true;
                self->ShowSuccess();
            }
        });
    });
}

void SearchMode::ShowHint(LevelManager& level) {
    BlinkWhileHinted(
        level, level.listObjectItem,
        [](SpriteRenderer& sprite) { sprite.sortingOrder = sprite.sortingOrder == 3 ? 7 : 3; },
        [](SpriteRenderer& sprite) { sprite.sortingOrder = 3; });
}

}  // namespace pr
