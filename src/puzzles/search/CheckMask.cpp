#include "puzzles/search/CheckMask.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "puzzles/LevelManager.h"
#include "puzzles/search/ItemSearch.h"

namespace pr {

namespace {
const bool registered = RegisterType<CheckMask, Behaviour>("CheckMask");
}

void CheckMask::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->gameObject()) return;
    GameObject* item = other->gameObject();
    if (!item->CompareTag("ObjectSearch")) return;
    auto* search = item->GetComponent<ItemSearch>();
    if (!search || search->done) return;
    search->done = true;
    if (LevelManager* level = LevelManager::Live()) level->SuccessItem(item->transform());
}

}  // namespace pr
