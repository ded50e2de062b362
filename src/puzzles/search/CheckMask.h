#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class Collider2D;
class GameObject;

// The lens of a glass: tells GlassAnswer what it touches (tagged "ObjectSearch", with an
// ItemSearch) and, when the glass is let go, what lies under it; anything else is ignored.
class CheckMask : public Behaviour {
  public:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void Update() override;

    template <class B>
    static void Reflect(B&) {}

  private:
    std::vector<Ref<GameObject>> under_;  // what the lens overlaps now
    bool held_ = false;                   // a press that moves the glass is held
};

}  // namespace pr
