/*
 * Runs a sprite's hint by switching its animator on and off. CancelHint acts only on a running
 * animator and resets the tint to white.
 */
#include "puzzles/erase/HintObject.h"

#include "platform/object/TypeRegistry.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace pr {

namespace {
const bool registered = RegisterType<HintObject, Behaviour>("HintObject");
}

void HintObject::Start() {
    TakeComponents();
}

void HintObject::TakeComponents() {
    // Only empty references are filled, so ones already set are kept and the method can run again
    // from CallHint.
    if (!spriteHint) spriteHint = GetComponent<SpriteRenderer>();
    if (!_anim) _anim = GetComponent<Animator>();
}

void HintObject::CallHint() {
    // A hint asked for before the first frame still finds its animator.
    TakeComponents();
    if (_anim) _anim->SetEnabled(true);
}

void HintObject::CancelHint() {
    if (!_anim || !_anim->isActiveAndEnabled()) return;
    if (spriteHint) spriteHint->color = Color{1, 1, 1, 1};
    _anim->SetEnabled(false);
}

}  // namespace pr
