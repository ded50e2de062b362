#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

#include <vector>

namespace pr {

class GameObject;
class Graphic;

// Two pieces of UI that share a place: while `other` is shown, this object's graphics (its own
// and its children's) are not drawn and catch no pointer, and they come back when it goes.
// The object itself stays on, so whatever switches it keeps its own account.
class GiveWay : public Behaviour {
  public:
    Ref<GameObject> other;

    void LateUpdate() override;
    void OnDisable() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("other", &GiveWay::other);
    }

  private:
    void Hide(GameObject& go);
    void Show();
    std::vector<Ref<Graphic>> hidden_;
};

}  // namespace pr
