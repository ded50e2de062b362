/*
 * Registers the type and implements `CallWin`, which raises the animator's `isWin` flag and swaps
 * the two objects, skipping any unset reference.
 */
#include "puzzles/scripted/LevelControl.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Animator.h"

namespace pr {

namespace {
const bool registered = RegisterType<LevelControl, Behaviour>("LevelControl");
}

void LevelControl::CallWin() {
    if (_anim) _anim->SetBool("isWin", true);
    if (_contentObj) _contentObj->SetActive(false);
    if (_winObj) _winObj->SetActive(true);
}

}  // namespace pr
