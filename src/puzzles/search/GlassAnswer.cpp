/*
 * Turns lens contacts into finds or wrong answers. The level's `findAtRelease` picks the single
 * entry point that acts, `Touched` or `LetGo`; both sort objects by `SearchItemOf` and end in
 * `Find` or `Wrong`. The items' `done` flags and the level's `countItem` are the shared state, and
 * a wrong answer in a search level resets both.
 */
#include "puzzles/search/GlassAnswer.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tween.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/search/ItemSearch.h"

namespace pr {

namespace {

constexpr float kWobble = 0.5f;
constexpr float kWobbleDegrees = 15;
constexpr float kBack = 0.3f;

ItemSearch* SearchItemOf(GameObject* object) {
    if (!object || !object->CompareTag("ObjectSearch")) return nullptr;
    return object->GetComponent<ItemSearch>();
}

// Each item is reported once, however often the lens meets it.
void Find(LevelManager& level, GameObject* object, ItemSearch& item) {
    if (item.done) return;
    item.done = true;
    level.SuccessItem(object->transform());
}

// A found item goes back to its place and size; its flight and the win it would have
// started are called off.
void Unfind(GameObject* object, ItemSearch& item) {
    item.done = false;
    Transform* t = object->transform();
    // Has to come before the two new tweens, or it would stop them as well.
    Tween::KillAll(t);
    Tween::Move(t, item.home(), kBack);
    Tween::Scale(t, item.homeScale(), kBack);
}

}  // namespace

void GlassAnswer::Touched(GameObject* object) {
    LevelManager* level = LevelManager::Live();
    ItemSearch* item = SearchItemOf(object);
    if (!level || !item || level->findAtRelease) return;
    if (item->decoy)
        Wrong(*level, object);
    else
        Find(*level, object, *item);
}

void GlassAnswer::LetGo(const std::vector<GameObject*>& under) {
    LevelManager* level = LevelManager::Live();
    if (!level || !level->findAtRelease) return;
    // Decoys get a pass of their own before any item is reported: with an item first and a decoy
    // second, the item must not count.
    for (GameObject* object : under)
        if (ItemSearch* item = SearchItemOf(object); item && item->decoy) {
            Wrong(*level, object);
            return;
        }
    for (GameObject* object : under)
        if (ItemSearch* item = SearchItemOf(object)) Find(*level, object, *item);
}

void GlassAnswer::Wrong(LevelManager& level, GameObject* decoy) {
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->gameState != GameState::Playing || !decoy) return;
    Tween::KillAll(decoy->transform(), true);
    Tween::ShakeRotation(decoy->transform(), kWobble, Vec3{0, 0, kWobbleDegrees}, 10, 50, true);
    // An X-ray level stops here: the decoy wobbles, but earlier finds stand.
    if (screen->gameMode != GameMode::Search) return;
    // Cleared together with the `done` flags below, so that items found again are counted from
    // zero.
    level.countItem = 0;
    for (auto& object : level.listObjectItem)
        if (ItemSearch* item = object ? object->GetComponent<ItemSearch>() : nullptr;
            item && item->done)
            Unfind(object.get(), *item);
}

}  // namespace pr
