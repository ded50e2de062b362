/*
 * Moves a coin along one or two tweened legs and deactivates it on arrival. Both SetUp overloads
 * activate the object and end in MoveThenHide, whose completion callback tests its Ref before
 * touching the coin.
 */
#include "effects/EffectCoin.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/tween/Tween.h"

namespace pr {

namespace {
const bool registered = RegisterType<EffectCoin, Behaviour>("EffectCoin");
}  // namespace

void EffectCoin::SetUp(Vec3 posEnd) {
    gameObject()->SetActive(true);
    MoveThenHide(posEnd, 0.5f);
}

void EffectCoin::SetUp(Vec3 posMid, Vec3 posEnd) {
    gameObject()->SetActive(true);
    Ref<EffectCoin> self(this);
    // The second leg starts from the first one's completion, so the two moves never overlap.
    Tween::Move(transform(), posMid, 0.6f).OnComplete([self, posEnd] {
        if (self) self->MoveThenHide(posEnd, 0.4f);
    });
}

void EffectCoin::SetUpInGame(Vec3 posMid, Vec3 posEnd) {
    SetUp(posMid, posEnd);
}

void EffectCoin::MoveThenHide(Vec3 to, float duration) {
    Ref<GameObject> coin(gameObject());
    Tween::Move(transform(), to, duration).OnComplete([coin] {
        if (coin) coin->SetActive(false);
    });
}

}  // namespace pr
