/*
 * Places and hides a coin when the object is enabled, then launches it from Play after the delay.
 */
#include "frontend/CoinFlight.h"

#include "effects/EffectCoin.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<CoinFlight, Behaviour>("CoinFlight");
}  // namespace

void CoinFlight::OnEnable() {
    if (!coin || !posEnd) return;
    if (from) coin->transform()->SetPosition(from->position());
    // The coin waits hidden until the popup has grown in.
    coin->gameObject()->SetActive(false);
    // Drops a call still pending from an earlier enable, so the delay starts afresh.
    CancelInvoke("Play");
    Invoke("Play", delay);
}

void CoinFlight::Play() {
    if (!coin || !posEnd) return;
    // Placed again because a replay finds the coin where its last flight left it.
    if (from) coin->transform()->SetPosition(from->position());
    if (posMid)
        coin->SetUp(posMid->position(), posEnd->position());
    else
        coin->SetUp(posEnd->position());
}

}  // namespace pr
