#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

// A coin that flies along one or two legs (world positions) and switches itself off at the
// end: 0.5 s for one leg, 0.6 s + 0.4 s for two.
class EffectCoin : public Behaviour {
  public:
    void SetUp(Vec3 posEnd);
    void SetUp(Vec3 posMid, Vec3 posEnd);
    void SetUpInGame(Vec3 posMid, Vec3 posEnd);

    template <class B>
    static void Reflect(B&) {}

  private:
    void MoveThenHide(Vec3 to, float duration);
};

}  // namespace pr
