/*
 * Supplies the do-nothing defaults that a mode inherits for steps it does not override. Released
 * returns false, so LevelManager::Update goes on to EveryFrame for such a mode.
 */
#include "puzzles/PlayMode.h"

#include "platform/object/GameObject.h"

namespace pr {

void PlayMode::Setup(PlayScreen&) const {}
void PlayMode::Won(PlayScreen&) const {}
void PlayMode::Hint(PlayScreen&, LevelManager*) const {}
void PlayMode::Prepare(LevelManager&) const {}
bool PlayMode::Released(LevelManager&) const {
    return false;
}
void PlayMode::EveryFrame(LevelManager&) const {}
void PlayMode::Success(LevelManager&) const {}
void PlayMode::ItemFound(LevelManager&, PlayScreen&, Transform*) const {}

void PlayMode::SetActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace pr
