#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class EffectCoin;
class Transform;

// Starts a coin's flight from scene data, for popups that celebrate an unlock: each time its
// object is switched on, the coin is put at `from` and flies over `posMid` (when set) to
// `posEnd` after `delay` seconds. A binding can replay it with Play.
class CoinFlight : public Behaviour {
  public:
    Ref<EffectCoin> coin;
    Ref<Transform> from;
    Ref<Transform> posMid;
    Ref<Transform> posEnd;
    float delay = 0.3f;

    void OnEnable() override;
    void Play();

    template <class B>
    static void Reflect(B& t) {
        t.Field("coin", &CoinFlight::coin)
            .Field("from", &CoinFlight::from)
            .Field("posMid", &CoinFlight::posMid)
            .Field("posEnd", &CoinFlight::posEnd)
            .Field("delay", &CoinFlight::delay);
        t.Operation("Play", &CoinFlight::Play);
    }
};

}  // namespace pr
