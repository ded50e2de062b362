/*
 * Registers the type and, at Start, looks up the transform and animator on the component's own
 * object.
 */
#include "puzzles/scripted/PlayerControl.h"

#include "platform/object/TypeRegistry.h"
#include "platform/render/Animator.h"

namespace pr {

namespace {
const bool registered = RegisterType<PlayerControl, Behaviour>("PlayerControl");
}

void PlayerControl::Start() {
    m_Tranform = transform();
    m_Animator = GetComponent<Animator>();
}

}  // namespace pr
